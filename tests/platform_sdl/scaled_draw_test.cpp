// Scaled copies are blended by the backend along with every other copy of the frame:
// each must still land on exactly the pixels SDL's own software renderer would give it,
// in its place among the other copies, however many sizes a frame asks for.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/platform.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

constexpr int kW = 7, kH = 5;

// Every pixel of the picture a different opaque colour, so that a pixel taken from
// the wrong place shows.
std::vector<uint32_t> Gradient() {
  std::vector<uint32_t> p(kW * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) p[y * kW + x] = 0xFF000000u | uint32_t(30 + 30 * x) << 16 | uint32_t(40 + 40 * y) << 8 | 0x55u;
  }
  return p;
}

struct Placed {
  const char* name;
  int cx, cy;
  double scale;
};

// Centres and scales whose corners fall between pixels, on both sides of zero, and
// hang off every edge.
constexpr Placed kPlaced[] = {
    {"enlarged", 300, 200, 2.5},          {"shrunk", 500, 200, 0.37},
    {"off the top left", -5, -4, 2.5},    {"off the bottom right", 1278, 719, 3.3},
    {"enlarged unevenly", 700, 300, 1.9}, {"shrunk to two pixels", 800, 300, 0.3},
};

// The same copy drawn by SDL's software renderer alone, in the picture's plain copy mode.
std::vector<uint32_t> DrawnBySdl(const Placed& p) {
  return DrawnBySdlAlone(Gradient(), kW, kH, [&p](SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const float w = static_cast<float>(kW * p.scale), h = static_cast<float>(kH * p.scale);
    const SDL_FRect to{p.cx - w / 2.0f, p.cy - h / 2.0f, w, h};
    SDL_RenderCopyF(renderer, texture, nullptr, &to);
  });
}

class ScaledDrawTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    WritePng("gradient.png", kW, kH, Gradient());
    WriteSolidPng("blue.png", 64, 64, 0xFF0000FFu);
    WriteSolidPng("red.png", 64, 64, 0xFFFF0000u);
    gradient = Gfx_LoadImage("gradient.png", 0);
    blue = Gfx_LoadImage("blue.png", 0);
    red = Gfx_LoadImage("red.png", 0);
    ASSERT_GE(gradient, 0);
    ASSERT_GE(blue, 0);
    ASSERT_GE(red, 0);
  }
  int gradient = -1, blue = -1, red = -1;
};

TEST_F(ScaledDrawTest, EachPixelComesFromWhereSdlsRendererTakesIt) {
  for (const Placed& p : kPlaced) {
    SCOPED_TRACE(p.name);
    Sys_ClearScreen();
    const long early = sdl_backend::EarlyFlushes();
    ASSERT_EQ(Gfx_DrawRotated(p.cx, p.cy, p.scale, 0.0, gradient, 0, 0), 0);
    EXPECT_EQ(sdl_backend::EarlyFlushes(), early);  // queued, not drawn by SDL
    Grab();
    const std::vector<uint32_t> expected = DrawnBySdl(p);
    ASSERT_EQ(pixels.size(), expected.size());
    size_t differing = 0, lit = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      differing += (pixels[i] & 0xFFFFFF) != (expected[i] & 0xFFFFFF) ? 1 : 0;
      lit += (expected[i] & 0xFFFFFF) != 0 ? 1 : 0;
    }
    EXPECT_GT(lit, 0u);
    EXPECT_EQ(differing, 0u);
  }
}

TEST_F(ScaledDrawTest, KeepsItsPlaceAmongTheOtherCopiesAndItsFade) {
  Sys_ClearScreen();
  const long early = sdl_backend::EarlyFlushes();
  Gfx_Draw(100, 100, blue, 0);
  Gfx_SetBlend(1, 128);
  Gfx_DrawRotated(132, 132, 0.5, 0.0, red, 0, 0);  // red half-faded over blue, x and y 116..147
  Gfx_SetBlend(0, 0);
  Gfx_Draw(140, 140, blue, 0);  // blue again over the red's lower right
  EXPECT_EQ(sdl_backend::EarlyFlushes(), early);  // one pass, in the order asked
  Grab();
  ExpectPixels({
      {105, 105, Rgb{0, 0, 255}},    // blue alone
      {120, 120, Rgb{128, 0, 127}},  // half red over blue
      {145, 145, Rgb{0, 0, 255}},    // the later blue over both
      {170, 120, Rgb{0, 0, 0}},      // beyond both
  });
}

TEST_F(ScaledDrawTest, AFrameOfManySizesLandsEveryOneOfThem) {
  // More sizes of each picture than are kept scaled: the first ones are let go before
  // the frame lands, and must land all the same. Red and blue in turn, so that a copy
  // let go for good, its memory taken by the other colour, would show.
  Sys_ClearScreen();
  constexpr int kSizes = 40;
  const auto centre = [](int i) { return SDL_Point{32 + 64 * (i % 20), 200 + 100 * (i / 20)}; };
  for (int i = 0; i < kSizes; ++i) {
    const SDL_Point c = centre(i);
    ASSERT_EQ(Gfx_DrawRotated(c.x, c.y, 0.2 + 0.02 * i, 0.0, i % 2 == 0 ? red : blue, 0, 0), 0);
  }
  Grab();
  for (int i = 0; i < kSizes; ++i) {
    SCOPED_TRACE(i);
    const SDL_Point c = centre(i);
    ExpectPixels({{c.x, c.y, i % 2 == 0 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}}, {c.x, c.y + 45, Rgb{0, 0, 0}}});
  }
}

}  // namespace
