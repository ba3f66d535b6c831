// Turned and mirrored copies and smooth lines are drawn by SDL apart from the screen
// and blended by the backend in their turn: each must look as SDL would have drawn it
// onto the screen, keep its place among the other copies, and never show an earlier
// frame's pixels.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

constexpr int kW = 37, kH = 23;

// Soft alpha throughout, a clear strip and an opaque one, and colours that differ from
// pixel to pixel, so that a pixel taken from the wrong place or mixed wrongly shows.
std::vector<uint32_t> Sprite() {
  std::vector<uint32_t> p(kW * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      uint32_t a = (x * 7 + y * 11) % 256;
      if (x < 3) a = 0;
      if (y > 18) a = 255;
      p[y * kW + x] = a << 24 | uint32_t(x * 6) << 16 | uint32_t(y * 10) << 8 | 0x80u;
    }
  }
  return p;
}

std::vector<uint32_t> Backdrop() {
  std::vector<uint32_t> p(1280 * 720);
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) p[y * 1280 + x] = 0xFF000000u | uint32_t(x * 3 & 255) << 16 | uint32_t(y * 5 & 255) << 8 | 0x40u;
  }
  return p;
}

// One draw both ways: through the game's calls, and straight through an SDL software
// renderer of its own onto the same backdrop.
struct Case {
  const char* name;
  int mode, value;  // the game's blend mode and value
  std::function<void(int sprite)> game;
  std::function<void(SDL_Renderer*, SDL_Texture*)> sdl;
};

SDL_BlendMode SdlMode(int mode) { return mode == 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

std::vector<uint32_t> DrawnBySdl(const Case& c) {
  const std::vector<uint32_t> backdrop = Backdrop();
  return DrawnBySdlAlone(
      Sprite(), kW, kH,
      [&c](SDL_Renderer* renderer, SDL_Texture* texture) {
        SDL_SetTextureBlendMode(texture, SdlMode(c.mode));
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(c.mode == 0 ? 255 : c.value));
        SDL_SetRenderDrawBlendMode(renderer, SdlMode(c.mode));
        c.sdl(renderer, texture);
      },
      &backdrop);
}

// The smooth line as the game draws it: a solid core and a one-pixel ramp each side.
void SdlLine(SDL_Renderer* r, float x1, float y1, float x2, float y2, SDL_Color solid, float thickness) {
  const float dx = x2 - x1, dy = y2 - y1, length = std::sqrt(dx * dx + dy * dy);
  const float nx = -dy / length, ny = dx / length, core = std::max(thickness / 2.0f - 0.5f, 0.5f);
  const float across[4] = {-core - 1.0f, -core, core, core + 1.0f};
  SDL_Color clear = solid;
  clear.a = 0;
  SDL_Vertex v[8];
  for (int end = 0; end < 2; ++end) {
    for (int k = 0; k < 4; ++k) {
      v[end * 4 + k] = SDL_Vertex{{(end == 0 ? x1 : x2) + nx * across[k], (end == 0 ? y1 : y2) + ny * across[k]},
                                  (k == 0 || k == 3) ? clear : solid, {0.0f, 0.0f}};
    }
  }
  const int indices[18] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};
  SDL_RenderGeometry(r, nullptr, v, 8, indices, 18);
}

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

