// Pictures: loading, cutting into cells, blend modes, tint and every kind of draw.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/platform.h"
#include "platform/common/asset_files.h"
#include "platform/sdl/decode_pool.h"
#include "platform/sdl/load_reports.h"
#include "platform/sdl/pixel_blend.h"
#include "platform/sdl/png_files.h"
#include "platform/sdl/scratch_draws.h"
#include "platform/sdl/sdl_state.h"

namespace sdl_backend {

Sheet::~Sheet() {
  if (decoding) decoding->Wait();
  if (pixels != nullptr) SDL_FreeSurface(pixels);
  for (const Scaled& copy : scaled) SDL_FreeSurface(copy.pixels);
  // Sys_End destroys the renderer, and with it every texture, after the handles.
  if (S().renderer == nullptr) return;
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (opaque != nullptr) SDL_DestroyTexture(opaque);
}

namespace {

// The file's bytes; null, reported, when there are none.
std::optional<std::vector<uint8_t>> ReadPicture(const std::string& path) {
  asset_files::ReadError error;
  auto bytes = asset_files::Read(path, &error);
  if (!bytes) ReportUnloadable(path, error);
  if (bytes && bytes->empty()) ReportUnloadable(path, LoadFailure{LoadProblem::NotPng, {}});
  if (!bytes || bytes->empty()) return std::nullopt;
  return bytes;
}

SDL_Surface* LoadSurface(const std::string& path) {
  auto bytes = ReadPicture(path);
  if (!bytes) return nullptr;
  LoadFailure failure;
  SDL_Surface* surface = DecodePng(bytes->data(), bytes->size(), &failure);
  if (surface == nullptr) ReportUnloadable(path, failure);
  return surface;
}

enum TileClass : uint8_t { kEmpty = 0, kPartial = 1, kOpaque = 2 };

// Fills fullyOpaque and the visible bands from the picture's alpha.
void Analyse(SDL_Surface* surface, Sheet& sheet) {
  const int w = surface->w, h = surface->h;
  const int tilesX = (w + kVisibleTile - 1) / kVisibleTile;
  const int tilesY = (h + kVisibleTile - 1) / kVisibleTile;
  // Per tile: whether any pixel shows, and whether every pixel is opaque.
  std::vector<uint8_t> anyVisible(static_cast<size_t>(tilesX) * tilesY, 0);
  std::vector<uint8_t> allOpaque(static_cast<size_t>(tilesX) * tilesY, 1);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    const size_t tileRow = static_cast<size_t>(y / kVisibleTile) * tilesX;
    for (int x = 0; x < w; ++x) {
      const Uint32 alpha = row[x] >> 24;
      const size_t t = tileRow + x / kVisibleTile;
      if (alpha != 0) anyVisible[t] = 1;
      if (alpha != 255) allOpaque[t] = 0;
    }
  }
  sheet.fullyOpaque = std::all_of(allOpaque.begin(), allOpaque.end(), [](uint8_t o) { return o != 0; });
  sheet.visible.clear();
  for (int ty = 0; ty < tilesY; ++ty) {
    std::vector<VisibleRun> runs;
    for (int tx = 0; tx < tilesX; ++tx) {
      const size_t t = static_cast<size_t>(ty) * tilesX + tx;
      if (anyVisible[t] == 0) continue;
      const bool opaque = allOpaque[t] != 0;
      const int x0 = tx * kVisibleTile, x1 = std::min(x0 + kVisibleTile, w);
      if (!runs.empty() && runs.back().x1 == x0 && runs.back().opaque == opaque) {
        runs.back().x1 = x1;
      } else {
        runs.push_back(VisibleRun{x0, x1, opaque});
      }
    }
    const int y0 = ty * kVisibleTile, y1 = std::min(y0 + kVisibleTile, h);
    if (runs.empty()) continue;
    // Rows of tiles alike merge into one band: fewer, larger copies.
    if (!sheet.visible.empty() && sheet.visible.back().y1 == y0 && sheet.visible.back().runs == runs) {
      sheet.visible.back().y1 = y1;
    } else {
      sheet.visible.push_back(VisibleBand{y0, y1, std::move(runs)});
    }
  }
}

// Clear gaps shorter than this stay inside a run: the blending loops skip clear groups
// of pixels cheaply, and every run costs a call. Opaque stretches from this long on
// become runs of their own, which copy without reading the screen.
constexpr int kShortestGap = 16;
constexpr int kShortestOpaque = 16;

void BuildRowRuns(const SDL_Surface* surface, Sheet& sheet) {
  const int w = surface->w, h = surface->h;
  sheet.rowRuns.clear();
  sheet.rowStart.assign(static_cast<size_t>(h) + 1, 0);
  for (int y = 0; y < h; ++y) {
    sheet.rowStart[y] = static_cast<uint32_t>(sheet.rowRuns.size());
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    auto alpha = [row](int x) { return row[x] >> 24; };
    // Pieces of one visible span: partial runs, with long opaque stretches cut out.
    auto emitSpan = [&](int x0, int x1) {
      int partialFrom = x0;
      for (int x = x0; x < x1;) {
        if (alpha(x) != 255) {
          ++x;
          continue;
        }
        int end = x;
        while (end < x1 && alpha(end) == 255) ++end;
        if (end - x >= kShortestOpaque) {
          if (x > partialFrom) sheet.rowRuns.push_back(RowRun{partialFrom, x, false});
          sheet.rowRuns.push_back(RowRun{x, end, true});
          partialFrom = end;
        }
        x = end;
      }
      if (x1 > partialFrom) sheet.rowRuns.push_back(RowRun{partialFrom, x1, false});
    };
    int spanStart = -1, lastVisible = -1;
    for (int x = 0; x < w; ++x) {
      if (alpha(x) == 0) continue;
      if (spanStart >= 0 && x - (lastVisible + 1) >= kShortestGap) {
        emitSpan(spanStart, lastVisible + 1);
        spanStart = -1;
      }
      if (spanStart < 0) spanStart = x;
      lastVisible = x;
    }
    if (spanStart >= 0) emitSpan(spanStart, lastVisible + 1);
  }
  sheet.rowStart[h] = static_cast<uint32_t>(sheet.rowRuns.size());
}

// Opaque runs pay for a second texture only on pictures up to a screen's size with a
// fair share of opaque pixels; huge pictures would double their memory for little.
bool WorthOpaqueRuns(const Sheet& sheet) {
  if (sheet.width * sheet.height > 1280 * 720) return false;
  long opaqueArea = 0;
  for (const VisibleBand& band : sheet.visible) {
    for (const VisibleRun& run : band.runs) {
      if (run.opaque) opaqueArea += static_cast<long>(run.x1 - run.x0) * (band.y1 - band.y0);
    }
  }
  return opaqueArea * 4 >= static_cast<long>(sheet.width) * sheet.height;
}

// The window's pixel format without alpha: copies into the screen are then plain copies.
Uint32 OpaqueFormat() {
  if (S().screen != nullptr) return S().screen->format->format;
  const Uint32 fallback = SDL_PIXELFORMAT_RGB888;
  const Uint32 format = S().window != nullptr ? SDL_GetWindowPixelFormat(S().window) : fallback;
  const bool usable = format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_ALPHA(format) &&
                      SDL_BYTESPERPIXEL(format) == 4;
  return usable ? format : fallback;
}

SDL_Texture* MakeOpaqueTexture(SDL_Surface* argb) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(argb, OpaqueFormat(), 0);
  if (converted == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(S().renderer, converted);
  SDL_FreeSurface(converted);
  return texture;
}

// With the backend's own screen a picture needs no renderer, so a pool thread decodes
// it while the game goes on loading; the header, read here, settles whether it is a
// PNG and its size. A file that turns out damaged beyond its header draws nothing.
std::shared_ptr<Sheet> LoadSheetInBackground(const char* path) {
  auto bytes = ReadPicture(path);
  if (!bytes) return nullptr;
  int width = 0, height = 0;
  LoadFailure failure;
  if (!PngSize(bytes->data(), bytes->size(), &width, &height, &failure)) {
    ReportUnloadable(path, failure);
    return nullptr;
  }
  auto sheet = std::make_shared<Sheet>();
  sheet->path = path;
  sheet->width = width;
  sheet->height = height;
  auto pending = std::make_shared<Pending>();
  sheet->decoding = pending;
  // The sheet waits for this job before it goes, so the plain pointer stays good.
  Decoders().Post([into = sheet.get(), encoded = std::move(*bytes), pending] {
    LoadFailure failure;
    SDL_Surface* surface = DecodePng(encoded.data(), encoded.size(), &failure);
    if (surface == nullptr) ReportUnloadable(into->path, failure);
    if (surface != nullptr && surface->w == into->width && surface->h == into->height) {
      Analyse(surface, *into);
      BuildRowRuns(surface, *into);
      into->pixels = surface;
    } else if (surface != nullptr) {
      SDL_FreeSurface(surface);
    }
    pending->Finish();
  });
  return sheet;
}

// Waits for a picture still being decoded.
void Settle(Sheet& sheet) {
  if (!sheet.decoding) return;
  sheet.decoding->Wait();
  sheet.decoding.reset();
}

std::shared_ptr<Sheet> LoadSheet(const char* path) {
  if (S().renderer == nullptr || path == nullptr) return nullptr;
  if (S().screen != nullptr) return LoadSheetInBackground(path);
  SDL_Surface* surface = LoadSurface(path);
  if (surface == nullptr) return nullptr;
  auto sheet = std::make_shared<Sheet>();
  sheet->path = path;
  sheet->width = surface->w;
  sheet->height = surface->h;
  Analyse(surface, *sheet);
  if (sheet->fullyOpaque) {
    sheet->opaque = MakeOpaqueTexture(surface);
  } else {
    sheet->texture = SDL_CreateTextureFromSurface(S().renderer, surface);
    if (WorthOpaqueRuns(*sheet)) {
      sheet->opaque = MakeOpaqueTexture(surface);
    } else {
      for (VisibleBand& band : sheet->visible) {
        for (VisibleRun& run : band.runs) run.opaque = false;
      }
    }
  }
  SDL_FreeSurface(surface);
  if (sheet->texture == nullptr && sheet->opaque == nullptr) return nullptr;
  return sheet;
}

SDL_Texture* AlphaTexture(Sheet& sheet) {
  if (sheet.texture == nullptr && sheet.pixels != nullptr) {
    sheet.texture = SDL_CreateTextureFromSurface(S().renderer, sheet.pixels);
  }
  return sheet.texture;
}

SDL_Texture* OpaqueTexture(Sheet& sheet) {
  if (sheet.opaque != nullptr) return sheet.opaque;
  if (sheet.pixels != nullptr) {
    sheet.opaque = MakeOpaqueTexture(sheet.pixels);
    return sheet.opaque;
  }
  // Made again from the file: keeping every picture's pixels around would double memory.
  SDL_Surface* surface = LoadSurface(sheet.path);
  if (surface == nullptr) return sheet.texture;
  sheet.opaque = MakeOpaqueTexture(surface);
  SDL_FreeSurface(surface);
  return sheet.opaque != nullptr ? sheet.opaque : sheet.texture;
}

Uint8 Scale(int value, Uint8 by) { return static_cast<Uint8>(value * by / 255); }

// How SDL blends under the game's blend mode and value; plain is SDL's mode for the
// game's mode 0, which differs by what is drawn.
struct SdlBlend {
  SDL_BlendMode mode;
  Uint8 alpha;
};
SdlBlend CurrentSdlBlend(SDL_BlendMode plain) {
  const State& s = S();
  if (s.blendMode == 1) return {SDL_BLENDMODE_BLEND, static_cast<Uint8>(s.blendValue)};
  if (s.blendMode == 2) return {SDL_BLENDMODE_ADD, static_cast<Uint8>(s.blendValue)};
  return {plain, 255};
}

void ApplyDrawColour(unsigned colour) {
  State& s = S();
  const SdlBlend blend = CurrentSdlBlend(SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawBlendMode(s.renderer, blend.mode);
  SDL_SetRenderDrawColor(s.renderer, Scale((colour >> 16) & 0xFF, s.tintR), Scale((colour >> 8) & 0xFF, s.tintG),
                         Scale(colour & 0xFF, s.tintB), blend.alpha);
}

// Copies only the visible parts of src, the opaque ones without blending; the picture
// is the same as one copy of it.
int DrawVisible(Sheet& sheet, const SDL_Rect& src, float dx, float dy, bool mirror) {
  if (sheet.opaque != nullptr) ApplyTextureState(sheet.opaque, false);
  for (const VisibleBand& band : sheet.visible) {
    if (band.y1 <= src.y) continue;
    if (band.y0 >= src.y + src.h) break;
    const int y0 = std::max(band.y0, src.y), y1 = std::min(band.y1, src.y + src.h);
    for (const VisibleRun& run : band.runs) {
      const int x0 = std::max(run.x0, src.x), x1 = std::min(run.x1, src.x + src.w);
      if (x1 <= x0) continue;
      SDL_Texture* texture = run.opaque ? sheet.opaque : sheet.texture;
      const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
      const float px = mirror ? dx + float(src.x + src.w - x1) : dx + float(x0 - src.x);
      const SDL_FRect to{px, dy + float(y0 - src.y), float(part.w), float(part.h)};
      if (mirror) {
        SDL_RenderCopyExF(S().renderer, texture, &part, &to, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
      } else {
        SDL_RenderCopyF(S().renderer, texture, &part, &to);
      }
    }
  }
  return 0;
}

PixelBlend CurrentBlend(bool ownAlpha) {
  const State& s = S();
  PixelBlend blend;
  blend.ownAlpha = ownAlpha;
  blend.op = s.blendMode == 2 ? BlendOp::kAdd : (s.blendMode == 1 || ownAlpha ? BlendOp::kBlend : BlendOp::kCopy);
  blend.strength = static_cast<uint8_t>(s.blendMode == 0 ? 255 : s.blendValue);
  blend.tintR = s.tintR;
  blend.tintG = s.tintG;
  blend.tintB = s.tintB;
  return blend;
}

// The blend in force would show nothing.
bool FadedOut() { return S().blendMode != 0 && S().blendValue == 0; }

// Queues part of pixels at (dx, dy), blended by the backend itself into its screen,
// unless nothing of it would show. runs: the picture's sheet, whose clear stretches
// are then skipped and whose opaque ones are copied; null to blend every pixel.
void QueueCopy(SDL_Surface* pixels, std::shared_ptr<Sheet> runs, const SDL_Rect& part, int dx, int dy, bool mirror,
               bool ownAlpha) {
  const State& s = S();
  if (FadedOut()) return;
  if (dx >= s.screen->w || dy >= s.screen->h || dx + part.w <= 0 || dy + part.h <= 0) return;
  OwnDraw draw;
  draw.pixels = pixels;
  draw.sheet = std::move(runs);
  draw.part = part;
  draw.dx = dx;
  draw.dy = dy;
  draw.mirror = mirror;
  draw.blend = CurrentBlend(ownAlpha);
  // Opaque runs need no alpha of their own.
  draw.opaqueBlend = CurrentBlend(false);
  QueueOwnDraw(std::move(draw));
}

// Positions no screen could show (and that would not fit an int).
constexpr float kFar = 1.0e8f;

// An unscaled, unrotated copy, blended by the backend itself into its screen.
int DrawOwn(const std::shared_ptr<Sheet>& sheet, const SDL_Rect& src, float fx, float fy, bool mirror,
            bool ownAlpha) {
  if (!(std::fabs(fx) < kFar) || !(std::fabs(fy) < kFar)) return 0;
  // Without its own alpha every pixel counts, clear or not.
  QueueCopy(sheet->pixels, ownAlpha ? sheet : nullptr, src, static_cast<int>(fx), static_cast<int>(fy), mirror,
            ownAlpha);
  return 0;
}

// Scaled copies up to this size are blended by the backend too, from a copy of the
// part scaled once: a sprite or a sparkle drawn by SDL instead would make the whole
// frame's copies land before it, and those after it land onto the screen in a second
// pass. Larger ones are rare and stay with SDL, which scales and blends in one pass.
constexpr int kLargestOwnScaled = 512 * 512;
// Sizes of one sheet kept scaled; a zoom that grows frame by frame keeps making new ones.
constexpr size_t kScaledKept = 16;

// The part at w x h, sampled exactly as SDL's own scaled copies sample it; null when
// it cannot be made.
SDL_Surface* ScaledPart(Sheet& sheet, const SDL_Rect& part, int w, int h) {
  for (const Sheet::Scaled& copy : sheet.scaled) {
    if (copy.w == w && copy.h == h && SDL_RectEquals(&copy.part, &part)) return copy.pixels;
  }
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sheet.pixels->format->format);
  if (scaled == nullptr) return nullptr;
  SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(sheet.pixels, &blendMode);
  SDL_SetSurfaceBlendMode(sheet.pixels, SDL_BLENDMODE_NONE);
  SDL_Rect from = part, to{0, 0, w, h};
  const int failed = SDL_BlitScaled(sheet.pixels, &from, scaled, &to);
  SDL_SetSurfaceBlendMode(sheet.pixels, blendMode);
  if (failed != 0) {
    SDL_FreeSurface(scaled);
    return nullptr;
  }
  if (sheet.scaled.size() >= kScaledKept) {
    // A draw still waiting to land holds its own reference.
    SDL_FreeSurface(sheet.scaled.front().pixels);
    sheet.scaled.erase(sheet.scaled.begin());
  }
  sheet.scaled.push_back({part, w, h, scaled});
  return scaled;
}

// A scaled copy, unrotated and unmirrored, blended by the backend itself. The place and
// size are cut to whole pixels towards zero, as SDL's software renderer cuts them.
// False when SDL must draw it.
bool DrawOwnScaled(Sheet& sheet, const SDL_Rect& src, const SDL_FRect& dst, bool ownAlpha) {
  if (!(std::fabs(dst.x) < kFar) || !(std::fabs(dst.y) < kFar) || !(dst.w * dst.h <= float(kLargestOwnScaled))) {
    return false;
  }
  const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
  const SDL_Rect screen{0, 0, S().screen->w, S().screen->h};
  if (FadedOut() || !SDL_HasIntersection(&to, &screen)) return true;  // nothing would show (an empty size included)
  SDL_Surface* scaled = ScaledPart(sheet, src, to.w, to.h);
  if (scaled == nullptr) return false;
  QueueCopy(scaled, nullptr, SDL_Rect{0, 0, to.w, to.h}, to.x, to.y, false, ownAlpha);
  return true;
}

// A turned or mirrored copy of a picture with its own alpha, drawn by SDL clear of the
// screen and blended by the backend in its turn. False when SDL must draw it.
bool DrawTurned(Sheet& sheet, const SDL_Rect& src, const SDL_FRect& dst, double degrees, bool mirror) {
  const double cx = dst.x + dst.w / 2.0, cy = dst.y + dst.h / 2.0;
  if (!(std::fabs(cx) < kFar) || !(std::fabs(cy) < kFar) || !(std::fabs(dst.w) < kFar) ||
      !(std::fabs(dst.h) < kFar)) {
    return false;
  }
  SDL_Texture* texture = AlphaTexture(sheet);
  if (texture == nullptr) return false;
  // The rectangle turned about its centre, and a few pixels for SDL's rounding.
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
  const double c = std::fabs(std::cos(degrees * kRadiansPerDegree)), s = std::fabs(std::sin(degrees * kRadiansPerDegree));
  const double halfW = (dst.w * c + dst.h * s) / 2.0, halfH = (dst.w * s + dst.h * c) / 2.0;
  const SDL_Rect area{static_cast<int>(std::floor(cx - halfW)) - 3, static_cast<int>(std::floor(cy - halfH)) - 3,
                      static_cast<int>(std::ceil(2.0 * halfW)) + 7, static_cast<int>(std::ceil(2.0 * halfH)) + 7};
  return QueueScratchDraw(area, CurrentBlend(true), [&] {
    // The picture's pixels as they are: fade, tint and mode come with the blend.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    return SDL_RenderCopyExF(S().renderer, texture, &src, &dst, degrees, nullptr,
                             mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  });
}

int DrawRect(Image* image, int transparent, const SDL_Rect& src, SDL_FRect dst, double degrees, bool mirror) {
  if (image == nullptr || S().renderer == nullptr) return -1;
  Sheet& sheet = *image->sheet;
  Settle(sheet);
  if (S().screen != nullptr && sheet.pixels == nullptr) return -1;  // it would not decode
  const bool ownAlpha = transparent != 0 && !sheet.fullyOpaque;
  const bool unscaled = degrees == 0.0 && dst.w == float(src.w) && dst.h == float(src.h);
  // The backend blends into its own screen whatever SDL need not draw there itself.
  if (S().screen != nullptr && sheet.pixels != nullptr) {
    if (unscaled) return DrawOwn(image->sheet, src, std::floor(dst.x), std::floor(dst.y), mirror, ownAlpha);
    const bool turned = degrees != 0.0 || mirror;
    if (!turned && DrawOwnScaled(sheet, src, dst, ownAlpha)) return 0;
    if (turned && ownAlpha && DrawTurned(sheet, src, dst, degrees, mirror)) return 0;
  }
  FlushOwnDraws();
  SDL_Texture* texture = ownAlpha ? AlphaTexture(sheet) : OpaqueTexture(sheet);
  if (texture == nullptr) return -1;
  ApplyTextureState(texture, ownAlpha);
  if (unscaled) {
    // Whole pixels, so that the parts of a split copy line up exactly.
    dst.x = std::floor(dst.x);
    dst.y = std::floor(dst.y);
    if (ownAlpha && src.w * src.h >= 4 * kVisibleTile * kVisibleTile) {
      return DrawVisible(sheet, src, dst.x, dst.y, mirror);
    }
  }
  if (degrees == 0.0 && !mirror) return SDL_RenderCopyF(S().renderer, texture, &src, &dst);
  return SDL_RenderCopyExF(S().renderer, texture, &src, &dst, degrees, nullptr,
                           mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace

void BlendIntoScreen(SDL_Surface* pixels, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  State& s = S();
  if (s.blendMode != 0 && s.blendValue == 0) return;
  if (x >= s.screen->w || y >= s.screen->h || x + pixels->w <= 0 || y + pixels->h <= 0) return;
  OwnDraw draw;
  draw.pixels = pixels;
  draw.part = SDL_Rect{0, 0, pixels->w, pixels->h};
  draw.dx = x;
  draw.dy = y;
  draw.blend = CurrentBlend(true);
  draw.blend.tintR = Scale(r, s.tintR);
  draw.blend.tintG = Scale(g, s.tintG);
  draw.blend.tintB = Scale(b, s.tintB);
  QueueOwnDraw(std::move(draw));
}

void ApplyTextureState(SDL_Texture* texture, bool useOwnAlpha, Uint8 r, Uint8 g, Uint8 b) {
  const State& s = S();
  const SdlBlend blend = CurrentSdlBlend(useOwnAlpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(texture, blend.mode);
  SDL_SetTextureAlphaMod(texture, blend.alpha);
  SDL_SetTextureColorMod(texture, Scale(r, s.tintR), Scale(g, s.tintG), Scale(b, s.tintB));
}

void FreeImagesAndFonts() {
  DropTextCache(-1);
  S().handles.RemoveIf([](const Resource& r) { return !std::holds_alternative<Sound>(r); });
  S().defaultFont = -1;
}

int LiveImageHandles() { return CountHandles<Image>(); }

}  // namespace sdl_backend

using namespace sdl_backend;

int Gfx_LoadImage(const char* path, int) {
  std::shared_ptr<Sheet> sheet = LoadSheet(path);
  if (!sheet) return -1;
  const SDL_Rect whole{0, 0, sheet->width, sheet->height};
  return S().handles.Add(Image{std::move(sheet), whole});
}

int Gfx_LoadImageCells(const char* path, int count, int columns, int rows, int cellW, int cellH, int* handles,
                       int) {
  if (handles == nullptr || count <= 0) return -1;
  std::fill(handles, handles + count, -1);
  if (columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 || count > columns * rows) return -1;
  std::shared_ptr<Sheet> sheet = LoadSheet(path);
  if (!sheet || columns * cellW > sheet->width || rows * cellH > sheet->height) return -1;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect cell{(i % columns) * cellW, (i / columns) * cellH, cellW, cellH};
    handles[i] = S().handles.Add(Image{sheet, cell});
  }
  return 0;
}

int Gfx_Draw(int x, int y, int image, int transparent) {
  Image* i = Get<Image>(image);
  if (i == nullptr) return -1;
  const SDL_FRect dst{float(x), float(y), float(i->cell.w), float(i->cell.h)};
  return DrawRect(i, transparent, i->cell, dst, 0.0, false);
}

int Gfx_DrawMirrored(int x, int y, int image, int transparent) {
  Image* i = Get<Image>(image);
  if (i == nullptr) return -1;
  const SDL_FRect dst{float(x), float(y), float(i->cell.w), float(i->cell.h)};
  return DrawRect(i, transparent, i->cell, dst, 0.0, true);
}

int Gfx_DrawRotated(int cx, int cy, double scale, double angle, int image, int transparent, int mirror) {
  Image* i = Get<Image>(image);
  if (i == nullptr) return -1;
  const float w = static_cast<float>(i->cell.w * scale);
  const float h = static_cast<float>(i->cell.h * scale);
  // Software rotation works on a copy the size of the result; a runaway scale must
  // not ask for gigabytes.
  constexpr float kLargestRotated = 4096.0f * 4096.0f;
  if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(angle) ||
      (angle != 0.0 && std::fabs(w * h) > kLargestRotated)) {
    return 0;
  }
  const SDL_FRect dst{cx - w / 2.0f, cy - h / 2.0f, w, h};
  constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
  return DrawRect(i, transparent, i->cell, dst, angle * kDegreesPerRadian, mirror != 0);
}

int Gfx_DrawPart(int x, int y, int srcX, int srcY, int width, int height, int image, int transparent,
                 int mirror) {
  Image* i = Get<Image>(image);
  if (i == nullptr) return -1;
  // Clip the source to the cell; the part that remains keeps its place on screen.
  const int x0 = std::max(srcX, 0), x1 = std::min(srcX + width, i->cell.w);
  const int y0 = std::max(srcY, 0), y1 = std::min(srcY + height, i->cell.h);
  if (x1 <= x0 || y1 <= y0) return 0;
  const SDL_Rect src{i->cell.x + x0, i->cell.y + y0, x1 - x0, y1 - y0};
  const int dx = mirror != 0 ? (srcX + width) - x1 : x0 - srcX;
  const SDL_FRect dst{float(x + dx), float(y + (y0 - srcY)), float(src.w), float(src.h)};
  return DrawRect(i, transparent, src, dst, 0.0, mirror != 0);
}

int Gfx_DrawBox(int x1, int y1, int x2, int y2, unsigned colour, int filled) {
  if (S().renderer == nullptr) return -1;
  const SDL_Rect rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  if (rect.w == 0 || rect.h == 0) return 0;
  FlushOwnDraws();
  ApplyDrawColour(colour);
  return filled != 0 ? SDL_RenderFillRect(S().renderer, &rect) : SDL_RenderDrawRect(S().renderer, &rect);
}

int Gfx_DrawLineSmooth(float x1, float y1, float x2, float y2, unsigned colour, float thickness) {
  State& s = S();
  if (s.renderer == nullptr) return -1;
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Nothing to draw, or ends no screen could show (the rasteriser's fixed point would overflow).
  constexpr float kFar = 1.0e6f;
  if (!(length > 0.0f) || !std::isfinite(length) || !std::isfinite(thickness) || std::fabs(x1) > kFar ||
      std::fabs(y1) > kFar || std::fabs(x2) > kFar || std::fabs(y2) > kFar || thickness > kFar) {
    return 0;
  }
  // A solid core and a one-pixel ramp to transparent on each side: the smooth edge.
  const float nx = -dy / length, ny = dx / length;
  const float half = std::max(thickness, 1.0f) / 2.0f;
  // A core at least a pixel wide: thinner triangles would miss whole pixels.
  const float core = std::max(half - 0.5f, 0.5f), outer = core + 1.0f;
  // The edge ramp needs blending even in the game's mode 0.
  const SdlBlend blend = CurrentSdlBlend(SDL_BLENDMODE_BLEND);
  const SDL_Color solid{Scale((colour >> 16) & 0xFF, s.tintR), Scale((colour >> 8) & 0xFF, s.tintG),
                        Scale(colour & 0xFF, s.tintB), blend.alpha};
  SDL_Color clear = solid;
  clear.a = 0;
  const float across[4] = {-outer, -core, core, outer};
  SDL_Vertex v[8];
  for (int end = 0; end < 2; ++end) {
    const float px = end == 0 ? x1 : x2, py = end == 0 ? y1 : y2;
    for (int k = 0; k < 4; ++k) {
      v[end * 4 + k] = SDL_Vertex{{px + nx * across[k], py + ny * across[k]}, (k == 0 || k == 3) ? clear : solid,
                                  {0.0f, 0.0f}};
    }
  }
  const int indices[18] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};
  if (s.screen != nullptr) {
    float left = v[0].position.x, right = left, top = v[0].position.y, bottom = top;
    for (const SDL_Vertex& corner : v) {
      left = std::min(left, corner.position.x);
      right = std::max(right, corner.position.x);
      top = std::min(top, corner.position.y);
      bottom = std::max(bottom, corner.position.y);
    }
    const SDL_Rect area{static_cast<int>(std::floor(left)) - 2, static_cast<int>(std::floor(top)) - 2,
                        static_cast<int>(std::ceil(right - left)) + 5, static_cast<int>(std::ceil(bottom - top)) + 5};
    // The vertices carry the colour, the tint and the fade; the pixels their alpha.
    PixelBlend mix;
    mix.op = blend.mode == SDL_BLENDMODE_ADD ? BlendOp::kAdd : BlendOp::kBlend;
    mix.ownAlpha = true;
    if (QueueScratchDraw(area, mix, [&] { return SDL_RenderGeometry(s.renderer, nullptr, v, 8, indices, 18); })) {
      return 0;
    }
  }
  FlushOwnDraws();
  SDL_SetRenderDrawBlendMode(s.renderer, blend.mode);
  return SDL_RenderGeometry(s.renderer, nullptr, v, 8, indices, 18);
}

int Gfx_ImageSize(int image, int* width, int* height) {
  const Image* i = Get<Image>(image);
  if (i == nullptr) return -1;
  if (width != nullptr) *width = i->cell.w;
  if (height != nullptr) *height = i->cell.h;
  return 0;
}

int Gfx_SetBlend(int mode, int value) {
  S().blendMode = (mode >= 0 && mode <= 2) ? mode : 0;
  S().blendValue = std::clamp(value, 0, 255);
  return 0;
}

int Gfx_SetTint(int r, int g, int b) {
  S().tintR = static_cast<Uint8>(std::clamp(r, 0, 255));
  S().tintG = static_cast<Uint8>(std::clamp(g, 0, 255));
  S().tintB = static_cast<Uint8>(std::clamp(b, 0, 255));
  return 0;
}

unsigned Gfx_Color(int r, int g, int b) {
  return (static_cast<unsigned>(r & 0xFF) << 16) | (static_cast<unsigned>(g & 0xFF) << 8) |
         static_cast<unsigned>(b & 0xFF);
}

int Gfx_SetTarget(int target) {
  if (target != GFX_SCREEN_BACK || S().renderer == nullptr) return -1;
  BindBackBuffer();
  return 0;
}

int Gfx_FreeImage(int handle, int) {
  Resource* r = S().handles.Find(handle);
  if (r == nullptr) return -1;
  if (const Sound* sound = std::get_if<Sound>(r)) HaltOwnChannel(handle, *sound);
  if (std::holds_alternative<Font>(*r)) DropTextCache(handle);
  if (handle == S().defaultFont) S().defaultFont = -1;
  S().handles.Remove(handle);
  return 0;
}

int Gfx_FreeAllImages(int) {
  S().handles.RemoveIf([](const Resource& r) { return std::holds_alternative<Image>(r); });
  return 0;
}
