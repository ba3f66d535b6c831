// What reaches the screen: blend modes, transparency, tint and the shapes of draws.
#include <cmath>

#include "app/platform.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

constexpr uint32_t kHalfRed = 0x80FF0000;  // red at alpha 128
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

struct BlendCase {
  const char* name;
  int mode;
  int value;
  int transparent;
  Rgb background;
  Rgb expected;
};

// Background box, then the half-transparent red picture over it, then one pixel read.
constexpr BlendCase kBlendCases[] = {
    {"opaque mode blends the picture's own alpha", 0, 0, 1, {0, 0, 0}, {128, 0, 0}},
    {"opaque mode without transparency copies", 0, 0, 0, {255, 255, 255}, {255, 0, 0}},
    {"alpha mode multiplies both alphas", 1, 128, 1, {0, 0, 0}, {64, 0, 0}},
    {"alpha mode without transparency ignores the picture's alpha", 1, 128, 0, {255, 255, 255}, {255, 127, 127}},
    {"alpha above 255 is clamped", 1, 300, 0, {255, 255, 255}, {255, 0, 0}},
    {"alpha below 0 is clamped", 1, -20, 0, {255, 255, 255}, {255, 255, 255}},
    {"additive without transparency adds the whole picture", 2, 255, 0, {100, 100, 100}, {255, 100, 100}},
    {"additive with transparency adds by both alphas", 2, 128, 1, {100, 100, 100}, {164, 100, 100}},
    {"additive at 0 adds nothing", 2, 0, 0, {100, 100, 100}, {100, 100, 100}},
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class BlendTest : public SdlTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, MixesThePictureWithTheScreen) {
  const BlendCase& c = GetParam();
  WriteSolidPng("half.png", 8, 8, kHalfRed);
  const int image = Gfx_LoadImage("half.png", 0);
  ASSERT_GE(image, 0);
  Gfx_DrawBox(0, 0, 32, 32, Gfx_Color(c.background.r, c.background.g, c.background.b), 1);
  Gfx_SetBlend(c.mode, c.value);
  Gfx_Draw(4, 4, image, c.transparent);
  Gfx_SetBlend(0, 0);
  Grab();
  ExpectPixels({{6, 6, c.expected}, {20, 20, c.background}});
}

