// Game controllers, plugged in before or while the game runs, read through SDL's
// controller database (and SDL_GAMECONTROLLERCONFIG) into the keys the game reads.
#pragma once

#include <SDL_events.h>

#include "app/controls.h"

namespace sdl_backend {

// With the rest of the platform; each controller opens when SDL reports it.
void StartPads();
void StopPads();
// False when the event is not about a controller. A key a controller newly holds is
// latched as a key press is, so a press shorter than a frame still counts once.
bool HandlePadEvent(const SDL_Event& event);
// After the last message of a batch: the sticks' last changes count.
void SettlePads();
// Held by any open controller.
bool PadHolds(int key);
int OpenPadCount();
// The counters the buttons of every pad feed, from the next settle on.
void SetPadControls(const Controls& controls);

}  // namespace sdl_backend
