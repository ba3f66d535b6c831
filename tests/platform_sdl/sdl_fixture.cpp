/*
 * SdlTest gives each test a fresh temporary working folder and an SDL backend on dummy video and
 * audio drivers. SetUp must run before the Write helpers, since they write to relative paths
 * inside that folder. Grab copies the back buffer into `pixels`, and At, LitPixels and
 * ExpectPixels read only that copy, so they see the frame as of the last Grab. The free helpers
 * compare colours, push and read keys, and build reference frames. DrawnBySdlAlone renders a
 * picture with SDL's own software renderer on a 1280 by 720 surface, the same size SetUp asks for.
 */
#include "tests/platform_sdl/sdl_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>

#include "app/platform.h"
#include "platform/common/asset_files.h"

// setenv's last argument 0 keeps any driver already set in the environment.
void SdlTest::SetUp() {
  // Runs without a display or sound device wherever the binary is started.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  previousDir = std::filesystem::current_path();
  std::random_device seed;
  // Two random numbers in the folder name keep concurrent runs from sharing a folder.
  dir = std::filesystem::temp_directory_path() / ("tiva-sdl-" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(dir);
  // Asset paths used by the tests are relative, so they now resolve inside the fresh folder.
  std::filesystem::current_path(dir);
  // Drops anything cached by an earlier test, whose files lived in a folder now deleted.
  asset_files::ResetCaches();
  asset_files::SetUseArchives(false);
  // A seed left at 0 is replaced by 1 before the backend is configured.
  if (options.seed == 0) options.seed = 1;
  sdl_backend::Configure(options);
  Sys_SetScreenMode(1280, 720, 16, 60);
  Sys_SetWindowed(1);
  ASSERT_EQ(Sys_Init(), 0);
  // Draws go to the back buffer, which is what Grab reads.
  ASSERT_EQ(Gfx_SetTarget(GFX_SCREEN_BACK), 0);
  Sys_ClearScreen();
}

// Blend and tint are put back to plain so the next test does not inherit a fade or a colour.
void SdlTest::TearDown() {
  Gfx_SetBlend(0, 0);
  Gfx_SetTint(255, 255, 255);
  Sys_End();
  asset_files::ResetCaches();
  std::filesystem::current_path(previousDir);
  // remove_all takes an error_code so a failed cleanup does not throw out of TearDown.
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

void SdlTest::WritePng(const std::string& path, int w, int h, const std::vector<uint32_t>& argb) {
  const std::filesystem::path p(path);
  if (!p.parent_path().empty()) std::filesystem::create_directories(p.parent_path());
  std::vector<uint32_t> copy = argb;
  // The surface borrows `copy`'s memory, with 4 bytes per pixel. The copy gives it a non-const
  // buffer that outlives the save.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

void SdlTest::WriteSolidPng(const std::string& path, int w, int h, uint32_t argb) {
  WritePng(path, w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, argb));
}

void SdlTest::WriteBytes(const std::string& path, const std::string& bytes) {
  const std::filesystem::path p(path);
  if (!p.parent_path().empty()) std::filesystem::create_directories(p.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Copies two system font files into Font/ under the names the tests register. It returns false
// when either copy fails or either file does not register with a positive result.
bool SdlTest::InstallMplus() {
  const std::filesystem::path mplus = "/usr/share/fonts/opentype/mplus/";
  std::error_code ec;
  std::filesystem::create_directories("Font");
  std::filesystem::copy_file(mplus / "Mplus1-Black.otf", "Font/mplus-1c-black.ttf", ec);
  if (ec) return false;
  std::filesystem::copy_file(mplus / "Mplus1-Medium.otf", "Font/mplus-1c-medium.ttf", ec);
  return !ec && Sys_RegisterFontFile("Font/mplus-1c-black.ttf") > 0 &&
         Sys_RegisterFontFile("Font/mplus-1c-medium.ttf") > 0;
}

void SdlTest::WriteWav(const std::string& path, int lengthMs) {
  constexpr int kRate = 22050;
  // Mono 16-bit samples at 22050 Hz. For example, 100 ms gives 2205 samples and 4410 data bytes.
  const int samples = kRate * lengthMs / 1000;
  std::string data;
  for (int i = 0; i < samples; ++i) {
    const auto v = static_cast<int16_t>(2000 * std::sin(i * 0.05));
    data += static_cast<char>(v & 0xFF);
    data += static_cast<char>((v >> 8) & 0xFF);
  }
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // The header has a RIFF size of 36 plus the data size, then a 16-byte fmt chunk: format 1, one
  // channel, the rate, rate * 2 bytes per second, 2-byte blocks and 16 bits. All numbers are
  // little-endian via `le`.
  std::string wav = "RIFF" + le(36 + data.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
                    le(kRate, 4) + le(kRate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(data.size(), 4) + data;
  WriteBytes(path, wav);
}

void SdlTest::WriteOgg(const std::string& path, int lengthMs, int rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.3f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::string out;
  ogg_page page;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  // The three Vorbis headers are flushed into pages of their own before any audio packet.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  auto take = [&out](const ogg_page& p) {
    out.append(reinterpret_cast<const char*>(p.header), p.header_len);
    out.append(reinterpret_cast<const char*>(p.body), p.body_len);
  };
  while (ogg_stream_flush(&stream, &page) != 0) take(page);
  // Computed in 64 bits: 48000 Hz times 60000 ms is 2.88e9, beyond an int.
  const auto samples = static_cast<int>(int64_t{rate} * lengthMs / 1000);
  ogg_packet packet;
  // Drains every finished block into packets and every full page into `out`. It is called after
  // each write so nothing piles up.
  auto encode = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) take(page);
      }
    }
  };
  // A second at a time, so that long sounds need no buffer of their whole length.
  for (int from = 0; from < samples; from += rate) {
    const int count = std::min(rate, samples - from);
    float** buffer = vorbis_analysis_buffer(&dsp, count);
    for (int i = 0; i < count; ++i) buffer[0][i] = 0.2f * std::sin(static_cast<float>(from + i) * 0.05f);
    vorbis_analysis_wrote(&dsp, count);
    encode();
  }
  // Writing 0 samples marks the end of the stream, so the final blocks come out in the encode call
  // that follows.
  vorbis_analysis_wrote(&dsp, 0);
  encode();
  while (ogg_stream_flush(&stream, &page) != 0) take(page);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  WriteBytes(path, out);
}

void SdlTest::Grab() { pixels = sdl_backend::ReadBackBuffer(&width, &height); }

// Row-major lookup into the last grab. `.at` throws for a point outside it, and alpha is dropped.
Rgb SdlTest::At(int x, int y) const {
  const uint32_t p = pixels.at(static_cast<size_t>(y) * width + x);
  return Rgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

// The rectangle is half-open, covering x0 to x1 - 1 and y0 to y1 - 1. A pixel counts when its
// colour, ignoring alpha, is not black.
int SdlTest::LitPixels(int x0, int y0, int x1, int y1) const {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += (pixels.at(static_cast<size_t>(y) * width + x) & 0xFFFFFF) != 0 ? 1 : 0;
  }
  return n;
}

void SdlTest::ExpectPixels(std::initializer_list<PixelProbe> probes, int tolerance) const {
  for (const PixelProbe& probe : probes) {
    SCOPED_TRACE(::testing::Message() << "pixel (" << probe.x << ", " << probe.y << ")");
    ExpectNear(At(probe.x, probe.y), probe.expected, tolerance);
  }
}

void ExpectNear(const Rgb& actual, const Rgb& expected, int tolerance) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << "red";
  EXPECT_NEAR(actual.g, expected.g, tolerance) << "green";
  EXPECT_NEAR(actual.b, expected.b, tolerance) << "blue";
}