INSTANTIATE_TEST_SUITE_P(Modes, BlendTest, ::testing::ValuesIn(kBlendCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SdlTest, BlendStaysUntilChangedAndCoversBoxesAndFrames) {
  WriteSolidPng("white.png", 4, 4, kWhite);
  const int image = Gfx_LoadImage("white.png", 0);
  Gfx_SetBlend(1, 128);
  Gfx_Draw(0, 0, image, 0);
  Gfx_DrawBox(10, 0, 14, 4, Gfx_Color(255, 255, 255), 1);
  Grab();
  ExpectPixels({{1, 1, {128, 128, 128}}, {11, 1, {128, 128, 128}}});
  Sys_Present();
  Sys_ClearScreen();
  Gfx_Draw(20, 0, image, 0);
  Gfx_DrawBox(24, 0, 28, 4, Gfx_Color(255, 255, 255), 1);
  Grab();
  ExpectPixels({{21, 1, {128, 128, 128}}, {25, 1, {128, 128, 128}}});
  Gfx_SetBlend(0, 0);
  Gfx_Draw(30, 0, image, 0);
  Gfx_DrawBox(40, 0, 44, 4, Gfx_Color(255, 255, 255), 1);
  Grab();
  ExpectPixels({{31, 1, {255, 255, 255}}, {41, 1, {255, 255, 255}}});
}

TEST_F(SdlTest, BoxUnderAlphaBlendIsHalfway) {
  Gfx_DrawBox(0, 0, 10, 10, Gfx_Color(200, 200, 200), 1);
  Gfx_SetBlend(1, 128);
  Gfx_DrawBox(0, 0, 10, 10, Gfx_Color(0, 0, 0), 1);
  Grab();
  ExpectNear(At(5, 5), {100, 100, 100});
}

TEST_F(SdlTest, TintMultipliesPicturesBoxesAndText) {
  WriteSolidPng("white.png", 4, 4, kWhite);
  const int image = Gfx_LoadImage("white.png", 0);
  const int font = Font_Create("Arial", 40, 6, 2);
  ASSERT_GE(font, 0);
  Gfx_SetTint(128, 64, 255);
  Gfx_Draw(0, 0, image, 1);
  Gfx_DrawBox(10, 0, 14, 4, Gfx_Color(255, 255, 255), 1);
  Font_Draw(100, 100, "IIII", Gfx_Color(255, 255, 255), font);
  Gfx_SetTint(255, 255, 255);
  Font_Draw(300, 100, "IIII", Gfx_Color(255, 255, 255), font);
  Grab();
  ExpectPixels({{1, 1, {128, 64, 255}}, {11, 1, {128, 64, 255}}});
  int maxRed = 0, maxGreen = 0, untintedRed = 0;
  for (int y = 100; y < 150; ++y) {
    for (int x = 100; x < 200; ++x) {
      maxRed = std::max(maxRed, At(x, y).r);
      maxGreen = std::max(maxGreen, At(x, y).g);
      untintedRed = std::max(untintedRed, At(x + 200, y).r);
    }
  }
  EXPECT_NEAR(maxRed, 128, 2);
  EXPECT_NEAR(maxGreen, 64, 2);
  EXPECT_EQ(untintedRed, 255);
}

TEST_F(SdlTest, MirroredRotatedAndPartialDrawsPlaceEachPixel) {
  // A strip of four pixels: red, green, blue, white.
  WritePng("strip.png", 4, 1, {kRed, kGreen, kBlue, kWhite});
  const int strip = Gfx_LoadImage("strip.png", 0);
  Gfx_Draw(0, 0, strip, 0);
  Gfx_DrawMirrored(0, 2, strip, 0);
  // Half a turn about the centre (10, 4.5): the strip runs backwards over x 8..11.
  Gfx_DrawRotated(10, 5, 1.0, 3.14159265358979, strip, 0, 0);
  Gfx_DrawRotated(10, 8, 2.0, 0.0, strip, 0, 0);  // doubled: x 6..13, y 7..8
  Gfx_DrawPart(20, 0, 1, 0, 2, 1, strip, 0);       // green, blue
  Gfx_DrawPart(30, 0, -1, 0, 3, 1, strip, 0);      // clipped: x 30 stays black, red at 31
  Gfx_DrawPart(40, 0, 1, 0, 2, 1, strip, 0, 1);    // mirrored part: blue, green
  Grab();
  constexpr Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, black{0, 0, 0};
  ExpectPixels({
      {0, 0, red},    {3, 0, white},                   // plain
      {0, 2, white},  {3, 2, red},                     // mirrored
      {8, 4, white},  {11, 4, red},                    // half a turn
      {6, 7, red},    {7, 8, red},    {13, 8, white},  // doubled
      {20, 0, green}, {21, 0, blue},  {22, 0, black},  // part
      {30, 0, black}, {31, 0, red},   {32, 0, green},  // clipped part
      {40, 0, blue},  {41, 0, green},                  // mirrored part
  });

  // Runaway scales and angles draw nothing rather than exhaust memory.
  Sys_ClearScreen();
  EXPECT_EQ(Gfx_DrawRotated(640, 360, 1.0e7, 0.5, strip, 0, 0), 0);
  EXPECT_EQ(Gfx_DrawRotated(640, 360, std::nan(""), 0.0, strip, 0, 0), 0);
  EXPECT_EQ(Gfx_DrawRotated(640, 360, 1.0, std::nan(""), strip, 0, 0), 0);
  Grab();
  EXPECT_EQ(LitPixels(0, 0, 1280, 720), 0);
}

TEST_F(SdlTest, CellsAreCutRowByRow) {
  // 4 x 4 sheet of 2 x 2 cells: red, green / blue, white.
  std::vector<uint32_t> sheet(16);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) sheet[y * 4 + x] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
  }
  WritePng("sheet.png", 4, 4, sheet);
  int cells[4];
  ASSERT_EQ(Gfx_LoadImageCells("sheet.png", 4, 2, 2, 2, 2, cells, 0), 0);
  for (int i = 0; i < 4; ++i) {
    int w = 0, h = 0;
    ASSERT_EQ(Gfx_ImageSize(cells[i], &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    Gfx_Draw(i * 10, 0, cells[i], 0);
  }
  Grab();
  ExpectPixels({{1, 1, {255, 0, 0}},
                {11, 1, {0, 255, 0}},
                {21, 1, {0, 0, 255}},
                {31, 1, {255, 255, 255}},
                {2, 1, {0, 0, 0}}});  // a cell shows nothing of its neighbours

  // A grid larger than the picture fails as a whole.
  int tooMany[3] = {7, 7, 7};
  EXPECT_EQ(Gfx_LoadImageCells("sheet.png", 3, 3, 1, 2, 2, tooMany, 0), -1);
  for (int handle : tooMany) EXPECT_EQ(handle, -1);
}

TEST_F(SdlTest, BoxCornersAreInclusiveThenExclusive) {
  Gfx_DrawBox(10, 10, 20, 20, Gfx_Color(255, 255, 255), 1);
  Gfx_DrawBox(30, 10, 40, 20, Gfx_Color(255, 255, 255), 0);
  Grab();
  ExpectPixels({{10, 10, {255, 255, 255}},
                {19, 19, {255, 255, 255}},
                {20, 20, {0, 0, 0}},
                {30, 10, {255, 255, 255}},
                {39, 19, {255, 255, 255}},
                {40, 20, {0, 0, 0}},
                {35, 15, {0, 0, 0}}});  // an outline leaves the inside alone
}

TEST_F(SdlTest, SmoothLineHasASolidCoreAndSoftEdges) {
  Gfx_DrawLineSmooth(100.0f, 200.5f, 300.0f, 200.5f, Gfx_Color(255, 255, 255), 4.0f);
  Gfx_DrawLineSmooth(100.0f, 300.0f, 300.0f, 400.0f, Gfx_Color(255, 255, 255), 1.0f);
  Grab();
  ExpectPixels({{200, 200, {255, 255, 255}}, {200, 210, {0, 0, 0}}});
  // Somewhere across the thin diagonal the coverage is partial.
  bool partial = false;
  for (int y = 340; y < 360; ++y) {
    const int r = At(200, y).r;
    partial = partial || (r > 10 && r < 245);
  }
  EXPECT_TRUE(partial);
  EXPECT_GT(LitPixels(195, 345, 205, 355), 0);

  // Degenerate lines draw nothing and break nothing.
  Sys_ClearScreen();
  const float nan = std::nanf("");
  Gfx_DrawLineSmooth(10.0f, 10.0f, 10.0f, 10.0f, Gfx_Color(255, 255, 255), 3.0f);
  Gfx_DrawLineSmooth(nan, 10.0f, 100.0f, 10.0f, Gfx_Color(255, 255, 255), 3.0f);
  Gfx_DrawLineSmooth(10.0f, 10.0f, 100.0f, 10.0f, Gfx_Color(255, 255, 255), nan);
  Gfx_DrawLineSmooth(-3.0e9f, 10.0f, 3.0e9f, 700.0f, Gfx_Color(255, 255, 255), 2.0f);
  Grab();
  EXPECT_EQ(LitPixels(0, 0, 1280, 720), 0);
}

}  // namespace

