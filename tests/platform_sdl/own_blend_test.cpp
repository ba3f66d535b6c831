// Faded, tinted and additive copies that the backend blends itself: every pixel
// against a plain per-pixel formula, clipped at every screen edge.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "app/platform.h"
#include "platform/sdl/pixel_blend.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

struct Tint {
  int r, g, b;
};

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// What a picture pixel over a screen pixel gives, in the game's terms: blend mode 0
// copies (or mixes by the picture's alpha when drawn transparent), 1 mixes by the
// blend value, 2 adds; the tint multiplies the picture's colour first.
Rgb Expected(uint32_t src, uint32_t dst, int mode, int value, bool ownAlpha, Tint tint) {
  const double own = ownAlpha ? Channel(src, 24) / 255.0 : 1.0;
  const double a = own * (mode == 0 ? 1.0 : value / 255.0);
  const int tints[3] = {tint.r, tint.g, tint.b};
  int out[3];
  for (int k = 0; k < 3; ++k) {
    const int shift = 16 - 8 * k;
    const double c = Channel(src, shift) * tints[k] / 255.0, d = Channel(dst, shift);
    double v = c;
    if (mode == 2) {
      v = std::min(255.0, d + c * a);
    } else if (mode == 1 || ownAlpha) {
      v = c * a + d * (1.0 - a);
    }
    out[k] = static_cast<int>(std::lround(v));
  }
  return {out[0], out[1], out[2]};
}

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Rgb ToRgb(uint32_t p) { return {Channel(p, 16), Channel(p, 8), Channel(p, 0)}; }

using RowFunction = void (*)(uint32_t*, const uint32_t*, int, bool, const sdl_backend::PixelBlend&);

struct RowKernel {
  const char* name;
  RowFunction blend;
};

// The loops wider than SSE2 that this processor can run.
std::vector<RowKernel> WiderKernels() {
  std::vector<RowKernel> kernels;
  if (__builtin_cpu_supports("avx2") != 0) kernels.push_back({"avx2", sdl_backend::BlendRowAvx2});
  if (__builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0) {
    kernels.push_back({"avx512", sdl_backend::BlendRowAvx512});
  }
  return kernels;
}

TEST(BlendRowTest, EveryOperationMatchesThePlainFormula) {
  std::vector<RowKernel> kernels = {{"chosen", sdl_backend::BlendRow}, {"sse2", sdl_backend::BlendRowSse2}};
  for (const RowKernel& wider : WiderKernels()) kernels.push_back(wider);
  for (const RowKernel& kernel : kernels) {
    SCOPED_TRACE(kernel.name);
    std::mt19937 random(7);
    const std::pair<sdl_backend::BlendOp, int> ops[] = {
        {sdl_backend::BlendOp::kCopy, 0}, {sdl_backend::BlendOp::kBlend, 1}, {sdl_backend::BlendOp::kAdd, 2}};
    const Tint tints[] = {{255, 255, 255}, {200, 90, 0}};
    for (const auto& [op, mode] : ops) {
      for (bool ownAlpha : {false, true}) {
        if (op == sdl_backend::BlendOp::kCopy && ownAlpha) continue;  // a transparent copy is a blend at 255
        for (const Tint& tint : tints) {
          for (bool mirror : {false, true}) {
            // Lengths around the 4-, 8- and 16-pixel steps, so the tails are covered too.
            for (int count : {1, 3, 4, 7, 8, 13, 15, 16, 17, 31, 40}) {
              SCOPED_TRACE(::testing::Message() << "mode " << mode << " own " << ownAlpha << " tint " << tint.g
                                                << " mirror " << mirror << " count " << count);
              std::vector<uint32_t> src(count), dst(count);
              for (uint32_t& p : src) p = random();
              for (uint32_t& p : dst) p = random() | 0xFF000000u;
              // A third opaque and a third clear: long stretches take shortcuts.
              for (int i = 0; i < count; ++i) {
                if (i <= count / 3) src[i] |= 0xFF000000u;
                if (i > count / 3 && i <= 2 * count / 3) src[i] &= 0x00FFFFFFu;
              }
              const int value = mode == 0 ? 255 : 77;
              sdl_backend::PixelBlend blend;
              blend.op = op;
              blend.ownAlpha = ownAlpha;
              blend.strength = static_cast<uint8_t>(value);
              blend.tintR = static_cast<uint8_t>(tint.r);
              blend.tintG = static_cast<uint8_t>(tint.g);
              blend.tintB = static_cast<uint8_t>(tint.b);
              std::vector<uint32_t> out = dst;
              const uint32_t* first = mirror ? src.data() + count - 1 : src.data();
              kernel.blend(out.data(), first, count, mirror, blend);
              for (int i = 0; i < count; ++i) {
                const uint32_t s = mirror ? src[count - 1 - i] : src[i];
                const Rgb want = Expected(s, dst[i], mode, value, ownAlpha, tint);
                EXPECT_TRUE(Near(ToRgb(out[i]), want, 1)) << "pixel " << i;
              }
            }
          }
        }
      }
    }
  }
}

