#include "platform/sdl/pads.h"

#include <SDL.h>

#include <map>

#include "app/warn.h"
#include "platform/sdl/pad_map.h"
#include "platform/sdl/sdl_state.h"

namespace sdl_backend {
namespace {

static_assert(static_cast<int>(PadButton::South) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(PadButton::East) == SDL_CONTROLLER_BUTTON_B);
static_assert(static_cast<int>(PadButton::West) == SDL_CONTROLLER_BUTTON_X);
static_assert(static_cast<int>(PadButton::North) == SDL_CONTROLLER_BUTTON_Y);
static_assert(static_cast<int>(PadButton::Back) == SDL_CONTROLLER_BUTTON_BACK);
static_assert(static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(PadButton::LeftShoulder) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
static_assert(static_cast<int>(PadButton::RightShoulder) == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);

struct Pad {
  SDL_GameController* controller = nullptr;
  PadMap map;
};

struct Pads {
  bool started = false;
  std::map<SDL_JoystickID, Pad> open;
  PadKeys held{};  // by any of them
  // Axis changes of one pad not settled yet: one reading of its sticks, which ends
  // when an axis changes a second time, another event comes or the messages run out.
  std::array<int, SDL_CONTROLLER_BUTTON_MAX> buttonKeys = DefaultButtonKeys();
  SDL_JoystickID unsettledPad = -1;
  unsigned unsettledAxes = 0;
};

Pads& P() {
  static Pads pads;
  return pads;
}

void Regather() {
  Pads& p = P();
  PadKeys held{};
  for (auto& [id, pad] : p.open) {
    pad.map.Settle();
    for (int k = 0; k < 256; ++k) held[k] = held[k] || pad.map.Keys()[k];
  }
  for (int k = 0; k < 256; ++k) {
    if (held[k] && !p.held[k]) {
      S().keyLatched[k] = true;
      S().padUsedLast = true;
    }
  }
  p.held = held;
}

void Open(int deviceIndex) {
  // A replay or test must not depend on what is plugged into the machine it runs on.
  if (S().options.offscreen && !SDL_JoystickIsVirtual(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (P().open.count(id) != 0) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    const char* name = SDL_GameControllerNameForIndex(deviceIndex);
    WarnText("error.pad.cannot_open", {name != nullptr ? name : "?", SDL_GetError()});
    return;
  }
  Pad& pad = P().open[id];
  pad.controller = controller;
  pad.map.SetButtonKeys(P().buttonKeys);
  // A button already down or a stick already pushed as it is plugged in counts now,
  // not only from its next change.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    const auto button = static_cast<SDL_GameControllerButton>(b);
    pad.map.SetButton(button, SDL_GameControllerGetButton(controller, button) != 0);
  }
  pad.map.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
  pad.map.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
}

void Close(SDL_JoystickID id) {
  auto it = P().open.find(id);
  if (it == P().open.end()) return;
  SDL_GameControllerClose(it->second.controller);
  P().open.erase(it);
  Regather();
}

}  // namespace

void StartPads() {
  // Off screen no window ever has the focus, and SDL would drop every press.
  if (S().options.offscreen) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    WarnText("error.pad.no_controllers", {SDL_GetError()});
    return;
  }
  P().started = true;
}

void StopPads() {
  Pads& p = P();
  for (auto& [id, pad] : p.open) SDL_GameControllerClose(pad.controller);
  p.open.clear();
  p.held.fill(false);
  p.unsettledPad = -1;
  p.unsettledAxes = 0;
  if (p.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  p.started = false;
}

void SettlePads() {
  Pads& p = P();
  p.unsettledPad = -1;
  p.unsettledAxes = 0;
  Regather();
}

bool HandlePadEvent(const SDL_Event& event) {
  Pads& p = P();
  if (event.type == SDL_CONTROLLERAXISMOTION) {
    auto it = p.open.find(event.caxis.which);
    if (it == p.open.end()) return true;
    const unsigned bit = 1u << (event.caxis.axis & 31);
    if (p.unsettledPad != event.caxis.which || (p.unsettledAxes & bit) != 0) SettlePads();
    p.unsettledPad = event.caxis.which;
    p.unsettledAxes |= bit;
    it->second.map.SetAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value);
    return true;
  }
  // SDL's joystick-level copies of a pad's changes come in between; they end nothing.
  const bool controller = event.type >= SDL_CONTROLLERBUTTONDOWN && event.type <= SDL_CONTROLLERDEVICEREMAPPED;
  if (controller && p.unsettledPad >= 0) SettlePads();
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      Regather();
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);
      return true;
    case SDL_JOYDEVICEADDED:
      // SDL reports such a device as a joystick only; without a mapping nobody knows
      // which button is which.
      if (!SDL_IsGameController(event.jdevice.which) &&
          !(S().options.offscreen && !SDL_JoystickIsVirtual(event.jdevice.which))) {
        const char* name = SDL_JoystickNameForIndex(event.jdevice.which);
        WarnText("error.pad.unknown", {name != nullptr ? name : "?"});
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = p.open.find(event.cbutton.which);
      if (it == p.open.end()) return true;
      it->second.map.SetButton(static_cast<SDL_GameControllerButton>(event.cbutton.button),
                               event.type == SDL_CONTROLLERBUTTONDOWN);
      if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        S().lastPressPad = event.cbutton.button;
        S().lastPressKey = -1;
        S().padUsedLast = true;
      }
      Regather();
      return true;
    }
    default:
      return false;
  }
}

bool PadHolds(int key) { return key >= 0 && key < 256 && P().held[key]; }

int OpenPadCount() { return static_cast<int>(P().open.size()); }

void SetPadControls(const Controls& controls) {
  Pads& p = P();
  p.buttonKeys = DefaultButtonKeys();
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    // The D-pad stays the walks and cursors; every other button goes where the player put it.
    if (b < SDL_CONTROLLER_BUTTON_DPAD_UP || b > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
      p.buttonKeys[b] = CounterForPad(controls, b);
    }
  }
  for (auto& [id, pad] : p.open) pad.map.SetButtonKeys(p.buttonKeys);
}

}  // namespace sdl_backend