namespace {

// A mostly empty 200 x 100 picture with scattered dots of colour and a half-transparent
// bar, so that copies split into visible tiles must still place every pixel.
std::vector<uint32_t> SparsePicture() {
  std::vector<uint32_t> p(200 * 100, 0x00000000);
  for (int i = 0; i < 40; ++i) {
    const int x = (i * 37) % 200, y = (i * 53) % 100;
    p[y * 200 + x] = 0xFF000000u | (static_cast<uint32_t>(40 + i * 5) << 16) | (static_cast<uint32_t>(i * 6) << 8) | 200;
  }
  for (int x = 60; x < 140; ++x) p[70 * 200 + x] = 0x80FFFFFF;
  p[0] = 0xFFFF0000;
  p[199] = 0xFF00FF00;
  p[99 * 200] = 0xFF0000FF;
  return p;
}

Rgb OverBlack(uint32_t argb) {
  const int a = static_cast<int>(argb >> 24);
  return {static_cast<int>((argb >> 16) & 0xFF) * a / 255, static_cast<int>((argb >> 8) & 0xFF) * a / 255,
          static_cast<int>(argb & 0xFF) * a / 255};
}

TEST_F(SdlTest, SparsePicturesLandPixelForPixelHoweverTheyAreCut) {
  const std::vector<uint32_t> picture = SparsePicture();
  WritePng("sparse.png", 200, 100, picture);
  const int image = Gfx_LoadImage("sparse.png", 0);
  ASSERT_GE(image, 0);
  Gfx_Draw(10, 10, image, 1);
  Gfx_DrawMirrored(300, 10, image, 1);
  Gfx_DrawPart(10, 200, 30, 20, 150, 70, image, 1);
  Gfx_DrawPart(300, 200, 30, 20, 150, 70, image, 1, 1);
  Gfx_DrawRotated(700, 60, 1.0, 0.0, image, 1);  // centred: top-left at (600, 10)
  Grab();
  int mismatches = 0;
  auto check = [&](int sx, int sy, int dx, int dy) {
    const Rgb want = OverBlack(picture[sy * 200 + sx]);
    const Rgb got = At(dx, dy);
    if (std::abs(got.r - want.r) > 2 || std::abs(got.g - want.g) > 2 || std::abs(got.b - want.b) > 2) ++mismatches;
  };
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      check(x, y, 10 + x, 10 + y);
      check(x, y, 300 + 199 - x, 10 + y);
      check(x, y, 600 + x, 10 + y);
    }
  }
  for (int y = 20; y < 90; ++y) {
    for (int x = 30; x < 180; ++x) {
      check(x, y, 10 + x - 30, 200 + y - 20);
      check(x, y, 300 + 149 - (x - 30), 200 + y - 20);
    }
  }
  EXPECT_EQ(mismatches, 0);
  // And nothing outside: a part never brings along its neighbours.
  EXPECT_EQ(LitPixels(0, 110, 1280, 200), 0);
  EXPECT_EQ(LitPixels(0, 270, 1280, 400), 0);
  EXPECT_EQ(LitPixels(160, 200, 300, 270), 0);
}

