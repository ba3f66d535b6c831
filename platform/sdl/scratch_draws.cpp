#include "platform/sdl/scratch_draws.h"

#include <utility>

#include "platform/sdl/own_draws.h"
#include "platform/sdl/sdl_state.h"

namespace sdl_backend {

namespace {

// Larger draws are rare, and copying them out would cost more than the second pass.
constexpr int kLargestPart = 512 * 512;
// Parts kept for reuse: two frames of sparkles and shooting stars (a shown frame holds
// its parts until the next is shown), with room to spare.
constexpr size_t kPartsKept = 96;

SDL_Texture* Scratch() {
  State& s = S();
  if (s.scratch == nullptr) {
    s.scratch = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s.screen->w,
                                  s.screen->h);
  }
  return s.scratch;
}

// A picture at least w x h that no queued or remembered draw still holds, so that
// rewriting it changes no frame; the caller holds a reference of its own.
SDL_Surface* FreePart(int w, int h) {
  State& s = S();
  for (SDL_Surface* part : s.scratchParts) {
    if (part->refcount == 1 && part->w >= w && part->h >= h) {
      ++part->refcount;  // the caller's
      return part;
    }
  }
  // Rounded up, so that a part grown by a pixel next frame still fits.
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, (w + 31) & ~31, (h + 31) & ~31, 32, SDL_PIXELFORMAT_ARGB8888);
  if (part == nullptr) return nullptr;
  if (s.scratchParts.size() < kPartsKept) {
    s.scratchParts.push_back(part);
    ++part->refcount;  // the pool's own reference; the caller's goes with the draw
  }
  return part;
}

}  // namespace

bool ClipToScreen(SDL_Rect& area) {
  const State& s = S();
  if (s.screen == nullptr) return true;
  const SDL_Rect screen{0, 0, s.screen->w, s.screen->h};
  return SDL_IntersectRect(&area, &screen, &area) == SDL_TRUE;
}

SDL_Surface* StartScratchDraw(const SDL_Rect& area) {
  State& s = S();
  if (s.screen == nullptr || s.renderer == nullptr) return nullptr;
  if (area.w * area.h > kLargestPart) return nullptr;
  SDL_Texture* scratch = Scratch();
  if (scratch == nullptr) return nullptr;
  SDL_Surface* part = FreePart(area.w, area.h);
  if (part == nullptr) return nullptr;
  // SDL's own queue (boxes, say) goes to the screen first, in its turn.
  SDL_SetRenderTarget(s.renderer, scratch);
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(s.renderer, &area);
  // The draw cannot reach past the part copied out, whatever its rounding.
  SDL_RenderSetClipRect(s.renderer, &area);
  return part;
}

bool FinishScratchDraw(SDL_Surface* part, const SDL_Rect& area, const PixelBlend& blend, int drawn) {
  State& s = S();
  SDL_RenderSetClipRect(s.renderer, nullptr);
  const int read = SDL_RenderReadPixels(s.renderer, &area, SDL_PIXELFORMAT_ARGB8888, part->pixels, part->pitch);
  SDL_SetRenderTarget(s.renderer, nullptr);
  BindBackBuffer();
  if (drawn != 0 || read != 0) {
    SDL_FreeSurface(part);
    return false;
  }
  OwnDraw queued;
  queued.pixels = part;
  queued.part = SDL_Rect{0, 0, area.w, area.h};
  queued.dx = area.x;
  queued.dy = area.y;
  queued.blend = blend;
  queued.opaqueBlend = blend;
  QueueOwnDraw(std::move(queued));
  SDL_FreeSurface(part);  // the queued draw holds it now, and the pool if it keeps it
  return true;
}

void DropScratch() {
  State& s = S();
  for (SDL_Surface* part : s.scratchParts) SDL_FreeSurface(part);
  s.scratchParts.clear();
  if (s.scratch != nullptr) SDL_DestroyTexture(s.scratch);
  s.scratch = nullptr;
}

}  // namespace sdl_backend
