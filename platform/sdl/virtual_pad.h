// A game controller that exists only inside SDL, plugged in, pressed and pulled out
// without hardware: replays and tests drive the real controller path with it.
#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

namespace sdl_backend {

// Needs the platform started; unplug it (or let it go) before the platform ends.
// What is set reaches the game with the next messages it reads, as a real pad's would.
class VirtualPad {
 public:
  VirtualPad();
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  void SetButton(SDL_GameControllerButton button, bool down);
  // The left stick, each axis -32768..32767, y growing downwards.
  void SetStick(int x, int y);
  void Unplug();

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace sdl_backend