// Like the title picture: opaque all over but for a clear window and a half-clear rim,
// with a pattern that shows any misplaced pixel.
std::vector<uint32_t> WindowPicture(int w, int h) {
  std::vector<uint32_t> p(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t rgb = (static_cast<uint32_t>(x * 3 % 256) << 16) | (static_cast<uint32_t>(y * 5 % 256) << 8) |
                           static_cast<uint32_t>((x + y) % 256);
      uint32_t alpha = 255;
      if (x >= 64 && x < 192 && y >= 48 && y < 112) alpha = 0;
      else if (x >= 56 && x < 200 && y >= 40 && y < 120) alpha = 128;
      p[static_cast<size_t>(y) * w + x] = (alpha << 24) | rgb;
    }
  }
  return p;
}

// argb over a white screen with the blend opacity `by` on top of the picture's alpha.
Rgb OverWhite(uint32_t argb, int by) {
  const int a = static_cast<int>(argb >> 24) * by / 255;
  auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
  return {mix((argb >> 16) & 0xFF), mix((argb >> 8) & 0xFF), mix(argb & 0xFF)};
}

TEST_F(SdlTest, MostlyOpaquePicturesWithAWindowLandPixelForPixel) {
  constexpr int w = 256, h = 160;
  const std::vector<uint32_t> picture = WindowPicture(w, h);
  WritePng("window.png", w, h, picture);
  const int image = Gfx_LoadImage("window.png", 0);
  ASSERT_GE(image, 0);
  Gfx_DrawBox(0, 0, 1280, 720, Gfx_Color(255, 255, 255), 1);
  Gfx_Draw(10, 10, image, 1);
  Gfx_DrawMirrored(300, 10, image, 1);
  Gfx_SetBlend(1, 128);
  Gfx_Draw(600, 10, image, 1);
  Gfx_SetBlend(0, 0);
  Gfx_DrawPart(10, 300, 40, 20, 200, 120, image, 1);
  Grab();
  int mismatches = 0;
  auto check = [&](int sx, int sy, int dx, int dy, int by) {
    const Rgb want = OverWhite(picture[static_cast<size_t>(sy) * w + sx], by);
    const Rgb got = At(dx, dy);
    if (std::abs(got.r - want.r) > 3 || std::abs(got.g - want.g) > 3 || std::abs(got.b - want.b) > 3) ++mismatches;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      check(x, y, 10 + x, 10 + y, 255);
      check(x, y, 300 + w - 1 - x, 10 + y, 255);
      check(x, y, 600 + x, 10 + y, 128);
    }
  }
  for (int y = 20; y < 140; ++y) {
    for (int x = 40; x < 240; ++x) check(x, y, 10 + x - 40, 300 + y - 20, 255);
  }
  EXPECT_EQ(mismatches, 0);
  ExpectPixels({{9, 9, {255, 255, 255}}, {10 + w, 10 + h, {255, 255, 255}}});
}

