#include "platform/sdl/virtual_pad.h"

#include <algorithm>

namespace sdl_backend {

VirtualPad::VirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  // SDL gives such a joystick a controller mapping with buttons and axes in its own
  // order, as a pad from its database would have.
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Tiva virtual pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) return;
  joystick_ = SDL_JoystickOpen(index);
  if (joystick_ == nullptr) {
    SDL_JoystickDetachVirtual(index);
    return;
  }
  id_ = SDL_JoystickInstanceID(joystick_);
}

void VirtualPad::SetButton(SDL_GameControllerButton button, bool down) {
  if (joystick_ != nullptr) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::SetStick(int x, int y) {
  if (joystick_ == nullptr) return;
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(std::clamp(x, -32768, 32767)));
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(std::clamp(y, -32768, 32767)));
}

void VirtualPad::Unplug() {
  if (joystick_ == nullptr) return;
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // Device numbers shift as pads come and go; the instance stays the same.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  }
  id_ = -1;
}

}  // namespace sdl_backend
