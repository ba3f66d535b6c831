#include "platform/sdl/own_draws.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/sdl_state.h"

namespace sdl_backend {

namespace {

// 32 rows of 1280 pixels are 160 KB: a band and the source rows it needs fit in the
// second-level cache of any processor the game runs on.
constexpr int kBandRows = 32;
// Pixels of pictures in a flush below which it lands on the game's thread alone.
long worthSharing = kWorthSharing;

const uint32_t* PixelRow(const SDL_Surface* pixels, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(pixels->pixels) +
                                           static_cast<size_t>(y) * pixels->pitch);
}

// Rows y0..y1 of the screen (already within the draw and the screen), every pixel.
void LandWholeRows(const OwnDraw& d, const BandRows& to, int width, int y0, int y1) {
  const int x0 = std::max(d.dx, 0), x1 = std::min(d.dx + d.part.w, width);
  if (x1 <= x0) return;
  const int column = d.mirror ? d.part.x + d.part.w - 1 - (x0 - d.dx) : d.part.x + (x0 - d.dx);
  for (int y = y0; y < y1; ++y) {
    BlendRow(to.Row(y) + x0, PixelRow(d.pixels, d.part.y + (y - d.dy)) + column, x1 - x0, d.mirror,
             d.blend);
  }
}

// The same through the sheet's row runs: clear stretches are never read.
void LandRunRows(const OwnDraw& d, const BandRows& to, int width, int y0, int y1) {
  const Sheet& sheet = *d.sheet;
  const int right = d.part.x + d.part.w;
  for (int y = y0; y < y1; ++y) {
    const int sy = d.part.y + (y - d.dy);
    const uint32_t* from = PixelRow(d.pixels, sy);
    uint32_t* row = to.Row(y);
    for (uint32_t r = sheet.rowStart[sy]; r < sheet.rowStart[sy + 1]; ++r) {
      const RowRun& run = sheet.rowRuns[r];
      if (run.x0 >= right) break;
      const int x0 = std::max(run.x0, d.part.x), x1 = std::min(run.x1, right);
      if (x1 <= x0) continue;
      // Where the run lands, then clipped to the screen; a mirrored run starts at its
      // last source column.
      const int px = d.mirror ? d.dx + (right - x1) : d.dx + (x0 - d.part.x);
      const int skip = std::max(-px, 0);
      const int count = std::min(px + (x1 - x0), width) - (px + skip);
      if (count <= 0) continue;
      const int column = d.mirror ? x1 - 1 - skip : x0 + skip;
      BlendRow(row + px + skip, from + column, count, d.mirror, run.opaque ? d.opaqueBlend : d.blend);
    }
  }
}

// Pixels of the screen a draw visits: a sheet's clear stretches cost nothing, and a
// large picture that is mostly clear (a frame, a marker) is little work.
long Visited(const OwnDraw& d, int width, int height) {
  const int y0 = std::max(d.dy, 0), y1 = std::min(d.dy + d.part.h, height);
  const int x0 = std::max(d.dx, 0), x1 = std::min(d.dx + d.part.w, width);
  if (y1 <= y0 || x1 <= x0) return 0;
  if (d.sheet == nullptr) return static_cast<long>(x1 - x0) * (y1 - y0);
  const Sheet& sheet = *d.sheet;
  const int right = d.part.x + d.part.w;
  long visited = 0;
  for (int y = y0; y < y1; ++y) {
    const int sy = d.part.y + (y - d.dy);
    for (uint32_t r = sheet.rowStart[sy]; r < sheet.rowStart[sy + 1]; ++r) {
      const RowRun& run = sheet.rowRuns[r];
      visited += std::max(0, std::min(run.x1, right) - std::max(run.x0, d.part.x));
    }
  }
  return visited;
}

void Release(std::vector<OwnDraw>& draws) {
  for (OwnDraw& d : draws) SDL_FreeSurface(d.pixels);
  draws.clear();
}

bool SameDraw(const OwnDraw& a, const OwnDraw& b) {
  return a.pixels == b.pixels && a.sheet == b.sheet && a.part.x == b.part.x && a.part.y == b.part.y &&
         a.part.w == b.part.w && a.part.h == b.part.h && a.dx == b.dx && a.dy == b.dy && a.mirror == b.mirror &&
         a.blend == b.blend && a.opaqueBlend == b.opaqueBlend;
}

// A picture's pixels never change once it can be drawn, so the same draws from a
// clear give the same screen.
bool RepeatsShownFrame(const State& s, SDL_Surface* copyTo) {
  return copyTo != nullptr && copyTo == s.shownIn &&
         std::equal(s.ownDraws.begin(), s.ownDraws.end(), s.shownDraws.begin(), s.shownDraws.end(), SameDraw);
}

// The screen rows a draw can change: a picture's clear rows at the top and bottom
// change nothing (the title's full-screen overlays are mostly clear).
RowSpan DrawnRows(const OwnDraw& d, int height) {
  RowSpan rows{std::max(d.dy, 0), std::min(d.dy + d.part.h, height)};
  if (d.sheet == nullptr) return rows;
  const std::vector<uint32_t>& start = d.sheet->rowStart;
  const auto clear = [&](int y) {
    const int sy = d.part.y + (y - d.dy);
    return start[sy] == start[sy + 1];
  };
  while (rows.top < rows.bottom && clear(rows.top)) ++rows.top;
  while (rows.bottom > rows.top && clear(rows.bottom - 1)) --rows.bottom;
  return rows;
}

// Where the frame about to land can differ from the one shown in window, which the
// screen still holds: a pixel covered only by draws alike in both frames is alike.
RowSpan ChangedRows(const State& s, SDL_Surface* window) {
  const int height = s.screen->h;
  const std::vector<OwnDraw>& now = s.ownDraws;
  const std::vector<OwnDraw>& shown = s.shownDraws;
  if (window == nullptr || window != s.shownIn || now.size() != shown.size() || now.empty() ||
      now.front().pixels != nullptr) {
    return RowSpan{0, height};
  }
  RowSpan changed{height, 0};
  for (size_t i = 0; i < now.size(); ++i) {
    if (SameDraw(now[i], shown[i])) continue;
    for (const OwnDraw* d : {&now[i], &shown[i]}) {
      const RowSpan rows = DrawnRows(*d, height);
      if (rows.bottom <= rows.top) continue;
      changed.top = std::min(changed.top, rows.top);
      changed.bottom = std::max(changed.bottom, rows.bottom);
    }
  }
  if (changed.bottom <= changed.top) return RowSpan{0, 0};
  return changed;
}

void RememberShownFrame(State& s, SDL_Surface* copyTo) {
  s.shownDraws = s.ownDraws;
  for (OwnDraw& d : s.shownDraws) {
    if (d.pixels != nullptr) ++d.pixels->refcount;
  }
  s.shownIn = copyTo;
}

}  // namespace

