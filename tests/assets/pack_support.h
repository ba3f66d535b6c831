// Reading the generated pack in tests: its folder, its pictures as RGBA and its sounds as samples.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/catalogue.h"

namespace packtest {

inline std::filesystem::path PackDir() {
  const char* dir = std::getenv("TIVA_ASSET_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path();
}

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline const assetpack::Entry* Find(std::string_view path) {
  for (const assetpack::Entry& e : assetpack::kCatalogue)
    if (e.path == path) return &e;
  return nullptr;
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // straight alpha, row by row
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
  int Alpha(int x, int y) const { return At(x, y)[3]; }
};

// The picture decoded by SDL_image, as the game's backend would; nothing when it does not load.
inline std::optional<Picture> LoadPicture(const std::filesystem::path& p) {
  SDL_Surface* raw = IMG_Load(p.string().c_str());
  if (raw == nullptr) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(raw);
  if (s == nullptr) return std::nullopt;
  Picture pic;
  pic.w = s->w, pic.h = s->h;
  pic.rgba.resize(size_t(s->w) * s->h * 4);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&pic.rgba[size_t(y) * s->w * 4], static_cast<uint8_t*>(s->pixels) + y * s->pitch, size_t(s->w) * 4);
  SDL_FreeSurface(s);
  return pic;
}

struct Sound {
  int rate = 0, channels = 0;
  std::vector<int16_t> samples;
  double Seconds() const { return rate > 0 ? double(samples.size()) / channels / rate : 0; }
};

// The whole stream decoded by libvorbisfile; nothing when it is not Ogg Vorbis.
inline std::optional<Sound> DecodeOgg(const std::filesystem::path& p) {
  OggVorbis_File vf;
  if (ov_fopen(p.string().c_str(), &vf) != 0) return std::nullopt;
  Sound s;
  vorbis_info* info = ov_info(&vf, -1);
  s.rate = int(info->rate), s.channels = info->channels;
  char buffer[8192];
  int section = 0;
  for (long n; (n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
    if (n < 0) break;
    const auto* pcm = reinterpret_cast<const int16_t*>(buffer);
    s.samples.insert(s.samples.end(), pcm, pcm + n / 2);
  }
  ov_clear(&vf);
  return s;
}

}  // namespace packtest
