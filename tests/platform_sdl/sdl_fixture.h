// A fresh SDL backend per test (dummy video and audio, 1280 x 720 window), run
// inside an empty temporary folder, with helpers to make small pictures and sounds
// and to read back what was drawn.
#pragma once

#include <SDL_events.h>
#include <SDL_render.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"

struct Rgb {
  int r, g, b;
};

struct PixelProbe {
  int x, y;
  Rgb expected;
};

class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Override before SetUp runs Sys_Init (call from a derived SetUp).
  sdl_backend::Options options;

  // Writes a PNG of w x h ARGB pixels (row by row) under the test folder.
  static void WritePng(const std::string& path, int w, int h, const std::vector<uint32_t>& argb);
  static void WriteSolidPng(const std::string& path, int w, int h, uint32_t argb);
  // A mono 16-bit WAV of the given length filled with a quiet tone.
  static void WriteWav(const std::string& path, int lengthMs);
  // The same tone as Ogg Vorbis, as the game's sounds come (mono, 22050 Hz unless told).
  static void WriteOgg(const std::string& path, int lengthMs, int rate = 22050);
  static void WriteBytes(const std::string& path, const std::string& bytes);
  // The data folder's two registered faces, as the game ships them (false without the
  // fonts-mplus package).
  static bool InstallMplus();

  // The back buffer as drawn so far in this frame.
  void Grab();
  Rgb At(int x, int y) const;
  // Pixels in the rectangle that differ from black.
  int LitPixels(int x0, int y0, int x1, int y1) const;
  // Each listed pixel of the grabbed picture against its colour; a failure names the pixel.
  void ExpectPixels(std::initializer_list<PixelProbe> probes, int tolerance = 3) const;

  std::filesystem::path dir;
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;

 private:
  std::filesystem::path previousDir;
};

void ExpectNear(const Rgb& actual, const Rgb& expected, int tolerance = 3);

// A key event as the window system would send it.
void PushKey(Uint32 type, SDL_Scancode code, int repeat = 0);
// The keys Sys_ReadKeys reports down.
std::set<int> DownKeys();

// What SDL alone shows: a software renderer of its own on a 1280 x 720 screen (black,
// or holding backdrop), with picture (w x h ARGB) as a texture for draw to use. ARGB.
std::vector<uint32_t> DrawnBySdlAlone(const std::vector<uint32_t>& picture, int w, int h,
                                      const std::function<void(SDL_Renderer*, SDL_Texture*)>& draw,
                                      const std::vector<uint32_t>* backdrop = nullptr);