void PushKey(Uint32 type, SDL_Scancode code, int repeat) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  // A nonzero repeat marks the event as a key held down and repeating.
  e.key.repeat = static_cast<Uint8>(repeat);
  e.key.keysym.scancode = code;
  SDL_PushEvent(&e);
}

std::set<int> DownKeys() {
  char keys[256];
  Sys_ReadKeys(keys);
  std::set<int> down;
  for (int k = 0; k < 256; ++k) {
    if (keys[k] != 0) down.insert(k);
  }
  return down;
}

std::vector<uint32_t> DrawnBySdlAlone(const std::vector<uint32_t>& picture, int w, int h,
                                      const std::function<void(SDL_Renderer*, SDL_Texture*)>& draw,
                                      const std::vector<uint32_t>* backdrop) {
  // With no backdrop the screen starts as 1280 * 720 zeroed pixels, which is black.
  std::vector<uint32_t> pixels = picture, back = backdrop != nullptr ? *backdrop : std::vector<uint32_t>(1280 * 720);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* backSurface =
      SDL_CreateRGBSurfaceWithFormatFrom(back.data(), 1280, 720, 32, 1280 * 4, SDL_PIXELFORMAT_ARGB8888);
  // With blending off, the backdrop's pixels are copied as they are rather than mixed with the
  // empty screen.
  SDL_SetSurfaceBlendMode(backSurface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(backSurface, nullptr, screen, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
  draw(renderer, texture);
  // Makes sure the queued draw has been carried out on the surface before it is read back.
  SDL_RenderFlush(renderer);
  std::vector<uint32_t> out(1280 * 720);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), 1280 * 4);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(source);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(backSurface);
  SDL_FreeSurface(screen);
  return out;
}
