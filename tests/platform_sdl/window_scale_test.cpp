// The screen scaled into a window of another size: filtered scales give SDL's own
// filtered pixels, whole-number scales repeat every pixel as it is, any split into
// bands gives the same picture, and through the backend a frame that repeats the last
// one is neither scaled nor given to the window system again.
#include "platform/sdl/window_scale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "app/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

using sdl_backend::BandRows;
using sdl_backend::WindowScale;

struct Shape {
  int screenW, screenH, windowW, windowH;
  SDL_Rect to;
};

std::vector<uint32_t> Noise(int w, int h, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (uint32_t& p : pixels) p = random();
  return pixels;
}

// The whole window through WindowScale, in bands of bandRows (the last may be shorter),
// each made in rows of its own as a helper makes it.
std::vector<uint32_t> Scaled(const Shape& s, const std::vector<uint32_t>& screen, int bandRows) {
  const WindowScale scale(s.screenW, s.screenH, s.windowW, s.windowH, s.to.x, s.to.y, s.to.w, s.to.h);
  std::vector<uint32_t> window;
  for (int top = 0; top < s.windowH; top += bandRows) {
    const int bottom = std::min(top + bandRows, s.windowH);
    std::vector<uint32_t> band(static_cast<size_t>(s.windowW) * (bottom - top), 0xDEADBEEFu);
    scale.Rows(reinterpret_cast<const uint8_t*>(screen.data()), s.screenW * 4,
               BandRows{reinterpret_cast<uint8_t*>(band.data()), s.windowW * 4, top}, top, bottom);
    window.insert(window.end(), band.begin(), band.end());
  }
  return window;
}

// What SDL_SoftStretchLinear makes of the screen in a black window.
std::vector<uint32_t> SdlFiltered(const Shape& s, std::vector<uint32_t> screen) {
  std::vector<uint32_t> window(static_cast<size_t>(s.windowW) * s.windowH, 0);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(screen.data(), s.screenW, s.screenH, 32, s.screenW * 4,
                                                         SDL_PIXELFORMAT_RGB888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(window.data(), s.windowW, s.windowH, 32, s.windowW * 4,
                                                       SDL_PIXELFORMAT_RGB888);
  SDL_Rect rect = s.to;
  EXPECT_EQ(SDL_SoftStretchLinear(from, nullptr, to, &rect), 0) << SDL_GetError();
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return window;
}

// Positions where two pictures differ, at most a few, for a readable failure.
std::string FirstDifferences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
  std::string out;
  int shown = 0;
  for (size_t i = 0; i < a.size() && shown < 4; ++i) {
    if (a[i] == b[i]) continue;
    char line[96];
    std::snprintf(line, sizeof line, " (%zu, %zu): %08X against %08X", i % width, i / width, a[i], b[i]);
    out += line;
    ++shown;
  }
  return out;
}

TEST(WindowScaleTest, FilteredScalesGiveSdlsOwnPixels) {
  const Shape kShapes[] = {
      {64, 36, 96, 54, {0, 0, 96, 54}},        // 1.5 times
      {64, 36, 101, 60, {0, 1, 101, 57}},      // odd sizes, bars above and below
      {64, 36, 40, 30, {0, 3, 40, 22}},        // smaller than the screen
      {64, 36, 200, 60, {47, 0, 106, 60}},     // bars left and right
      {1280, 720, 1920, 1080, {0, 0, 1920, 1080}},
      {1280, 720, 1366, 768, {0, 0, 1365, 768}},
  };
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(::testing::Message() << s.screenW << "x" << s.screenH << " in " << s.windowW << "x" << s.windowH);
    const std::vector<uint32_t> screen = Noise(s.screenW, s.screenH, static_cast<uint32_t>(s.windowW));
    const WindowScale scale(s.screenW, s.screenH, s.windowW, s.windowH, s.to.x, s.to.y, s.to.w, s.to.h);
    EXPECT_FALSE(scale.WholeNumber());
    const std::vector<uint32_t> ours = Scaled(s, screen, s.windowH);
    const std::vector<uint32_t> sdls = SdlFiltered(s, screen);
    EXPECT_TRUE(ours == sdls) << FirstDifferences(ours, sdls, s.windowW);
  }
}