const Case kCases[] = {
    {"turned a little", 0, 255, [](int s) { Gfx_DrawRotated(300, 200, 1.0, 0.3, s, 1); },
     [](SDL_Renderer* r, SDL_Texture* t) {
       const SDL_FRect to{300 - kW / 2.0f, 200 - kH / 2.0f, kW, kH};
       SDL_RenderCopyExF(r, t, nullptr, &to, 0.3 * kDegrees, nullptr, SDL_FLIP_NONE);
     }},
    {"turned, shrunk and faded", 1, 150, [](int s) { Gfx_DrawRotated(500, 300, 0.4, 2.2, s, 1); },
     [](SDL_Renderer* r, SDL_Texture* t) {
       const float w = static_cast<float>(kW * 0.4), h = static_cast<float>(kH * 0.4);
       const SDL_FRect to{500 - w / 2.0f, 300 - h / 2.0f, w, h};
       SDL_RenderCopyExF(r, t, nullptr, &to, 2.2 * kDegrees, nullptr, SDL_FLIP_NONE);
     }},
    {"turned, enlarged and added, off the left edge", 2, 200, [](int s) { Gfx_DrawRotated(3, 400, 2.5, 4.0, s, 1); },
     [](SDL_Renderer* r, SDL_Texture* t) {
       const float w = static_cast<float>(kW * 2.5), h = static_cast<float>(kH * 2.5);
       const SDL_FRect to{3 - w / 2.0f, 400 - h / 2.0f, w, h};
       SDL_RenderCopyExF(r, t, nullptr, &to, 4.0 * kDegrees, nullptr, SDL_FLIP_NONE);
     }},
    {"mirrored and enlarged", 0, 255, [](int s) { Gfx_DrawRotated(700, 500, 1.7, 0.0, s, 1, 1); },
     [](SDL_Renderer* r, SDL_Texture* t) {
       const float w = static_cast<float>(kW * 1.7), h = static_cast<float>(kH * 1.7);
       const SDL_FRect to{700 - w / 2.0f, 500 - h / 2.0f, w, h};
       SDL_RenderCopyExF(r, t, nullptr, &to, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
     }},
    {"a smooth line", 0, 255, [](int) { Gfx_DrawLineSmooth(100.5f, 600.2f, 260.0f, 530.7f, Gfx_Color(250, 240, 10), 5.0f); },
     [](SDL_Renderer* r, SDL_Texture*) { SdlLine(r, 100.5f, 600.2f, 260.0f, 530.7f, SDL_Color{250, 240, 10, 255}, 5.0f); }},
    {"a faded line off the top", 1, 120, [](int) { Gfx_DrawLineSmooth(900.0f, -5.0f, 960.3f, 40.0f, Gfx_Color(30, 200, 255), 3.0f); },
     [](SDL_Renderer* r, SDL_Texture*) { SdlLine(r, 900.0f, -5.0f, 960.3f, 40.0f, SDL_Color{30, 200, 255, 120}, 3.0f); }},
    {"an added line", 2, 180, [](int) { Gfx_DrawLineSmooth(1000.0f, 300.0f, 1100.0f, 420.0f, Gfx_Color(255, 80, 0), 7.0f); },
     [](SDL_Renderer* r, SDL_Texture*) { SdlLine(r, 1000.0f, 300.0f, 1100.0f, 420.0f, SDL_Color{255, 80, 0, 180}, 7.0f); }},
};

class ScratchDrawTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    WritePng("sprite.png", kW, kH, Sprite());
    WritePng("backdrop.png", 1280, 720, Backdrop());
    sprite = Gfx_LoadImage("sprite.png", 0);
    backdrop = Gfx_LoadImage("backdrop.png", 0);
    ASSERT_GE(sprite, 0);
    ASSERT_GE(backdrop, 0);
  }
  int sprite = -1, backdrop = -1;
};

// The backend's blend rounds where SDL's cuts, so a channel may differ by a few steps;
// a pixel from the wrong place, or a part cut off, differs by far more.
TEST_F(ScratchDrawTest, LooksAsSdlDrawsItOntoTheScreen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Sys_ClearScreen();
    const long early = sdl_backend::EarlyFlushes();
    Gfx_Draw(0, 0, backdrop, 0);
    Gfx_SetBlend(c.mode, c.value);
    c.game(sprite);
    Gfx_SetBlend(0, 0);
    EXPECT_EQ(sdl_backend::EarlyFlushes(), early);  // drawn apart, not by SDL into the screen
    Grab();
    const std::vector<uint32_t> expected = DrawnBySdl(c), bare = Backdrop();
    ASSERT_EQ(pixels.size(), expected.size());
    int worst = 0;
    size_t changed = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      for (int shift = 0; shift < 24; shift += 8) {
        const int got = int(pixels[i] >> shift & 0xFF), want = int(expected[i] >> shift & 0xFF);
        worst = std::max(worst, std::abs(got - want));
      }
      changed += (expected[i] & 0xFFFFFF) != (bare[i] & 0xFFFFFF) ? 1 : 0;
    }
    EXPECT_GT(changed, 20u);
    EXPECT_LE(worst, 4);
  }
}

