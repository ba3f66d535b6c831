// Rotated copies and smooth lines are SDL's to draw, and anything SDL draws into the
// screen makes every copy queued before it land first: the frame's blending would be
// split into passes, the later ones onto what the screen already holds. So SDL draws
// them into a scratch picture of the screen's size instead, clear and without
// blending, and the part it touched is copied out and queued like any picture, to be
// blended in its turn.
#pragma once

#include <SDL.h>

#include <functional>

#include "platform/sdl/pixel_blend.h"

namespace sdl_backend {

// area: the part of the screen the draw can touch, at most; draw: renders it with the
// backend's renderer, which points at the scratch picture meanwhile, with no blending.
// blend: how the touched part, with the alpha the draw gave it, joins the screen.
// False, with nothing drawn, when it cannot be done this way (a part too large, or
// no memory): SDL then draws into the screen itself.
bool QueueScratchDraw(SDL_Rect area, const PixelBlend& blend, const std::function<int()>& draw);
// Lets go of the scratch picture and the parts kept for reuse, when the screen goes.
void DropScratch();

}  // namespace sdl_backend