void QueueOwnDraw(OwnDraw draw) {
  ++draw.pixels->refcount;
  S().ownDraws.push_back(std::move(draw));
}

void QueueClear() {
  Release(S().ownDraws);
  OwnDraw clear;
  clear.part = SDL_Rect{0, 0, S().screen->w, S().screen->h};
  S().ownDraws.push_back(std::move(clear));
}

// Lands the draws that fall into rows top..bottom of the screen.
static void LandBand(const std::vector<OwnDraw>& draws, const BandRows& to, int width, int top, int bottom) {
  for (const OwnDraw& d : draws) {
    const int y0 = std::max(d.dy, top), y1 = std::min(d.dy + d.part.h, bottom);
    if (y1 <= y0) continue;
    if (d.pixels == nullptr) {
      for (int y = y0; y < y1; ++y) std::memset(to.Row(y), 0, static_cast<size_t>(width) * 4);
    } else if (d.sheet != nullptr) {
      LandRunRows(d, to, width, y0, y1);
    } else {
      LandWholeRows(d, to, width, y0, y1);
    }
  }
}

// Lands the queued draws; for a present, `window` is the window's pixels the frame is
// for, which it is copied into as it lands when `copy` is set.
static Landed Flush(SDL_Surface* window, bool copy, RowSpan* changed = nullptr) {
  State& s = S();
  s.windowHoldsScreen = nullptr;  // whoever flushes is about to change or read the screen
  if (s.helpersReadScreen) {
    s.bandWorkers->Settle();
    s.helpersReadScreen = false;
  }
  // A title or a menu at rest draws the same frame again and again: the screen and
  // the window hold it already. Any flush but the present's may be followed by SDL
  // drawing into the screen, so after one nothing is taken as shown.
  if (RepeatsShownFrame(s, window)) {
    Release(s.ownDraws);
    ++s.framesRepeated;
    return Landed::kRepeated;
  }
  if (changed != nullptr) *changed = ChangedRows(s, window);
  ForgetShownFrame();
  if (s.ownDraws.empty()) return Landed::kNothing;
  if (window == nullptr) ++s.earlyFlushes;
  // Drawn from a clear, the frame depends on nothing the screen held before.
  if (window != nullptr && s.ownDraws.front().pixels == nullptr) RememberShownFrame(s, window);
  SDL_Surface* copyTo = copy ? window : nullptr;
  // What SDL still has queued was asked for first.
  SDL_RenderFlush(s.renderer);
  SDL_Surface* screen = s.screen;
  // Pixels the pictures visit, counted only as far as the choice needs: a battle
  // frame's sheets have thousands of runs. The clear costs next to nothing, whichever
  // thread does it.
  const bool helpers = s.bandWorkers != nullptr && s.bandWorkers->Helpers() > 0;
  long visited = 0;
  for (const OwnDraw& d : s.ownDraws) {
    if (!helpers || visited >= worthSharing) break;
    visited += d.pixels != nullptr ? Visited(d, screen->w, screen->h) : 0;
  }
  BandJob job;
  job.screen = static_cast<uint8_t*>(screen->pixels);
  job.pitch = screen->pitch;
  job.height = screen->h;
  job.rowBytes = static_cast<size_t>(screen->w) * 4;
  job.bandRows = kBandRows;
  if (copyTo != nullptr) {
    job.copyTo = static_cast<uint8_t*>(copyTo->pixels);
    job.copyPitch = copyTo->pitch;
  }
  const int width = screen->w, height = screen->h;
  // A flush that starts with the clear draws every band from nothing; any other draws
  // onto what the screen already holds.
  job.ontoScreen = s.ownDraws.front().pixels != nullptr;
  if (helpers && visited >= worthSharing) {
    // The job owns the draws: a helper that lost its processor may still read them
    // after the screen is finished, and they are let go on this thread either way.
    std::shared_ptr<std::vector<OwnDraw>> draws(new std::vector<OwnDraw>(std::move(s.ownDraws)),
                                                [](std::vector<OwnDraw>* list) {
                                                  Release(*list);
                                                  delete list;
                                                });
    // The next frame queues about as many again.
    s.ownDraws.clear();
    s.ownDraws.reserve(draws->capacity());
    job.land = [draws, width, height](int band, const BandRows& to) {
      LandBand(*draws, to, width, band * kBandRows, std::min(band * kBandRows + kBandRows, height));
    };
    s.bandWorkers->Run(std::move(job));
    return Landed::kDrawn;
  }
  job.land = [&s, width, height](int band, const BandRows& to) {
    LandBand(s.ownDraws, to, width, band * kBandRows, std::min(band * kBandRows + kBandRows, height));
  };
  BandWorkers::RunHere(job);
  Release(s.ownDraws);
  return Landed::kDrawn;
}

