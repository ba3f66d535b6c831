/*
 * Turns one game controller's buttons and left stick into the game's key numbers. SetButton and
 * SetAxis only record raw state. Settle rebuilds the whole key array from the button-to-key table,
 * then runs DirectionFor once for the stick and once for the D-pad, each time passing that input's
 * previous result so keys already held get a margin. Keys reflect changes only after Settle.
 * kButtons feeds the default mapping and both name lookups.
 */
#include "platform/sdl/pad_map.h"

#include <cstdint>
#include <cstdlib>

#include "app/keys.h"
#include "platform/sdl/key_map.h"

namespace sdl_backend {
namespace {

struct ButtonEntry {
  SDL_GameControllerButton button;
  int key;  // -1: a D-pad arm, read as a direction
  const char* name;
};

constexpr ButtonEntry kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::Enter, "South"},
    {SDL_CONTROLLER_BUTTON_B, Key::Escape, "East"},
    {SDL_CONTROLLER_BUTTON_X, Key::E, "West"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::I, "LeftShoulder"},
    {SDL_CONTROLLER_BUTTON_Y, Key::O, "North"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::P, "RightShoulder"},
    {SDL_CONTROLLER_BUTTON_START, Key::Escape, "Start"},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Space, "Back"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, -1, "DpadUp"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, "DpadDown"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, "DpadLeft"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -1, "DpadRight"},
};

// -1, 0 or 1 for negative, zero or positive v.
int Sign(int v) { return (v > 0) - (v < 0); }

// y grows downwards, so sy < 0 is up: up-left gives W, up-right R, down-left A, down-right D.
int DiagonalKey(int sx, int sy) {
  if (sy < 0) return sx < 0 ? Key::W : Key::R;
  return sx < 0 ? Key::A : Key::D;
}

// The quadrant's signs of a diagonal key.
void DiagonalSigns(int key, int* sx, int* sy) {
  *sx = key == Key::W || key == Key::A ? -1 : 1;
  *sy = key == Key::W || key == Key::R ? -1 : 1;
}

int ArrowKey(bool horizontal, int sign) {
  if (horizontal) return sign < 0 ? Key::Left : Key::Right;
  return sign < 0 ? Key::Up : Key::Down;
}

// About 10 degrees past the border: the held key stays while the off-side part of
// the direction is at most a sixth of the rest (tan 9.5 degrees).
bool DiagonalStays(int key, int64_t x, int64_t y) {
  // Example: W is held and the stick is at (600, -6000). along = -600 and across = 6000, so wrong
  // = 600 and right = 6000. Since 3600 <= 6000, W stays.
  int sx = 0, sy = 0;
  DiagonalSigns(key, &sx, &sy);
  const int64_t along = x * sx, across = y * sy;
  // Inside the held quadrant, or on one of its borders.
  if (along >= 0 && across >= 0) return true;
  // In the opposite quadrant no margin applies.
  if (along < 0 && across < 0) return false;
  const int64_t wrong = along < 0 ? -along : -across;
  const int64_t right = along < 0 ? across : along;
  return wrong * 6 <= right;
}

// The same margin for an arrow: its axis may lean up to 55 degrees (tan 55 = 1.43).
bool ArrowStays(int key, int64_t x, int64_t y) {
  // Example: Right is held and the stick is at (7000, -9000). along = 7000 and across = 9000.
  // Since 90000 <= 98000, Right stays.
  const bool horizontal = key == Key::Left || key == Key::Right;
  const int sign = key == Key::Left || key == Key::Up ? -1 : 1;
  const int64_t along = (horizontal ? x : y) * sign;
  const int64_t across = std::llabs(horizontal ? y : x);
  return along > 0 && across * 10 <= along * 14;
}

}  // namespace

DirectionKeys DirectionFor(int x, int y, const DirectionKeys& held) {
  // 64-bit because (-32768)^2 summed twice no longer fits in an int.
  const int64_t lengthSq = int64_t{x} * x + int64_t{y} * y;
  const bool anyHeld = held.diagonal >= 0 || held.arrow >= 0;
  // Once something is held, a shorter push keeps it. A length of 9000 presses nothing from rest
  // but keeps a held key.
  const int64_t threshold = anyHeld ? kStickReleaseBelow : kStickPressFrom;
  // An empty DirectionKeys holds -1 in both fields.
  if (lengthSq < threshold * threshold) return {};
  DirectionKeys keys;
  if (held.diagonal >= 0 && DiagonalStays(held.diagonal, x, y)) {
    keys.diagonal = held.diagonal;
  } else if (x != 0 && y != 0) {
    // Only when both axes are non-zero, so a push straight along an axis picks no diagonal.
    keys.diagonal = DiagonalKey(Sign(x), Sign(y));
  }
  const int ax = std::abs(x), ay = std::abs(y);
  if (held.arrow >= 0 && ArrowStays(held.arrow, x, y)) {
    keys.arrow = held.arrow;
  } else if (ax != ay) {
    // An exact diagonal (ax == ay) picks no arrow.
    keys.arrow = ax > ay ? ArrowKey(true, Sign(x)) : ArrowKey(false, Sign(y));
  }
  return keys;
}

void PadMap::SetButton(SDL_GameControllerButton button, bool down) {
  // Numbers outside SDL's button range are ignored, so buttons_ is never indexed out of bounds.
  if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
  buttons_[button] = down;
}

void PadMap::SetAxis(SDL_GameControllerAxis axis, int value) {
  // Every other axis (right stick, triggers) is ignored.
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = value;
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = value;
}

void PadMap::Settle() {
  // Cleared and rebuilt each time, so a released button or direction drops out.
  keys_.fill(false);
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    if (buttonKeys_[b] >= 0 && buttons_[b]) keys_[buttonKeys_[b]] = true;
  }
  // The previous stick_ is passed back as held, which gives the margin.
  stick_ = DirectionFor(stickX_, stickY_, stick_);
  // A D-pad arm is a full push of the stick along its axis.
  const int dx = buttons_[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] - buttons_[SDL_CONTROLLER_BUTTON_DPAD_LEFT];
  const int dy = buttons_[SDL_CONTROLLER_BUTTON_DPAD_DOWN] - buttons_[SDL_CONTROLLER_BUTTON_DPAD_UP];
  // Each arm contributes -1, 0 or 1, scaled to full stick length so it always clears the press
  // threshold.
  dpad_ = DirectionFor(dx * 32767, dy * 32767, dpad_);
  // Stick and D-pad keys are combined, so either one can hold a key.
  for (const DirectionKeys& d : {stick_, dpad_}) {
    if (d.diagonal >= 0) keys_[d.diagonal] = true;
    if (d.arrow >= 0) keys_[d.arrow] = true;
  }
}

std::array<int, SDL_CONTROLLER_BUTTON_MAX> DefaultButtonKeys() {
  std::array<int, SDL_CONTROLLER_BUTTON_MAX> keys;
  // Buttons missing from kButtons feed no key.
  keys.fill(-1);
  for (const ButtonEntry& e : kButtons) keys[e.button] = e.key;
  return keys;
}

std::optional<SDL_GameControllerButton> PadButtonByName(std::string_view name) {
  for (const ButtonEntry& e : kButtons) {
    // The first table entry whose name matches wins.
    if (SameName(name, e.name)) return e.button;
  }
  return std::nullopt;
}

const char* PadButtonName(SDL_GameControllerButton button) {
  for (const ButtonEntry& e : kButtons) {
    if (e.button == button) return e.name;
  }
  // Returned for buttons that are not in kButtons.
  return nullptr;
}

}  // namespace sdl_backend
