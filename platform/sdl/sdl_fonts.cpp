// Fonts by face name, anti-aliased and outlined text, and the cache that keeps each
// drawn string's texture so a string shown every frame is rasterised once.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

#include "app/platform.h"
#include "platform/common/asset_files.h"
#include "platform/sdl/sdl_state.h"

namespace sdl_backend {

FontFile::~FontFile() {
  if (mapping != nullptr) munmap(mapping, size);
}

FontData::~FontData() {
  if (TTF_WasInit() == 0) return;
  if (fill != nullptr) TTF_CloseFont(fill);
  if (edge != nullptr) TTF_CloseFont(edge);
}

namespace {

constexpr int kDefaultSize = 16;
constexpr int kDefaultEdge = 1;
constexpr int kBoldThickness = 7;
// The game's layouts place a size-n font's baseline about 0.86 n below the text's y,
// as with the M+ 1c faces they were made for. Today's M+ files carry a tall ascent for
// accents, which would push every text a third of its size too low.
constexpr float kBaselineRatio = 0.86f;
// Entries not drawn for this many frames give their textures back.
constexpr uint64_t kTextKeepFrames = 120;
constexpr size_t kTextCacheLimit = 4096;

// Where the data folder's copy of a face is missing or will not open, the system's
// own package serves: the same M+ and Liberation fonts the data folder is made from.
const char* SystemFontFile(const std::string& face) {
  static const std::map<std::string, const char*> kSystemFiles = {
      {"mplus-1c-black", "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf"},
      {"mplus-1c-medium", "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf"},
      {"arial", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
      {"arial-bold", "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
  };
  auto it = kSystemFiles.find(face);
  return it != kSystemFiles.end() ? it->second : nullptr;
}

std::shared_ptr<FontFile> MapFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  void* mapping = MAP_FAILED;
  if (fstat(fd, &info) == 0 && info.st_size > 0) {
    mapping = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  }
  close(fd);
  if (mapping == MAP_FAILED) return nullptr;
  auto file = std::make_shared<FontFile>();
  file->mapping = mapping;
  file->data = static_cast<const uint8_t*>(mapping);
  file->size = static_cast<size_t>(info.st_size);
  return file;
}

// The file as a font; null when it is missing or FreeType cannot open it.
std::shared_ptr<FontFile> ReadFontFile(const std::string& path) {
  std::shared_ptr<FontFile> file;
  if (auto loose = asset_files::ResolveLoose(path)) {
    file = MapFile(*loose);
  } else if (auto bytes = asset_files::Read(path)) {
    file = std::make_shared<FontFile>();
    file->copy = std::move(*bytes);
    file->data = file->copy.data();
    file->size = file->copy.size();
  }
  return file && OpensAsFont(*file) ? file : nullptr;
}

std::shared_ptr<FontFile> ReadSystemFont(const std::string& face) {
  const char* path = SystemFontFile(face);
  if (path == nullptr) return nullptr;
  auto file = MapFile(path);
  return file && OpensAsFont(*file) ? file : nullptr;
}

// "Arial" is served by Liberation Sans, which has the same metrics.
std::shared_ptr<FontFile> ArialBytes(bool bold) {
  const std::string key = bold ? "arial-bold" : "arial";
  auto& known = S().registeredFonts;
  if (auto it = known.find(key); it != known.end()) return it->second;
  const char* name = bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
  auto file = ReadFontFile(std::string("Font/") + name);
  if (!file) file = ReadSystemFont(key);
  if (!file) return nullptr;
  known[key] = file;
  return file;
}

std::shared_ptr<FontFile> FontBytes(const char* face, int thickness) {
  const std::string name = NormaliseFace(face != nullptr ? face : "");
  if (name == "arial") return ArialBytes(thickness >= kBoldThickness);
  auto& known = S().registeredFonts;
  if (auto it = known.find(name); it != known.end()) return it->second;
  // An unknown face still gets readable text, as on the original platform.
  if (auto it = known.find(S().firstRegisteredFace); it != known.end()) return it->second;
  return ArialBytes(false);
}

void RegisterFace(const std::string& face, std::shared_ptr<FontFile> file) {
  S().registeredFonts[face] = std::move(file);
  if (S().firstRegisteredFace.empty()) S().firstRegisteredFace = face;
}

TTF_Font* OpenSized(const std::shared_ptr<FontFile>& file, int size) {
  SDL_RWops* rw = SDL_RWFromConstMem(file->data, static_cast<int>(file->size));
  return rw != nullptr ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

std::string CacheKey(int font, const char* text) {
  std::string key = std::to_string(font);
  key += '\x1f';
  key += text;
  return key;
}

// The M+ faces of this machine have no full-width Latin letters (U+FF01..U+FF5E, as
// in "ＢＧＭ"); where the face lacks one, its ASCII twin is drawn instead of a box.
std::string HalfWidthWhereMissing(TTF_Font* font, const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0';) {
    const auto b0 = static_cast<unsigned char>(p[0]);
    if (b0 == 0xEF && p[1] != '\0' && p[2] != '\0') {
      const auto b1 = static_cast<unsigned char>(p[1]);
      const auto b2 = static_cast<unsigned char>(p[2]);
      const Uint32 cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
      if (cp >= 0xFF01 && cp <= 0xFF5E && TTF_GlyphIsProvided32(font, cp) == 0) {
        out += static_cast<char>(cp - 0xFEE0);
        p += 3;
        continue;
      }
    }
    out += *p++;
  }
  return out;
}

SDL_Surface* RenderWhitePixels(TTF_Font* font, const char* text) {
  const std::string drawn = HalfWidthWhereMissing(font, text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, drawn.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return argb;
}

SDL_Texture* RenderWhite(TTF_Font* font, const char* text, int* width, int* height) {
  SDL_Surface* surface = RenderWhitePixels(font, text);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(S().renderer, surface);
  if (width != nullptr) *width = surface->w;
  if (height != nullptr) *height = surface->h;
  SDL_FreeSurface(surface);
  return texture;
}

void DestroyCached(CachedText& t) {
  if (t.fillPixels != nullptr) SDL_FreeSurface(t.fillPixels);
  if (t.edgePixels != nullptr) SDL_FreeSurface(t.edgePixels);
  if (S().renderer == nullptr) return;
  if (t.fill != nullptr) SDL_DestroyTexture(t.fill);
  if (t.edge != nullptr) SDL_DestroyTexture(t.edge);
}

// White textures, coloured at draw time, so one entry serves every colour and tint.
CachedText* Lookup(int handle, const FontData& font, const char* text) {
  State& s = S();
  const std::string key = CacheKey(handle, text);
  auto it = s.textCache.find(key);
  if (it == s.textCache.end()) {
    if (s.textCache.size() >= kTextCacheLimit) DropTextCache(-1);
    CachedText entry;
    entry.font = handle;
    if (s.screen != nullptr) {
      // Blended by the backend itself: no texture needed.
      entry.fillPixels = RenderWhitePixels(font.fill, text);
      if (entry.fillPixels == nullptr) return nullptr;
      entry.width = entry.fillPixels->w;
      entry.height = entry.fillPixels->h;
      if (font.edge != nullptr) entry.edgePixels = RenderWhitePixels(font.edge, text);
    } else {
      entry.fill = RenderWhite(font.fill, text, &entry.width, &entry.height);
      if (entry.fill == nullptr) return nullptr;
      if (font.edge != nullptr) entry.edge = RenderWhite(font.edge, text, nullptr, nullptr);
    }
    ++s.textRenders;
    it = s.textCache.emplace(key, entry).first;
  }
  it->second.lastUsedFrame = s.frame;
  return &it->second;
}

int DrawText(int x, int y, const char* text, unsigned colour, int handle, unsigned edgeColour) {
  const Font* font = Get<Font>(handle);
  if (font == nullptr || S().renderer == nullptr || text == nullptr) return -1;
  if (*text == '\0') return 0;
  CachedText* t = Lookup(handle, *font->data, text);
  if (t == nullptr) return -1;
  y -= font->data->lift;
  const auto r = [](unsigned c) { return static_cast<Uint8>((c >> 16) & 0xFF); };
  const auto g = [](unsigned c) { return static_cast<Uint8>((c >> 8) & 0xFF); };
  const auto b = [](unsigned c) { return static_cast<Uint8>(c & 0xFF); };
  if (t->fillPixels != nullptr) {
    if (t->edgePixels != nullptr) {
      const int e = font->data->edgeSize;
      BlendIntoScreen(t->edgePixels, x - e, y - e, r(edgeColour), g(edgeColour), b(edgeColour));
    }
    BlendIntoScreen(t->fillPixels, x, y, r(colour), g(colour), b(colour));
    return 0;
  }
  if (t->edge != nullptr) {
    // The outlined copy is larger by the edge on every side.
    const int e = font->data->edgeSize;
    int w = 0, h = 0;
    SDL_QueryTexture(t->edge, nullptr, nullptr, &w, &h);
    ApplyTextureState(t->edge, true, r(edgeColour), g(edgeColour), b(edgeColour));
    const SDL_Rect dst{x - e, y - e, w, h};
    SDL_RenderCopy(S().renderer, t->edge, nullptr, &dst);
  }
  ApplyTextureState(t->fill, true, r(colour), g(colour), b(colour));
  const SDL_Rect dst{x, y, t->width, t->height};
  SDL_RenderCopy(S().renderer, t->fill, nullptr, &dst);
  return 0;
}

int DefaultFont() {
  if (Get<Font>(S().defaultFont) == nullptr) {
    const std::string face = S().firstRegisteredFace.empty() ? "Arial" : S().firstRegisteredFace;
    S().defaultFont = Font_Create(face.c_str(), kDefaultSize, 6, 2);
  }
  return S().defaultFont;
}

}  // namespace

bool OpensAsFont(const FontFile& file) {
  if (file.size == 0 || file.size > INT32_MAX || (TTF_WasInit() == 0 && TTF_Init() != 0)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(file.data, static_cast<int>(file.size));
  TTF_Font* probe = rw != nullptr ? TTF_OpenFontRW(rw, 1, 16) : nullptr;
  if (probe == nullptr) return false;
  TTF_CloseFont(probe);
  return true;
}

void DropTextCache(int font) {
  auto& cache = S().textCache;
  for (auto it = cache.begin(); it != cache.end();) {
    if (font == -1 || it->second.font == font) {
      DestroyCached(it->second);
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
}

void ExpireTextCache() {
  State& s = S();
  if (s.frame % 60 != 0) return;
  for (auto it = s.textCache.begin(); it != s.textCache.end();) {
    if (it->second.lastUsedFrame + kTextKeepFrames < s.frame) {
      DestroyCached(it->second);
      it = s.textCache.erase(it);
    } else {
      ++it;
    }
  }
}

int LiveFontHandles() { return CountHandles<Font>(); }
int CachedTextCount() { return static_cast<int>(S().textCache.size()); }
int TextRenderCount() { return S().textRenders; }

}  // namespace sdl_backend

using namespace sdl_backend;

int Sys_RegisterFontFile(const char* path) {
  if (path == nullptr) return 0;
  const std::string face = NormaliseFace(std::filesystem::path(path).stem().string());
  // Only a file that really opens as a font counts as registered.
  if (auto file = ReadFontFile(path)) {
    RegisterFace(face, std::move(file));
    return 1;
  }
  // The failure is still reported, but the game's texts keep their face.
  if (auto system = ReadSystemFont(face)) RegisterFace(face, std::move(system));
  return 0;
}

int Font_Create(const char* face, int size, int thickness, int type, int, int edgeSize, int italic, int) {
  if (TTF_WasInit() == 0) return -1;
  auto bytes = FontBytes(face, thickness);
  if (!bytes) return -1;
  const int px = size > 0 ? size : kDefaultSize;
  auto data = std::make_shared<FontData>();
  data->fileBytes = bytes;
  data->fill = OpenSized(bytes, px);
  if (data->fill == nullptr) return -1;
  data->lift = std::max(0, TTF_FontAscent(data->fill) - static_cast<int>(px * kBaselineRatio + 0.5f));
  if (italic != 0) TTF_SetFontStyle(data->fill, TTF_STYLE_ITALIC);
  // Odd types carry an edge (1, 3 and the finer anti-aliased variants 0x13, 0x23).
  if ((type & 1) != 0) {
    data->edgeSize = edgeSize > 0 ? edgeSize : kDefaultEdge;
    data->edge = OpenSized(bytes, px);
    if (data->edge == nullptr) return -1;
    if (italic != 0) TTF_SetFontStyle(data->edge, TTF_STYLE_ITALIC);
    TTF_SetFontOutline(data->edge, data->edgeSize);
  }
  return S().handles.Add(Font{std::move(data)});
}

int Font_Draw(int x, int y, const char* text, unsigned colour, int font, unsigned edgeColour, int) {
  return DrawText(x, y, text, colour, font, edgeColour);
}

int Font_DrawFormat(int x, int y, unsigned colour, int font, const char* format, ...) {
  if (format == nullptr) return -1;
  char small[256];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int needed = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (needed < 0) {
    va_end(again);
    return -1;
  }
  if (static_cast<size_t>(needed) < sizeof small) {
    va_end(again);
    return DrawText(x, y, small, colour, font, 0);
  }
  std::string big(static_cast<size_t>(needed) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, again);
  va_end(again);
  big.resize(static_cast<size_t>(needed));
  return DrawText(x, y, big.c_str(), colour, font, 0);
}

int Font_DrawDefault(int x, int y, const char* text, unsigned colour, unsigned edgeColour) {
  return DrawText(x, y, text, colour, DefaultFont(), edgeColour);
}

int Font_Width(const char* text, int handle) {
  const Font* font = Get<Font>(handle);
  if (font == nullptr || text == nullptr || *text == '\0') return 0;
  // Measured, not rendered: asking leaves the text cache as it was.
  int width = 0;
  int height = 0;
  const std::string drawn = HalfWidthWhereMissing(font->data->fill, text);
  return TTF_SizeUTF8(font->data->fill, drawn.c_str(), &width, &height) == 0 ? width : 0;
}

int Font_Free(int font) {
  if (Get<Font>(font) == nullptr) return -1;
  DropTextCache(font);
  if (font == S().defaultFont) S().defaultFont = -1;
  S().handles.Remove(font);
  return 0;
}

int Font_FreeAll() {
  DropTextCache(-1);
  S().handles.RemoveIf([](const Resource& r) { return std::holds_alternative<Font>(r); });
  S().defaultFont = -1;
  return 0;
}
