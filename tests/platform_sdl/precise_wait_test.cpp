// Frame waits end on their moment however late the system wakes the sleeper, and
// watch the clock only as long as the recent wakes make necessary.
#include "platform/common/precise_wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int64_t kUs = 1'000;
constexpr int64_t kMs = 1'000'000;

// A clock whose sleeps wake a set time late, like the kernel's, and whose every look
// while watching costs a microsecond.
struct FakeClock {
  int64_t now = 0;
  int64_t late = 0;
  int sleeps = 0;
  int pauses = 0;
  int64_t Now() const { return now; }
  void SleepUntil(int64_t t) {
    ++sleeps;
    now = std::max(now, t) + late;
  }
  void Pause() {
    ++pauses;
    now += kUs;
  }
};

struct Fixture {
  FakeClock clock;
  PreciseWait<FakeClock> wait{clock};
  // Waits for a frame's 16 ms from now; how far past its moment the wait ended.
  int64_t Frame() {
    const int64_t deadline = clock.now + 16 * kMs;
    wait.Until(deadline);
    return clock.now - deadline;
  }
};

TEST(PreciseWaitTest, EndsOnTheMomentWhateverTheSleepsOvershootOnceTheyHaveBeenSeen) {
  for (int64_t late : {0 * kUs, 20 * kUs, 300 * kUs, 1500 * kUs}) {
    SCOPED_TRACE(late);
    Fixture f;
    f.clock.late = late;
    f.Frame();  // the first may end late: nothing has been seen of this machine yet
    for (int i = 0; i < 20; ++i) {
      f.clock.sleeps = 0;
      EXPECT_LT(f.Frame(), kUs);
      EXPECT_EQ(f.clock.sleeps, 1);  // the bulk of the wait is spent asleep
    }
  }
}

TEST(PreciseWaitTest, WatchesTheClockOnlyAsLongAsTheWakesNeed) {
  Fixture quiet;
  quiet.clock.late = 20 * kUs;
  for (int i = 0; i < 60; ++i) quiet.Frame();
  EXPECT_LE(quiet.wait.MarginNs(), PreciseWait<FakeClock>::kLeastMarginNs + 10 * kUs);
  quiet.clock.pauses = 0;
  quiet.Frame();
  EXPECT_LE(quiet.clock.pauses, 100);  // at most 0.1 ms of 16 spent watching

  // A busy spell widens the margin at once; quiet again, it narrows back, not at once.
  quiet.clock.late = 1500 * kUs;
  quiet.Frame();
  EXPECT_EQ(quiet.wait.MarginNs(), PreciseWait<FakeClock>::kMostMarginNs);
  quiet.clock.late = 20 * kUs;
  quiet.Frame();
  EXPECT_GT(quiet.wait.MarginNs(), 1 * kMs);
  for (int i = 0; i < 60; ++i) quiet.Frame();
  EXPECT_LE(quiet.wait.MarginNs(), PreciseWait<FakeClock>::kLeastMarginNs + 10 * kUs);
}

TEST(PreciseWaitTest, MomentsAlreadyPastOrTooCloseToSleepForAreNotSleptFor) {
  Fixture f;
  f.clock.now = 5 * kMs;
  f.wait.Until(4 * kMs);
  EXPECT_EQ(f.clock.now, 5 * kMs);
  EXPECT_EQ(f.clock.sleeps + f.clock.pauses, 0);

  f.wait.Until(5 * kMs + 50 * kUs);  // well within the margin
  EXPECT_EQ(f.clock.sleeps, 0);
  EXPECT_EQ(f.clock.now, 5 * kMs + 50 * kUs);
}

}  // namespace
