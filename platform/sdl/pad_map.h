// What one game controller holds down, as the game's key numbers: the same keys a
// keyboard player would hold, so the game reads a pad without knowing of it.
#pragma once

#include <SDL_gamecontroller.h>

#include <array>
#include <optional>
#include <string_view>

namespace sdl_backend {

// A stick or D-pad counts as pushed from this far out (of 32767) and as back at rest
// below the second figure: worn sticks rest a little off centre, and the gap keeps a
// stick held at the edge from pressing again and again.
constexpr int kStickPressFrom = 11000;
constexpr int kStickReleaseBelow = 8000;

// The keys a direction holds: one diagonal for walking and one arrow for menus.
struct DirectionKeys {
  int diagonal = -1;  // Key::W, A, D or R; -1 for none
  int arrow = -1;     // Key::Up, Down, Left or Right; -1 for none
  bool operator==(const DirectionKeys&) const = default;
};

// (x, y) as SDL gives a stick, y growing downwards. A diagonal is its quadrant and an
// arrow the nearer axis; what is held stays held a little past the border, so that a
// stick pushed along the border does not flicker between two keys. Exactly on a
// border nothing new is picked: a D-pad arm alone is no diagonal, two arms no arrow.
DirectionKeys DirectionFor(int x, int y, const DirectionKeys& held);

using PadKeys = std::array<bool, 256>;

// The counters the buttons feed with the default controls.
std::array<int, SDL_CONTROLLER_BUTTON_MAX> DefaultButtonKeys();

class PadMap {
 public:
  // Changes count once Settle is called: SDL reports a stick's two axes one after
  // the other, and the direction halfway through is no direction the player chose.
  void SetButton(SDL_GameControllerButton button, bool down);
  void SetAxis(SDL_GameControllerAxis axis, int value);
  void Settle();
  // The key counter each button feeds (-1 none), by SDL's button number; the D-pad's
  // arms are directions whatever this says. Counts from the next Settle.
  void SetButtonKeys(const std::array<int, SDL_CONTROLLER_BUTTON_MAX>& keys) { buttonKeys_ = keys; }
  // Every key the pad held when last settled.
  const PadKeys& Keys() const { return keys_; }

 private:

  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons_{};
  std::array<int, SDL_CONTROLLER_BUTTON_MAX> buttonKeys_ = DefaultButtonKeys();
  int stickX_ = 0, stickY_ = 0;
  DirectionKeys stick_, dpad_;
  PadKeys keys_{};
};

// The button a replay script names ("South", "Start", "DpadUp", ... in any letter case).
std::optional<SDL_GameControllerButton> PadButtonByName(std::string_view name);
const char* PadButtonName(SDL_GameControllerButton button);

}  // namespace sdl_backend