TEST(WindowScaleTest, WholeNumberScalesRepeatEachPixelAsItIs) {
  const Shape kShapes[] = {
      {64, 36, 128, 72, {0, 0, 128, 72}},
      {64, 36, 140, 80, {6, 4, 128, 72}},
      {64, 36, 192, 110, {0, 1, 192, 108}},
  };
  for (const Shape& s : kShapes) {
    const int k = s.to.w / s.screenW;
    SCOPED_TRACE(k);
    const std::vector<uint32_t> screen = Noise(s.screenW, s.screenH, 5);
    EXPECT_TRUE(WindowScale(s.screenW, s.screenH, s.windowW, s.windowH, s.to.x, s.to.y, s.to.w, s.to.h).WholeNumber());
    const std::vector<uint32_t> ours = Scaled(s, screen, s.windowH);
    std::vector<uint32_t> expected(ours.size(), 0);
    for (int y = 0; y < s.to.h; ++y) {
      for (int x = 0; x < s.to.w; ++x) {
        expected[static_cast<size_t>(y + s.to.y) * s.windowW + x + s.to.x] = screen[(y / k) * s.screenW + x / k];
      }
    }
    EXPECT_TRUE(ours == expected) << FirstDifferences(ours, expected, s.windowW);
  }
}

// Helpers make the window in bands; a band may start inside a repeated row or between
// the two screen rows a filtered row mixes.
TEST(WindowScaleTest, AnySplitIntoBandsGivesTheSamePicture) {
  const Shape kShapes[] = {
      {64, 36, 96, 54, {0, 0, 96, 54}},
      {64, 36, 140, 80, {6, 4, 128, 72}},
      {64, 36, 192, 110, {0, 1, 192, 108}},
  };
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.windowW);
    const std::vector<uint32_t> screen = Noise(s.screenW, s.screenH, 9);
    const std::vector<uint32_t> whole = Scaled(s, screen, s.windowH);
    for (int bandRows : {1, 2, 5, 32}) {
      EXPECT_TRUE(Scaled(s, screen, bandRows) == whole) << bandRows << " rows a band";
    }
  }
}

class ScaledWindowTest : public SdlTest {
 protected:
  void SetUp() override {
    options.drawHelpers = 2;
    SdlTest::SetUp();
    // Every pixel different, so that a pixel taken from the wrong place shows.
    std::vector<uint32_t> picture = Noise(1280, 720, 3);
    for (uint32_t& p : picture) p |= 0xFF000000u;
    WritePng("noise.png", 1280, 720, picture);
    // Clear above, so that only its lower half changes anything.
    std::vector<uint32_t> dotPixels(40 * 80, 0u);
    std::fill(dotPixels.begin() + 40 * 40, dotPixels.end(), 0xFFF0F020u);
    WritePng("dot.png", 40, 80, dotPixels);
    noise = Gfx_LoadImage("noise.png", 0);
    dot = Gfx_LoadImage("dot.png", 0);
    ASSERT_GE(noise, 0);
    ASSERT_GE(dot, 0);
  }

  // One frame of the game's loop: the picture, the dot at (x, y), the wait, the present.
  void Frame(int dotX, bool waitFirst = true, int dotY = 300) {
    ASSERT_EQ(Sys_ProcessMessages(), 0);
    ASSERT_EQ(Sys_ClearScreen(), 0);
    Gfx_Draw(0, 0, noise, 0);
    Gfx_Draw(dotX, dotY, dot, 1);
    if (waitFirst) Sys_SleepUntil(Sys_NowMs());
    ASSERT_EQ(Sys_Present(), 0);
  }

