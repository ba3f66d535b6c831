// Copies wait and land band by band, on helper threads where there are some: the
// screen must come out exactly as if every draw had landed at once, in order.
#include <cstdint>
#include <vector>

#include "app/platform.h"
#include "platform/sdl/own_draws.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

// A picture with clear stretches, opaque stretches and soft edges, like the game's
// fog strips and floor tiles.
std::vector<uint32_t> CloudPicture(int w, int h) {
  std::vector<uint32_t> p(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int band = (x / 23 + y / 17) % 4;
      const uint32_t alpha = band == 0 ? 0 : band == 1 ? 255 : static_cast<uint32_t>((x * 5 + y * 3) % 256);
      const uint32_t rgb = (static_cast<uint32_t>(x * 7 % 256) << 16) | (static_cast<uint32_t>(y * 3 % 256) << 8) |
                           static_cast<uint32_t>((x ^ y) % 256);
      p[static_cast<size_t>(y) * w + x] = alpha << 24 | rgb;
    }
  }
  return p;
}

class LandingTest : public SdlTest {
 protected:
  // Every flush, however small, goes to the helpers here.
  void SetUp() override {
    SdlTest::SetUp();
    sdl_backend::SetWorthSharing(0);
  }
  void TearDown() override {
    sdl_backend::SetWorthSharing(-1);
    SdlTest::TearDown();
  }

  // Restarts the backend with the given number of helper threads.
  void Restart(int helpers) {
    Sys_End();
    options.drawHelpers = helpers;
    sdl_backend::Configure(options);
    ASSERT_EQ(Sys_Init(), 0);
    ASSERT_EQ(Gfx_SetTarget(GFX_SCREEN_BACK), 0);
    Sys_ClearScreen();
  }

  // Layers over the whole screen and beyond its edges, in every mode, with a box and
  // a rotated copy (drawn by SDL) between them and text on top: the draws after SDL's
  // land onto what the screen already holds.
  std::vector<uint32_t> DrawScene() {
    const int back = Gfx_LoadImage("back.png", 0);
    const int cloud = Gfx_LoadImage("cloud.png", 0);
    const int font = Font_Create("Arial", 30, 4, 0);
    EXPECT_GE(back, 0);
    EXPECT_GE(cloud, 0);
    Gfx_Draw(0, 0, back, 0);
    for (int layer = 0; layer < 4; ++layer) {
      Gfx_SetBlend(1, 60 + 50 * layer);
      Gfx_Draw(-200 + 97 * layer, -100 + 33 * layer, cloud, 1);
      Gfx_DrawMirrored(900 - 61 * layer, 300 - 45 * layer, cloud, 1);
    }
    Gfx_SetBlend(0, 0);
    Gfx_DrawBox(300, 200, 700, 260, Gfx_Color(20, 200, 40), 1);
    Gfx_DrawRotated(640, 360, 0.5, 0.3, cloud, 1);
    Gfx_SetTint(200, 120, 255);
    Gfx_DrawPart(100, 500, 40, 10, 500, 300, cloud, 1, 1);
    Gfx_SetTint(255, 255, 255);
    Gfx_SetBlend(2, 180);
    Gfx_Draw(500, 150, cloud, 1);
    Gfx_SetBlend(0, 0);
    Font_Draw(40, 40, "Landing", Gfx_Color(255, 240, 0), font);
    Grab();
    return pixels;
  }
};

TEST_F(LandingTest, HelperThreadsChangeNoPixel) {
  std::vector<uint32_t> backdrop(1280 * 720);
  for (size_t i = 0; i < backdrop.size(); ++i) backdrop[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  WritePng("back.png", 1280, 720, backdrop);
  WritePng("cloud.png", 900, 600, CloudPicture(900, 600));

  Restart(0);
  const std::vector<uint32_t> alone = DrawScene();
  for (int helpers : {1, 3}) {
    SCOPED_TRACE(helpers);
    Restart(helpers);
    const std::vector<uint32_t> shared = DrawScene();
    ASSERT_EQ(shared.size(), alone.size());
    int differ = 0;
    for (size_t i = 0; i < alone.size(); ++i) differ += shared[i] != alone[i] ? 1 : 0;
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(LandingTest, PicturesAndTextsFreedBeforeTheFrameIsShownStillLand) {
  WriteSolidPng("red.png", 64, 64, 0xFFFF0000u);
  WriteSolidPng("half.png", 64, 64, 0x8000FF00u);
  const int red = Gfx_LoadImage("red.png", 0);
  const int half = Gfx_LoadImage("half.png", 0);
  const int font = Font_Create("Arial", 40, 6, 0);
  ASSERT_GE(red, 0);
  ASSERT_GE(half, 0);
  ASSERT_GE(font, 0);
  Gfx_Draw(10, 10, red, 0);
  Gfx_Draw(100, 10, half, 1);
  Font_Draw(200, 10, "IIII", Gfx_Color(0, 0, 255), font);
  // Freed one by one, then everything at once by the screen-mode switch; the
  // pictures and the cached text they used must live until the draws have landed.
  ASSERT_EQ(Gfx_FreeImage(red), 0);
  ASSERT_EQ(Gfx_FreeImage(font), 0);
  ASSERT_EQ(Sys_SetWindowed(0), 0);
  ASSERT_EQ(Gfx_ImageSize(half, nullptr, nullptr), -1);
  // Fresh allocations the size of the freed ones would reuse their memory.
  std::vector<std::vector<uint32_t>> churn;
  for (int i = 0; i < 16; ++i) churn.emplace_back(64 * 64, 0xFFFFFFFFu);
  Grab();
  ExpectNear(At(40, 40), {255, 0, 0}, 0);
  ExpectNear(At(130, 40), {0, 128, 0}, 1);
  int blue = 0;
  for (int y = 10; y < 60; ++y) {
    for (int x = 200; x < 300; ++x) blue += At(x, y).b > 200 ? 1 : 0;
  }
  EXPECT_GT(blue, 50);
}

}  // namespace
