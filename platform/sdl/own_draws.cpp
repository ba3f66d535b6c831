#include "platform/sdl/own_draws.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/sdl_state.h"

namespace sdl_backend {

namespace {

// 32 rows of 1280 pixels are 160 KB: a band and the source rows it needs fit in the
// second-level cache of any processor the game runs on.
constexpr int kBandRows = 32;
// Below this many pixels of pictures, waking the helpers costs more than it saves.
constexpr long kWorthSharing = 64 * 1024;

uint32_t* ScreenRow(SDL_Surface* screen, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<Uint8*>(screen->pixels) + static_cast<size_t>(y) * screen->pitch);
}

const uint32_t* PixelRow(const SDL_Surface* pixels, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(pixels->pixels) +
                                           static_cast<size_t>(y) * pixels->pitch);
}

// Rows y0..y1 of the screen (already within the draw and the screen), every pixel.
void LandWholeRows(const OwnDraw& d, SDL_Surface* screen, int y0, int y1) {
  const int x0 = std::max(d.dx, 0), x1 = std::min(d.dx + d.part.w, screen->w);
  if (x1 <= x0) return;
  const int column = d.mirror ? d.part.x + d.part.w - 1 - (x0 - d.dx) : d.part.x + (x0 - d.dx);
  for (int y = y0; y < y1; ++y) {
    BlendRow(ScreenRow(screen, y) + x0, PixelRow(d.pixels, d.part.y + (y - d.dy)) + column, x1 - x0, d.mirror,
             d.blend);
  }
}

// The same through the sheet's row runs: clear stretches are never read.
void LandRunRows(const OwnDraw& d, SDL_Surface* screen, int y0, int y1) {
  const Sheet& sheet = *d.sheet;
  const int right = d.part.x + d.part.w;
  for (int y = y0; y < y1; ++y) {
    const int sy = d.part.y + (y - d.dy);
    const uint32_t* from = PixelRow(d.pixels, sy);
    uint32_t* to = ScreenRow(screen, y);
    for (uint32_t r = sheet.rowStart[sy]; r < sheet.rowStart[sy + 1]; ++r) {
      const RowRun& run = sheet.rowRuns[r];
      if (run.x0 >= right) break;
      const int x0 = std::max(run.x0, d.part.x), x1 = std::min(run.x1, right);
      if (x1 <= x0) continue;
      // Where the run lands, then clipped to the screen; a mirrored run starts at its
      // last source column.
      const int px = d.mirror ? d.dx + (right - x1) : d.dx + (x0 - d.part.x);
      const int skip = std::max(-px, 0);
      const int count = std::min(px + (x1 - x0), screen->w) - (px + skip);
      if (count <= 0) continue;
      const int column = d.mirror ? x1 - 1 - skip : x0 + skip;
      BlendRow(to + px + skip, from + column, count, d.mirror, run.opaque ? d.opaqueBlend : d.blend);
    }
  }
}

void Release(std::vector<OwnDraw>& draws) {
  for (OwnDraw& d : draws) SDL_FreeSurface(d.pixels);
  draws.clear();
}

}  // namespace

void QueueOwnDraw(OwnDraw draw) {
  ++draw.pixels->refcount;
  S().ownDraws.push_back(std::move(draw));
}

void QueueClear() {
  DropOwnDraws();
  OwnDraw clear;
  clear.part = SDL_Rect{0, 0, S().screen->w, S().screen->h};
  S().ownDraws.push_back(std::move(clear));
}

void FlushOwnDraws() { FlushOwnDrawsInto(nullptr); }

bool FlushOwnDrawsInto(SDL_Surface* copyTo) {
  State& s = S();
  if (s.ownDraws.empty()) return false;
  // What SDL still has queued was asked for first.
  SDL_RenderFlush(s.renderer);
  SDL_Surface* screen = s.screen;
  long area = 0;
  for (const OwnDraw& d : s.ownDraws) area += static_cast<long>(d.part.w) * d.part.h;
  const int bands = (screen->h + kBandRows - 1) / kBandRows;
  auto land = [&](int band) {
    const int top = band * kBandRows, bottom = std::min(top + kBandRows, screen->h);
    for (const OwnDraw& d : s.ownDraws) {
      const int y0 = std::max(d.dy, top), y1 = std::min(d.dy + d.part.h, bottom);
      if (y1 <= y0) continue;
      if (d.pixels == nullptr) {
        for (int y = y0; y < y1; ++y) std::memset(ScreenRow(screen, y), 0, static_cast<size_t>(screen->w) * 4);
      } else if (d.sheet != nullptr) {
        LandRunRows(d, screen, y0, y1);
      } else {
        LandWholeRows(d, screen, y0, y1);
      }
    }
    if (copyTo == nullptr) return;
    for (int y = top; y < bottom; ++y) {
      std::memcpy(static_cast<Uint8*>(copyTo->pixels) + static_cast<size_t>(y) * copyTo->pitch, ScreenRow(screen, y),
                  static_cast<size_t>(screen->w) * 4);
    }
  };
  if (s.bandWorkers != nullptr && area >= kWorthSharing) {
    s.bandWorkers->Run(bands, land);
  } else {
    for (int band = 0; band < bands; ++band) land(band);
  }
  Release(s.ownDraws);
  return true;
}

void DropOwnDraws() { Release(S().ownDraws); }

void FinishDrawing() {
  if (S().renderer == nullptr) return;
  FlushOwnDraws();
  SDL_RenderFlush(S().renderer);
}

}  // namespace sdl_backend
