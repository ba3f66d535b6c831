// Pictures decode on the backend's pool threads while the game goes on: whatever the
// game does with a handle right after loading it must behave as if decoding had
// finished at once.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/platform.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(SdlTest, PicturesLoadedTogetherDrawAtOnceAndExactly) {
  // Many at a time keep every pool thread busy while the first draws begin.
  constexpr int kCount = 24;
  std::vector<int> images;
  for (int i = 0; i < kCount; ++i) {
    const std::string name = "p" + std::to_string(i) + ".png";
    WriteSolidPng(name, 200, 150, 0xFF000000u | static_cast<uint32_t>(i * 10) << 16 | 0x40u);
    images.push_back(Gfx_LoadImage(name.c_str(), 0));
    ASSERT_GE(images.back(), 0) << name;
  }
  int w = 0, h = 0;
  ASSERT_EQ(Gfx_ImageSize(images.back(), &w, &h), 0);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 150);
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(Gfx_Draw((i % 6) * 200, (i / 6) * 150, images[i], 1), 0);
  Grab();
  for (int i = 0; i < kCount; ++i) {
    ExpectPixels({{(i % 6) * 200 + 100, (i / 6) * 150 + 75, Rgb{i * 10, 0, 0x40}}}, 0);
  }
}

TEST_F(SdlTest, PicturesFreedBeforeTheirDecodingEndsGoCleanly) {
  WriteSolidPng("big.png", 1280, 720, 0xFF336699u);
  for (int i = 0; i < 6; ++i) {
    const int image = Gfx_LoadImage("big.png", 0);
    ASSERT_GE(image, 0);
    EXPECT_EQ(Gfx_FreeImage(image, 0), 0);
  }
  int cells[4] = {};
  ASSERT_EQ(Gfx_LoadImageCells("big.png", 4, 2, 2, 640, 360, cells, 0), 0);
  EXPECT_EQ(Gfx_FreeAllImages(0), 0);
  // A screen-mode switch takes every picture, decoded or not.
  ASSERT_GE(Gfx_LoadImage("big.png", 0), 0);
  ASSERT_EQ(Sys_SetWindowed(1), 0);
  EXPECT_EQ(sdl_backend::LiveImageHandles(), 0);
}

// Whether a file is a picture is known at load (-1 as ever); pixel data damaged past
// the header only shows when decoded, and such a picture then draws nothing.
TEST_F(SdlTest, PictureDamagedPastItsHeaderDrawsNothing) {
  WriteSolidPng("good.png", 64, 32, 0xFFFFFFFFu);
  std::string bytes = ReadAll("good.png");
  ASSERT_GT(bytes.size(), 60u);
  bytes.resize(bytes.size() - 20);  // the pixel data and the end are cut
  WriteBytes("cut.png", bytes);
  WriteBytes("header-only.png", bytes.substr(0, 33));
  for (const char* name : {"cut.png", "header-only.png"}) {
    const int image = Gfx_LoadImage(name, 0);
    ASSERT_GE(image, 0) << name;
    int w = 0, h = 0;
    ASSERT_EQ(Gfx_ImageSize(image, &w, &h), 0);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(Gfx_Draw(0, 0, image, 1), -1) << name;
    EXPECT_EQ(Gfx_DrawRotated(100, 100, 2.0, 0.5, image, 1, 0), -1) << name;
    Grab();
    EXPECT_EQ(LitPixels(0, 0, 300, 300), 0) << name;
  }
}

}  // namespace
