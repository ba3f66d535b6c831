#include "app/frame_time_overlay.h"

#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "app/preferences.h"
#include "platform/headless/headless.h"
#include "tests/support/headless_fixture.h"

namespace {

TEST(FrameTimeOverlay, CountsTheLastSecondOnly) {
  FrameTimeOverlay overlay;
  EXPECT_EQ(overlay.FramesPerSecond(), 0);
  EXPECT_EQ(overlay.WorstMs(), 0);
  int now = 0;
  // A second of 60 frames with one hitch of 50 ms.
  overlay.Frame(now);
  for (int i = 0; i < 60; ++i) overlay.Frame(now += (i == 30 ? 50 : 16));
  EXPECT_EQ(overlay.FramesPerSecond(), 60);
  EXPECT_EQ(overlay.MedianMs(), 16);
  EXPECT_EQ(overlay.WorstMs(), 50);
  // A second later the hitch has left the window: the frames that ended within the
  // last 1000 ms are 994, 1010, ... 1986.
  for (int i = 0; i < 62; ++i) overlay.Frame(now += 16);
  EXPECT_EQ(now, 1986);
  EXPECT_EQ(overlay.WorstMs(), 16);
  EXPECT_EQ(overlay.FramesPerSecond(), 63);
  overlay.Forget();
  overlay.Frame(now += 5000);
  EXPECT_EQ(overlay.FramesPerSecond(), 0);
}

class FrameTimeLoop : public HeadlessTest {};

// Drawn after everything the scene draws, and only when asked for.
TEST_F(FrameTimeLoop, DrawnLastAndOnlyWhenOn) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    headless::Reset();
    Prefs.frameTime = on;
    MainLoop loop;
    ASSERT_TRUE(loop.Startup());
    for (int i = 0; i < 3; ++i) loop.RunIteration();
    headless::ClearCalls();
    loop.RunIteration();
    const auto texts = headless::CallsOf("Font_DrawDefault");
    EXPECT_EQ(texts.size(), on ? 1u : 0u);
    if (on) {
      EXPECT_NE(texts[0].text.find("fps"), std::string::npos);
      // Nothing drawn after it, and the scene did draw before it.
      EXPECT_FALSE(headless::CallsOf("Gfx_Draw").empty());
      bool seen = false;
      for (const headless::Call& c : headless::Calls()) {
        if (c.op == "Font_DrawDefault") {
          seen = true;
        } else if (seen) {
          EXPECT_TRUE(c.op.rfind("Gfx_", 0) != 0 && c.op.rfind("Font_", 0) != 0) << c.op;
        }
      }
    }
    loop.Shutdown();
  }
}

}  // namespace