TEST_F(SdlTest, OpaqueAndEmptyPicturesFollowTheBlendLikeAnyOther) {
  WriteSolidPng("opaque.png", 300, 200, 0xFF804020);
  WriteSolidPng("empty.png", 300, 200, 0x00000000);
  const int opaque = Gfx_LoadImage("opaque.png", 0);
  const int empty = Gfx_LoadImage("empty.png", 0);
  Gfx_DrawBox(0, 0, 1280, 720, Gfx_Color(255, 255, 255), 1);
  Gfx_Draw(0, 0, opaque, 1);
  Gfx_SetBlend(1, 128);
  Gfx_Draw(400, 0, opaque, 1);
  Gfx_Draw(800, 0, empty, 1);  // nothing to see
  Gfx_Draw(0, 300, empty, 0);  // the fade sheet: black at half strength
  Gfx_SetBlend(2, 255);
  Gfx_Draw(400, 300, opaque, 1);
  Gfx_SetBlend(0, 0);
  Grab();
  ExpectPixels({{150, 100, {128, 64, 32}},
                {550, 100, {191, 159, 143}},
                {950, 100, {255, 255, 255}},
                {150, 400, {127, 127, 127}},
                {550, 400, {255, 255, 255}}});
}

}  // namespace

namespace {

TEST_F(SdlTest, ALargerWindowShowsTheSameLogicalPicture) {
  WritePng("strip.png", 4, 1, {kRed, kGreen, kBlue, kWhite});
  const int strip = Gfx_LoadImage("strip.png", 0);
  for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1366, 768}, std::pair{1280, 720}}) {
    SCOPED_TRACE(w);
    sdl_backend::SetWindowSize(w, h);
    Sys_ClearScreen();
    Gfx_DrawBox(1270, 710, 1280, 720, Gfx_Color(255, 255, 255), 1);
    Gfx_Draw(0, 0, strip, 0);
    Grab();
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);
    ExpectPixels({{1275, 715, {255, 255, 255}}, {1269, 709, {0, 0, 0}}, {0, 0, {255, 0, 0}}, {3, 0, {255, 255, 255}}});
    EXPECT_EQ(Sys_Present(), 0);
  }
}

}  // namespace

namespace {

// The window as presented: black bars where its shape is not 16:9, and the picture
// between them. A one-pixel white line on black stays pure white and black at a
// whole-number scale; at any other scale it is filtered into greys of one even width
// instead of being one or two pixels wide depending on where it falls.
TEST_F(SdlTest, AResizedWindowLetterboxesThePictureAndFiltersOnlyAtOtherScales) {
  struct Case {
    int w, h;
    int left, top, pictureW, pictureH;
    bool filtered;
  };
  const Case kCases[] = {
      {2560, 1440, 0, 0, 2560, 1440, false},
      {1920, 800, 249, 0, 1422, 800, true},
      {1280, 1080, 0, 180, 1280, 720, false},
      {1920, 1080, 0, 0, 1920, 1080, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    sdl_backend::SetWindowSize(c.w, c.h);
    Sys_ClearScreen();
    Gfx_DrawBox(0, 0, 1280, 720, Gfx_Color(0, 0, 128), 1);
    Gfx_DrawBox(641, 0, 642, 720, Gfx_Color(255, 255, 255), 1);
    ASSERT_EQ(Sys_Present(), 0);
    int w = 0, h = 0;
    const std::vector<uint32_t> window = sdl_backend::ReadWindow(&w, &h);
    ASSERT_EQ(w, c.w);
    ASSERT_EQ(h, c.h);
    const auto at = [&](int x, int y) { return window[static_cast<size_t>(y) * w + x] & 0xFFFFFF; };
    if (c.left > 0) {
      EXPECT_EQ(at(c.left / 2, h / 2), 0u) << "left bar";
    }
    if (c.top > 0) {
      EXPECT_EQ(at(w / 2, c.top / 2), 0u) << "top bar";
    }
    EXPECT_EQ(at(c.left + 2, c.top + 2), 0x000080u) << "picture's corner";
    EXPECT_EQ(at(c.left + c.pictureW - 3, c.top + c.pictureH - 3), 0x000080u) << "picture's far corner";
    // Across the line, at the middle row: pure colours only, or greys in between.
    bool between = false;
    int lit = 0;
    for (int x = c.left + c.pictureW / 2 - 8; x < c.left + c.pictureW / 2 + 8; ++x) {
      const uint32_t red = at(x, h / 2) >> 16;
      if (red > 0) ++lit;
      between = between || (red > 0 && red < 255);
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(between, c.filtered);
  }
}

}  // namespace
