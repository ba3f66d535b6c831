// Rotated copies and smooth lines are SDL's to draw, and anything SDL draws into the
// screen makes every copy queued before it land first: the frame's blending would be
// split into passes, the later ones onto what the screen already holds. So SDL draws
// them into a scratch picture of the screen's size instead, clear and without
// blending, and the part it touched is copied out and queued like any picture, to be
// blended in its turn.
#pragma once

#include <SDL.h>

#include "platform/sdl/pixel_blend.h"

namespace sdl_backend {

// Cuts area to the screen; false when nothing of it is on the screen.
bool ClipToScreen(SDL_Rect& area);
// Points the renderer at the scratch picture, cleared over area and clipped to it, and
// returns the picture the touched part will be copied into; null when it cannot be done
// this way (a part too large, or no memory).
SDL_Surface* StartScratchDraw(const SDL_Rect& area);
// Copies the part out, points the renderer back at the screen and queues the part with
// blend, unless drawn (what the draw returned) says it failed. False when it did.
bool FinishScratchDraw(SDL_Surface* part, const SDL_Rect& area, const PixelBlend& blend, int drawn);

// area: the part of the screen the draw can touch, at most; draw(): renders it with the
// backend's renderer, which points at the scratch picture meanwhile, with no blending,
// and returns SDL's result. blend: how the touched part, with the alpha the draw gave
// it, joins the screen. False, with nothing drawn, when it cannot be done this way: SDL
// then draws into the screen itself.
template <typename Draw>
bool QueueScratchDraw(SDL_Rect area, const PixelBlend& blend, Draw&& draw) {
  if (!ClipToScreen(area)) return true;  // nothing would show
  SDL_Surface* part = StartScratchDraw(area);
  if (part == nullptr) return false;
  return FinishScratchDraw(part, area, blend, draw());
}

// Lets go of the scratch picture and the parts kept for reuse, when the screen goes.
void DropScratch();

}  // namespace sdl_backend