// Replays and screenshots must not depend on the processor: the wider loops give
// exactly the pixels of the SSE2 ones, tails and all.
TEST(BlendRowTest, EveryInstructionSetGivesTheSamePixels) {
  const std::vector<RowKernel> wider = WiderKernels();
  if (wider.empty()) GTEST_SKIP() << "this processor has only the SSE2 loops";
  std::mt19937 random(11);
  for (const RowKernel& kernel : wider) {
    SCOPED_TRACE(kernel.name);
    for (int trial = 0; trial < 400; ++trial) {
      const int count = 1 + static_cast<int>(random() % 70);
      std::vector<uint32_t> src(count), dst(count);
      for (uint32_t& p : src) {
        p = random();
        // Runs of clear and opaque pixels take the loops' shortcuts.
        if (random() % 3 == 0) p &= 0x00FFFFFFu;
        if (random() % 3 == 0) p |= 0xFF000000u;
      }
      for (uint32_t& p : dst) p = random();
      sdl_backend::PixelBlend blend;
      blend.op = static_cast<sdl_backend::BlendOp>(random() % 3);
      blend.ownAlpha = random() % 2 == 0;
      blend.strength = static_cast<uint8_t>(random() % 4 == 0 ? 255 : random());
      if (random() % 2 == 0) {
        blend.tintR = static_cast<uint8_t>(random());
        blend.tintG = static_cast<uint8_t>(random());
        blend.tintB = static_cast<uint8_t>(random());
      }
      const bool mirror = random() % 2 == 0;
      const uint32_t* first = mirror ? src.data() + count - 1 : src.data();
      std::vector<uint32_t> want = dst, got = dst;
      sdl_backend::BlendRowSse2(want.data(), first, count, mirror, blend);
      kernel.blend(got.data(), first, count, mirror, blend);
      // The screen's alpha byte means nothing.
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ(got[i] & 0xFFFFFFu, want[i] & 0xFFFFFFu)
            << "trial " << trial << " pixel " << i << " of " << count << " op " << static_cast<int>(blend.op);
      }
    }
  }
}

// A picture with a wholly clear column of tiles, a block of opaque tiles and varied
// alpha elsewhere, in colours that tell every pixel apart.
std::vector<uint32_t> TilePicture(int w, int h) {
  std::vector<uint32_t> p(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t alpha = static_cast<uint32_t>((x * 7 + y * 13) % 256);
      if (x < 32) alpha = 0;
      if (x >= 32 && x < 64 && y < 64) alpha = 255;
      const uint32_t rgb = (static_cast<uint32_t>(x * 5 % 256) << 16) | (static_cast<uint32_t>(y * 11 % 256) << 8) |
                           static_cast<uint32_t>((x * 3 + y) % 256);
      p[static_cast<size_t>(y) * w + x] = (alpha << 24) | rgb;
    }
  }
  return p;
}

// The screen under the draws: an opaque pattern so that every mix shows.
uint32_t Backdrop(int x, int y) {
  return 0xFF000000u | (static_cast<uint32_t>((x * 3 + y) % 256) << 16) | (static_cast<uint32_t>(200 - y % 150) << 8) |
         static_cast<uint32_t>(x % 256);
}

class OwnBlendTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    std::vector<uint32_t> back(1280 * 720);
    for (int y = 0; y < 720; ++y) {
      for (int x = 0; x < 1280; ++x) back[static_cast<size_t>(y) * 1280 + x] = Backdrop(x, y);
    }
    WritePng("back.png", 1280, 720, back);
    backdrop = Gfx_LoadImage("back.png", 0);
    ASSERT_GE(backdrop, 0);
    picture = TilePicture(kW, kH);
    WritePng("tiles.png", kW, kH, picture);
    image = Gfx_LoadImage("tiles.png", 0);
    ASSERT_GE(image, 0);
  }

  void PaintBackdrop() {
    Gfx_SetBlend(0, 0);
    Gfx_SetTint(255, 255, 255);
    Gfx_Draw(0, 0, backdrop, 0);
  }

  // Counts screen pixels in the picture's place that differ from the formula; the
  // picture's (sx0, sy0, w, h) part lands with its top-left at (dx, dy), mirrored or not.
  int Mismatches(int sx0, int sy0, int w, int h, int dx, int dy, bool mirror, int mode, int value, bool ownAlpha,
                 Tint tint) const {
    int bad = 0;
    for (int v = 0; v < h; ++v) {
      for (int u = 0; u < w; ++u) {
        const int x = dx + u, y = dy + v;
        if (x < 0 || y < 0 || x >= 1280 || y >= 720) continue;
        const int sx = mirror ? sx0 + w - 1 - u : sx0 + u;
        const uint32_t src = picture[static_cast<size_t>(sy0 + v) * kW + sx];
        if (!Near(At(x, y), Expected(src, Backdrop(x, y), mode, value, ownAlpha, tint), 3)) ++bad;
      }
    }
    return bad;
  }

  // Pixels outside the given rectangle that are no longer the backdrop.
  int ChangedOutside(int x0, int y0, int x1, int y1) const {
    int changed = 0;
    for (int y = 0; y < 720; ++y) {
      for (int x = 0; x < 1280; ++x) {
        if (x >= x0 && x < x1 && y >= y0 && y < y1) continue;
        if (!Near(At(x, y), ToRgb(Backdrop(x, y)), 0)) ++changed;
      }
    }
    return changed;
  }

  static constexpr int kW = 100, kH = 70;
  int backdrop = -1;
  int image = -1;
  std::vector<uint32_t> picture;
};

TEST_F(OwnBlendTest, EveryModeTransparencyTintAndMirrorMatchesTheFormula) {
  const Tint tints[] = {{255, 255, 255}, {180, 255, 60}};
  for (int mode = 0; mode <= 2; ++mode) {
    for (int transparent : {0, 1}) {
      for (const Tint& tint : tints) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode << " transparent " << transparent << " tint " << tint.r);
        PaintBackdrop();
        const int value = mode == 0 ? 0 : 150;
        Gfx_SetBlend(mode, value);
        Gfx_SetTint(tint.r, tint.g, tint.b);
        Gfx_Draw(10, 10, image, transparent);
        Gfx_DrawMirrored(150, 10, image, transparent);
        Gfx_DrawPart(300, 10, 20, 5, 61, 50, image, transparent);
        Gfx_DrawPart(400, 10, 20, 5, 61, 50, image, transparent, 1);
        Gfx_DrawRotated(550, 45, 1.0, 0.0, image, transparent, 1);  // top-left at (500, 10)
        Grab();
        const bool own = transparent != 0;
        EXPECT_EQ(Mismatches(0, 0, kW, kH, 10, 10, false, mode, value, own, tint), 0) << "draw";
        EXPECT_EQ(Mismatches(0, 0, kW, kH, 150, 10, true, mode, value, own, tint), 0) << "mirrored";
        EXPECT_EQ(Mismatches(20, 5, 61, 50, 300, 10, false, mode, value, own, tint), 0) << "part";
        EXPECT_EQ(Mismatches(20, 5, 61, 50, 400, 10, true, mode, value, own, tint), 0) << "mirrored part";
        EXPECT_EQ(Mismatches(0, 0, kW, kH, 500, 10, true, mode, value, own, tint), 0) << "rotated by nothing";
        EXPECT_EQ(ChangedOutside(10, 10, 600, 10 + kH), 0);
      }
    }
  }
}

