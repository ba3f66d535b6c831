// The finished frame reaches the window while the frame waits for its time, and the
// present only hands it to the window system on a thread of its own: the window must
// still show exactly what the frame drew, whatever happened in between.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "app/platform.h"
#include "platform/sdl/window_presenter.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

using sdl_backend::WindowPresenter;

// A show that holds the presenter's thread until the test lets it go.
struct HeldShow {
  std::mutex mutex;
  std::condition_variable changed;
  bool started = false;
  bool released = false;
  int shown = 0;

  void operator()() {
    std::unique_lock<std::mutex> lock(mutex);
    started = true;
    changed.notify_all();
    changed.wait(lock, [this] { return released; });
    ++shown;
  }
  void AwaitStart() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return started; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex);
    released = true;
    changed.notify_all();
  }
  int Shown() {
    std::lock_guard<std::mutex> lock(mutex);
    return shown;
  }
};

TEST(WindowPresenterTest, WaitHoldsTheCallerUntilThePostedPictureIsShown) {
  HeldShow show;
  WindowPresenter presenter([&show] { show(); });
  EXPECT_TRUE(presenter.Idle());
  presenter.Post();
  show.AwaitStart();
  EXPECT_FALSE(presenter.Idle());
  std::thread releaser([&show] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    show.Release();
  });
  presenter.Wait();
  EXPECT_EQ(show.Shown(), 1);
  EXPECT_TRUE(presenter.Idle());
  releaser.join();
}

TEST(WindowPresenterTest, ShowsEveryPostAndWhatWasPostedBeforeItStops) {
  std::atomic<int> shown{0};
  {
    WindowPresenter presenter([&shown] { ++shown; });
    for (int i = 0; i < 3; ++i) {
      presenter.Post();
      presenter.Wait();
    }
    EXPECT_EQ(shown.load(), 3);
    presenter.Post();
  }
  EXPECT_EQ(shown.load(), 4);
}

class PresentTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    std::vector<uint32_t> stripes(1280 * 720);
    for (size_t i = 0; i < stripes.size(); ++i) stripes[i] = (i / 1280 / 40) % 2 == 0 ? 0xFF3060C0u : 0x80F0E020u;
    WritePng("stripes.png", 1280, 720, stripes);
    stripesImage = Gfx_LoadImage("stripes.png", 0);
    ASSERT_GE(stripesImage, 0);
  }

  // The window against the back buffer after the present, pixel for pixel.
  void ExpectWindowShowsBackBuffer() {
    int w = 0, h = 0;
    const std::vector<uint32_t> window = sdl_backend::ReadWindow(&w, &h);
    Grab();
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    ASSERT_EQ(window.size(), pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < window.size(); ++i) differing += (window[i] & 0xFFFFFF) != (pixels[i] & 0xFFFFFF) ? 1 : 0;
    EXPECT_EQ(differing, 0u);
  }

  int stripesImage = -1;
};

TEST_F(PresentTest, TheWindowShowsTheFrameEvenWhenItChangedAfterTheWait) {
  struct Case {
    const char* name;
    void (*afterWait)(int image);
  };
  const Case kCases[] = {
      {"nothing", [](int) {}},
      {"a blended copy", [](int image) { Gfx_Draw(300, 200, image, 1); }},
      {"a box", [](int) { Gfx_DrawBox(100, 100, 400, 300, Gfx_Color(200, 20, 20), 1); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    for (int frame = 0; frame < 2; ++frame) {
      ASSERT_EQ(Sys_ProcessMessages(), 0);
      ASSERT_EQ(Sys_ClearScreen(), 0);
      Gfx_Draw(0, frame * 30, stripesImage, 1);
      Gfx_DrawBox(600, 400, 700, 500, Gfx_Color(20, 200, 20), 1);
      Gfx_Draw(-640, 360, stripesImage, 1);
      Sys_SleepUntil(Sys_NowMs());
      c.afterWait(stripesImage);
      ASSERT_EQ(Sys_Present(), 0);
      ExpectWindowShowsBackBuffer();
    }
  }
}

TEST_F(PresentTest, AWindowResizedAfterTheWaitGetsTheFrameScaled) {
  Gfx_DrawBox(0, 0, 1280, 720, Gfx_Color(0, 0, 128), 1);
  Sys_SleepUntil(Sys_NowMs());
  sdl_backend::SetWindowSize(2560, 1440);
  ASSERT_EQ(Sys_Present(), 0);
  int w = 0, h = 0;
  const std::vector<uint32_t> window = sdl_backend::ReadWindow(&w, &h);
  ASSERT_EQ(w, 2560);
  ASSERT_EQ(h, 1440);
  EXPECT_EQ(window[static_cast<size_t>(h - 2) * w + w - 2] & 0xFFFFFF, 0x000080u);
}

// A frame at rest (a title, a menu) repeats the last one draw for draw: it is already in
// the screen and the window and is not drawn again. Anything that could make the
// screen or the window hold something else in between must make it drawn again.
TEST_F(PresentTest, AFrameLikeTheLastIsDrawnAgainOnlyWhenSomethingMayHaveChanged) {
  WriteSolidPng("red.png", 1280, 720, 0xFFE01010u);
  struct Look {
    int image;
    int blendValue;
  };
  struct Case {
    const char* name;
    std::function<void(Look&)> between;  // after the first frame's present
    bool repeats;
    Rgb inBox;  // (650, 420) in the second frame
  };
  const Rgb stripe{0x30, 0x60, 0xC0};
  const Case kCases[] = {
      {"nothing", [](Look&) {}, true, stripe},
      {"a box drawn after the present", [](Look&) { Gfx_DrawBox(600, 400, 700, 500, Gfx_Color(20, 200, 20), 1); },
       false, stripe},
      {"another picture where the freed one was",
       [](Look& look) {
         Gfx_FreeImage(look.image, 0);
         look.image = Gfx_LoadImage("red.png", 0);
       },
       false, Rgb{0xE0, 0x10, 0x10}},
      {"a fainter copy", [](Look& look) { look.blendValue = 128; }, false, Rgb{0x18, 0x30, 0x60}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Look look{Gfx_LoadImage("stripes.png", 0), 255};
    ASSERT_GE(look.image, 0);
    const auto frame = [&look] {
      ASSERT_EQ(Sys_ClearScreen(), 0);
      Gfx_SetBlend(1, look.blendValue);
      Gfx_Draw(0, 0, look.image, 0);
      Gfx_SetBlend(0, 0);
      Sys_SleepUntil(Sys_NowMs());
      ASSERT_EQ(Sys_Present(), 0);
    };
    frame();
    c.between(look);
    const long repeatedBefore = sdl_backend::FramesRepeated();
    frame();
    EXPECT_EQ(sdl_backend::FramesRepeated() - repeatedBefore, c.repeats ? 1 : 0);
    ExpectWindowShowsBackBuffer();
    ExpectPixels({{650, 420, c.inBox}});
    Gfx_FreeImage(look.image, 0);
  }
}

}  // namespace