void FlushOwnDraws() { Flush(nullptr, false); }

bool FlushOwnDrawsInto(SDL_Surface* copyTo) { return Flush(copyTo, copyTo != nullptr) != Landed::kNothing; }

Landed FlushOwnDrawsFor(SDL_Surface* window, RowSpan* changed) {
  *changed = RowSpan{0, S().screen->h};
  return Flush(window, false, changed);
}

void SetWorthSharing(long pixels) { worthSharing = pixels >= 0 ? pixels : kWorthSharing; }

void SetDrawHelpers(int helpers) {
  State& s = S();
  if (s.screen == nullptr) return;
  FlushOwnDraws();
  s.bandWorkers.reset();
  s.bandWorkers = std::make_unique<BandWorkers>(helpers >= 0 ? helpers : DefaultBandHelpers());
}

long FramesRepeated() { return S().framesRepeated; }

long EarlyFlushes() { return S().earlyFlushes; }

long BandsTakenOver() { return S().bandWorkers != nullptr ? S().bandWorkers->BandsTakenOver() : 0; }

void DropOwnDraws() {
  Release(S().ownDraws);
  ForgetShownFrame();
}

void ForgetShownFrame() {
  State& s = S();
  Release(s.shownDraws);
  s.shownIn = nullptr;
}

void FinishDrawing() {
  if (S().renderer == nullptr) return;
  FlushOwnDraws();
  SDL_RenderFlush(S().renderer);
}

}  // namespace sdl_backend