TEST_F(ScratchDrawTest, KeepsItsPlaceAmongThePlainCopiesInTheFramesOnePass) {
  WriteSolidPng("blue.png", 64, 64, 0xFF0000FFu);
  WriteSolidPng("red.png", 40, 40, 0xFEFF0000u);  // alpha of its own, so turned through SDL apart
  const int blue = Gfx_LoadImage("blue.png", 0), red = Gfx_LoadImage("red.png", 0);
  Sys_ClearScreen();
  const long early = sdl_backend::EarlyFlushes();
  Gfx_Draw(100, 100, blue, 0);
  Gfx_DrawRotated(132, 132, 1.0, 0.785398, red, 1);  // a red diamond over the blue
  Gfx_Draw(140, 140, blue, 0);                      // blue again over its lower right
  Gfx_DrawLineSmooth(90.0f, 180.0f, 200.0f, 180.0f, Gfx_Color(0, 255, 0), 5.0f);  // and a line over all
  // All of it lands in one pass, at the present, in the order asked.
  Sys_SleepUntil(Sys_NowMs());
  EXPECT_EQ(sdl_backend::EarlyFlushes(), early);
  Grab();
  ExpectPixels({
      {104, 104, Rgb{0, 0, 255}},  // blue alone, outside the diamond
      {132, 120, Rgb{255, 0, 0}},  // the diamond
      {145, 145, Rgb{0, 0, 255}},  // the later blue over the diamond
      {150, 180, Rgb{0, 255, 0}},  // the line over the later blue
  });
}

TEST_F(ScratchDrawTest, ATurnedCopyThatChangesInPlaceIsDrawnAnew) {
  // Half a turn keeps the copy's place and size but not its pixels: the frame after
  // must not take the earlier one's part for its own.
  WritePng("halves.png", 40, 20, [] {
    std::vector<uint32_t> p(40 * 20);
    for (int i = 0; i < 40 * 20; ++i) p[i] = (i % 40) < 20 ? 0xFFFF0000u : 0xFF00FF00u;
    p[0] = 0;  // a clear corner: a picture with alpha of its own, turned through SDL
    return p;
  }());
  const int halves = Gfx_LoadImage("halves.png", 0);
  for (const double turn : {0.01, 3.14159265358979 + 0.01, 0.01}) {
    SCOPED_TRACE(turn);
    ASSERT_EQ(Sys_ClearScreen(), 0);
    Gfx_DrawRotated(640, 360, 1.0, turn, halves, 1);
    Sys_SleepUntil(Sys_NowMs());
    ASSERT_EQ(Sys_Present(), 0);
    int w = 0, h = 0;
    const std::vector<uint32_t> window = sdl_backend::ReadWindow(&w, &h);
    ASSERT_EQ(w, 1280);
    const bool redOnTheLeft = turn < 1.0;
    EXPECT_EQ(window[360 * 1280 + 628] & 0xFFFFFF, redOnTheLeft ? 0xFF0000u : 0x00FF00u);
    EXPECT_EQ(window[360 * 1280 + 652] & 0xFFFFFF, redOnTheLeft ? 0x00FF00u : 0xFF0000u);
  }
}

TEST_F(ScratchDrawTest, AFrameOfMoreTurnedCopiesThanArePooledLandsEveryOne) {
  // Alpha of their own, so turned through SDL apart; red and blue in turn, so that a
  // part reused before its copy has landed shows the other colour.
  WriteSolidPng("red.png", 12, 12, 0xFEFF0000u);
  WriteSolidPng("blue.png", 12, 12, 0xFE0000FFu);
  const int red = Gfx_LoadImage("red.png", 0), blue = Gfx_LoadImage("blue.png", 0);
  Sys_ClearScreen();
  constexpr int kCopies = 60;
  for (int i = 0; i < kCopies; ++i) Gfx_DrawRotated(15 + 21 * i, 300, 1.0, 0.1 * i + 0.05, i % 2 == 0 ? red : blue, 1);
  Grab();
  for (int i = 0; i < kCopies; ++i) {
    SCOPED_TRACE(i);
    const Rgb colour = i % 2 == 0 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
    ExpectPixels({{15 + 21 * i, 300, colour}, {15 + 21 * i, 320, Rgb{0, 0, 0}}});
  }
}

}  // namespace