  // The window as the window system was last given it, against the screen scaled as
  // the backend has always scaled it. Reading the screen back makes the next frame
  // count as new.
  void ExpectWindowShowsScreen(int windowW, int windowH) {
    int w = 0, h = 0;
    std::vector<uint32_t> window = sdl_backend::ReadWindow(&w, &h);
    ASSERT_EQ(w, windowW);
    ASSERT_EQ(h, windowH);
    Grab();
    const double scale = std::min(double(w) / 1280, double(h) / 720);
    Shape s{1280, 720, w, h, {0, 0, int(1280 * scale), int(720 * scale)}};
    s.to.x = (w - s.to.w) / 2;
    s.to.y = (h - s.to.h) / 2;
    std::vector<uint32_t> expected;
    if (s.to.w % 1280 == 0 && s.to.h % 720 == 0) {
      expected = Scaled(s, pixels, h);  // checked against plain repetition above
    } else {
      expected = SdlFiltered(s, pixels);
    }
    for (uint32_t& p : window) p &= 0xFFFFFF;
    for (uint32_t& p : expected) p &= 0xFFFFFF;
    EXPECT_TRUE(window == expected) << FirstDifferences(window, expected, w);
  }

  int noise = -1, dot = -1;
};

// Each frame is a new one; the second and third differ from the one before only where
// the dot was and is, and only the window rows made from those are made again.
TEST_F(ScaledWindowTest, EverySizeShowsTheScreenAsBeforeWithOrWithoutHelpers) {
  const SDL_Point kSizes[] = {{1920, 1080}, {1366, 768}, {2560, 1440}, {3840, 2160}, {800, 600}};
  for (const SDL_Point size : kSizes) {
    for (int helpers : {0, 2}) {
      SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << ", helpers " << helpers);
      sdl_backend::SetDrawHelpers(helpers);
      sdl_backend::SetWindowSize(size.x, size.y);
      Frame(100 + helpers);
      ExpectWindowShowsScreen(size.x, size.y);
      Frame(100, true, 0);
      Frame(500, true, 661);  // moved from the top to the bottom edge
      ExpectWindowShowsScreen(size.x, size.y);
    }
  }
}

// A title at rest repeats its frame: at any window size the window system then gets
// nothing new, until it may have lost the picture (the window was covered and is
// uncovered) or the frame changes.
TEST_F(ScaledWindowTest, ARepeatedFrameIsNeitherScaledNorGivenToTheWindowSystemAgain) {
  const SDL_Point kSizes[] = {{1280, 720}, {1920, 1080}, {2560, 1440}};
  for (const SDL_Point size : kSizes) {
    for (bool waitFirst : {true, false}) {
      SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << (waitFirst ? ", copied in the wait" : ""));
      sdl_backend::SetWindowSize(size.x, size.y);
      int w = 0, h = 0;
      const auto updates = [&] {
        sdl_backend::ReadWindow(&w, &h);  // waits for the picture on its way out
        return sdl_backend::WindowUpdates();
      };
      Frame(100, waitFirst);
      long given = updates();
      const long repeated = sdl_backend::FramesRepeated();
      Frame(100, waitFirst);
      Frame(100, waitFirst);
      EXPECT_EQ(sdl_backend::FramesRepeated() - repeated, 2);
      EXPECT_EQ(updates(), given);

      SDL_Event exposed{};
      exposed.type = SDL_WINDOWEVENT;
      exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
      ASSERT_EQ(SDL_PushEvent(&exposed), 1);
      Frame(100, waitFirst);
      EXPECT_EQ(sdl_backend::FramesRepeated() - repeated, 3);
      EXPECT_EQ(updates(), given + 1);
      ExpectWindowShowsScreen(size.x, size.y);

      given = updates();
      Frame(140, waitFirst);
      EXPECT_EQ(updates(), given + 1);
      ExpectWindowShowsScreen(size.x, size.y);
    }
  }
}

}  // namespace
