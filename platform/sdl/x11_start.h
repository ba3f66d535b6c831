// What the X window system makes a start wait for, and how the game avoids it.
#pragma once

#include <SDL.h>

namespace sdl_backend {

// The input method SDL opens reads the locale's whole table of compose sequences (a
// few thousand lines) before the window can open; the game takes keys, never typed
// text, so it asks for an empty one unless the player named a table of their own.
void NoComposeTable();

// True when a full-screen window of width x height would look no different from a
// plain one: the display is that size and no window manager runs to act on the
// request. SDL would still wait a tenth of a second for a manager to answer before
// the first frame could be shown.
bool FullScreenChangesNothing(SDL_Window* window, int width, int height);

}  // namespace sdl_backend
