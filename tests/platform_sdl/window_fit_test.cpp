#include "platform/common/window_fit.h"

#include <gtest/gtest.h>

namespace {

using window_fit::Borders;
using window_fit::Size;
using window_fit::SizeFor;

// A usual desktop's frame: a title bar and thin edges.
constexpr Borders kFramed = {30, 4, 4, 4};

TEST(WindowFit, FitTakesTheLargestWholeScaleThatFitsWithItsFrame) {
  struct Case {
    Size usable;
    Borders borders;
    Size expected;
  };
  const Case cases[] = {
      // 1x plus its title bar does not fit: the largest 16:9 size that does.
      {{1280, 720}, kFramed, {1216, 684}},
      {{1366, 768}, kFramed, {1280, 720}},
      {{1366, 768}, {48, 0, 0, 0}, {1280, 720}},
      {{1366, 740}, {48, 0, 0, 0}, {1216, 684}},  // a panel as well
      {{1920, 1080}, kFramed, {1280, 720}},
      // 2x needs the whole 2560 x 1440 and the frame on top.
      {{2560, 1440}, kFramed, {1280, 720}},
      {{2560, 1440}, {}, {2560, 1440}},
      {{3840, 2160}, kFramed, {2560, 1440}},
      {{3840, 2160}, {}, {3840, 2160}},
      // Tiny screens: never below a quarter of the picture.
      {{1024, 600}, kFramed, {992, 558}},
      {{200, 100}, kFramed, {320, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.usable.width << "x" << c.usable.height << " top " << c.borders.top);
    const Size size = SizeFor(0, c.usable, c.borders);
    EXPECT_EQ(size.width, c.expected.width);
    EXPECT_EQ(size.height, c.expected.height);
    EXPECT_EQ(size.width * 9, size.height * 16);
    if (c.expected.width > 320) {
      EXPECT_LE(size.width + c.borders.left + c.borders.right, c.usable.width);
      EXPECT_LE(size.height + c.borders.top + c.borders.bottom, c.usable.height);
    }
  }
}

TEST(WindowFit, FixedScalesIgnoreTheDesktop) {
  for (Size usable : {Size{1280, 720}, Size{3840, 2160}}) {
    EXPECT_EQ(SizeFor(1, usable, kFramed), (Size{1280, 720}));
    EXPECT_EQ(SizeFor(2, usable, kFramed), (Size{1920, 1080}));
    EXPECT_EQ(SizeFor(3, usable, kFramed), (Size{2560, 1440}));
  }
}

}  // namespace