TEST_F(OwnBlendTest, DrawsAreClippedAtEveryEdgeAndOffScreenOnesDrawNothing) {
  struct Place {
    int x, y;
  };
  // Across each edge and each corner.
  constexpr Place kPlaces[] = {{-37, 300},      {1280 - 45, 300}, {600, -29},
                               {600, 720 - 31}, {-60, -50},       {1280 - 20, 720 - 10}};
  for (bool mirror : {false, true}) {
    for (const Place& place : kPlaces) {
      SCOPED_TRACE(::testing::Message() << "at " << place.x << "," << place.y << " mirror " << mirror);
      PaintBackdrop();
      Gfx_SetBlend(1, 200);
      Gfx_SetTint(255, 128, 255);
      if (mirror) {
        Gfx_DrawMirrored(place.x, place.y, image, 1);
      } else {
        Gfx_Draw(place.x, place.y, image, 1);
      }
      Grab();
      EXPECT_EQ(Mismatches(0, 0, kW, kH, place.x, place.y, mirror, 1, 200, true, {255, 128, 255}), 0);
      EXPECT_EQ(ChangedOutside(place.x, place.y, place.x + kW, place.y + kH), 0);
    }
  }

  // Wholly outside, however far: the screen stays as it was.
  PaintBackdrop();
  Gfx_SetBlend(2, 255);
  for (const Place& place : {Place{1280, 0}, Place{-kW, 0}, Place{0, 720}, Place{0, -kH}, Place{2000000000, 5},
                             Place{-2000000000, -2000000000}}) {
    EXPECT_EQ(Gfx_Draw(place.x, place.y, image, 0), 0);
    EXPECT_EQ(Gfx_DrawMirrored(place.x, place.y, image, 1), 0);
    EXPECT_EQ(Gfx_DrawPart(place.x, place.y, 0, 0, kW, kH, image, 1, 1), 0);
  }
  Grab();
  EXPECT_EQ(ChangedOutside(0, 0, 0, 0), 0);
}

TEST_F(OwnBlendTest, KeepsItsPlaceBetweenTheRenderersOwnDraws) {
  // Box, faded picture, box: each must land over the one before.
  Gfx_DrawBox(0, 0, 200, 200, Gfx_Color(0, 0, 200), 1);
  Gfx_SetBlend(1, 128);
  Gfx_Draw(0, 0, image, 0);
  Gfx_SetBlend(0, 0);
  Gfx_DrawBox(50, 0, 200, 200, Gfx_Color(0, 255, 0), 1);
  Grab();
  const uint32_t under = 0xFF0000C8u;
  for (int x : {0, 20, 49}) {
    const uint32_t src = picture[static_cast<size_t>(30) * kW + x];
    ExpectNear(At(x, 30), Expected(src, under, 1, 128, false, {255, 255, 255}));
  }
  ExpectNear(At(60, 30), {0, 255, 0});
  ExpectNear(At(150, 150), {0, 255, 0});
}

}  // namespace

namespace {

class OwnTextTest : public SdlTest {
 protected:
  // Brightest red in a rectangle.
  int MaxRed(int x0, int y0, int x1, int y1) const {
    int best = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) best = std::max(best, At(x, y).r);
    }
    return best;
  }
};

TEST_F(OwnTextTest, TextFollowsTheBlendModesAndClipsAtTheEdge) {
  const int font = Font_Create("Arial", 40, 6, 0);
  ASSERT_GE(font, 0);
  Gfx_DrawBox(600, 0, 900, 200, Gfx_Color(50, 50, 50), 1);
  Font_Draw(100, 100, "IIII", Gfx_Color(255, 255, 255), font);
  Gfx_SetBlend(1, 128);
  Font_Draw(300, 100, "IIII", Gfx_Color(255, 255, 255), font);
  Gfx_SetBlend(2, 100);
  Font_Draw(700, 100, "IIII", Gfx_Color(255, 255, 255), font);
  Gfx_SetBlend(0, 0);
  Font_Draw(-15, 400, "IIII", Gfx_Color(255, 255, 255), font);   // across the left edge
  Font_Draw(1270, 700, "IIII", Gfx_Color(255, 255, 255), font);  // off the bottom-right corner
  Grab();
  EXPECT_EQ(MaxRed(100, 100, 200, 150), 255);
  EXPECT_NEAR(MaxRed(300, 100, 400, 150), 128, 2);
  EXPECT_NEAR(MaxRed(700, 100, 800, 150), 150, 2);
  EXPECT_GT(LitPixels(0, 400, 40, 460), 0);
  EXPECT_GT(LitPixels(1270, 700, 1280, 720), 0);
}

}  // namespace
