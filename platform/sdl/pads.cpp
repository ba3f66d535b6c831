#include "platform/sdl/pads.h"

#include <SDL.h>

#include <cstdio>
#include <map>

#include "platform/sdl/pad_map.h"
#include "platform/sdl/sdl_state.h"

namespace sdl_backend {
namespace {

struct Pad {
  SDL_GameController* controller = nullptr;
  PadMap map;
};

struct Pads {
  bool started = false;
  std::map<SDL_JoystickID, Pad> open;
  PadKeys held{};  // by any of them
};

Pads& P() {
  static Pads pads;
  return pads;
}

void Regather() {
  Pads& p = P();
  PadKeys held{};
  for (const auto& [id, pad] : p.open) {
    for (int k = 0; k < 256; ++k) held[k] = held[k] || pad.map.Keys()[k];
  }
  for (int k = 0; k < 256; ++k) {
    if (held[k] && !p.held[k]) S().keyLatched[k] = true;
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
    std::fprintf(stderr, "tiva: cannot open the game controller %s: %s\n",
                 SDL_GameControllerNameForIndex(deviceIndex), SDL_GetError());
    return;
  }
  P().open[id].controller = controller;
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
    std::fprintf(stderr, "tiva: game controllers will not work: %s\n", SDL_GetError());
    return;
  }
  P().started = true;
}

void StopPads() {
  Pads& p = P();
  for (auto& [id, pad] : p.open) SDL_GameControllerClose(pad.controller);
  p.open.clear();
  p.held.fill(false);
  if (p.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  p.started = false;
}

bool HandlePadEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);
      return true;
    case SDL_JOYDEVICEADDED:
      // SDL reports such a device as a joystick only; without a mapping nobody knows
      // which button is which.
      if (!SDL_IsGameController(event.jdevice.which) &&
          !(S().options.offscreen && !SDL_JoystickIsVirtual(event.jdevice.which))) {
        std::fprintf(stderr,
                     "tiva: %s is not in SDL's game controller database; "
                     "SDL_GAMECONTROLLERCONFIG can describe it\n",
                     SDL_JoystickNameForIndex(event.jdevice.which));
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = P().open.find(event.cbutton.which);
      if (it == P().open.end()) return true;
      it->second.map.SetButton(static_cast<SDL_GameControllerButton>(event.cbutton.button),
                               event.type == SDL_CONTROLLERBUTTONDOWN);
      Regather();
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = P().open.find(event.caxis.which);
      if (it == P().open.end()) return true;
      it->second.map.SetAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value);
      Regather();
      return true;
    }
    default:
      return false;
  }
}

bool PadHolds(int key) { return key >= 0 && key < 256 && P().held[key]; }

int OpenPadCount() { return static_cast<int>(P().open.size()); }

}  // namespace sdl_backend
