/*
 * Renders UTF-8 text onto a Canvas through SDL_ttf. Fonts open lazily and are cached by (weight,
 * size, outline) in one map guarded by one mutex. Each string is rendered in white, and only its
 * alpha coverage is blended into the canvas in the requested colour. An outlined call renders the
 * text again with an outlined font and lays that rim down first, under the body. OpenFonts starts
 * SDL_ttf if needed and opens both faces at size 20; CloseFonts frees every cached font and shuts
 * SDL_ttf down.
 */
#include "tools/assetgen/text.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <mutex>
#include <tuple>

namespace assetpack {
namespace {

constexpr const char* kBlack = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";
constexpr const char* kMedium = "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf";

std::mutex fontMutex;  // FreeType's library object is shared by every font
// A failed open is cached as nullptr too, so a missing font file is not retried on later calls
// with the same key.
std::map<std::tuple<int, int, int>, TTF_Font*> fonts;

// The caller must hold fontMutex, because this function reads and writes the cache without
// locking; OpenFonts and Text both lock before calling it.
TTF_Font* Font(Weight weight, int size, int outline) {
  auto key = std::make_tuple(int(weight), size, outline);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(weight == Weight::Black ? kBlack : kMedium, size);
  // An outlined face is its own cache entry, so the outline-0 face used for the text body is never
  // changed by this call.
  if (f != nullptr && outline > 0) TTF_SetFontOutline(f, outline);
  fonts[key] = f;
  return f;
}

// Only the surface's alpha is used, as the weight a/255 for blending `colour`; a pixel with a =
// 128 blends at about 0.50. Rows are stepped by pitch, which can be wider than w * 4.
void Composite(Canvas& c, SDL_Surface* s, int x, int y, const Rgba& colour) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  if (rgba == nullptr) return;
  const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
  for (int sy = 0; sy < rgba->h; ++sy)
    for (int sx = 0; sx < rgba->w; ++sx) {
      const uint8_t a = bytes[sy * rgba->pitch + sx * 4 + 3];
      if (a != 0) c.Blend(x + sx, y + sy, colour, a / 255.f);
    }
  SDL_FreeSurface(rgba);
}

}  // namespace

bool OpenFonts() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
  std::lock_guard<std::mutex> lock(fontMutex);
  return Font(Weight::Black, 20, 0) != nullptr && Font(Weight::Medium, 20, 0) != nullptr;
}

// No lock is taken here, so this must not run while another thread is inside Text.
void CloseFonts() {
  for (auto& [key, f] : fonts)
    if (f != nullptr) TTF_CloseFont(f);
  fonts.clear();
  TTF_Quit();
}

void Text(Canvas& c, float x, float y, const std::string& text, int size, const Rgba& colour, Anchor anchor,
          Weight weight, int outline, const Rgba& edge) {
  std::lock_guard<std::mutex> lock(fontMutex);
  TTF_Font* fill = Font(weight, size, 0);
  if (fill == nullptr || text.empty()) return;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* body = TTF_RenderUTF8_Blended(fill, text.c_str(), white);
  if (body == nullptr) return;
  // Coordinates are truncated toward zero. With Centre, a 101×30 body at (200, 100) gets left 150
  // (200 - 50) and top 85 (100 - 15).
  int left = int(x), top = int(y);
  if (anchor == Anchor::Centre) left = int(x) - body->w / 2, top = int(y) - body->h / 2;
  if (outline > 0) {
    if (TTF_Font* edged = Font(weight, size, outline)) {
      if (SDL_Surface* rim = TTF_RenderUTF8_Blended(edged, text.c_str(), white)) {
        // The rim is shifted up and left by the outline width to line up with the body, and it is
        // drawn before the body so the body covers it.
        Composite(c, rim, left - outline, top - outline, edge);
        SDL_FreeSurface(rim);
      }
    }
  }
  Composite(c, body, left, top, colour);
  SDL_FreeSurface(body);
}

}  // namespace assetpack
