// The screen comes out of the helpers exactly as from the game's thread alone, whether
// bands are drawn from nothing or onto what the screen holds, and a helper that stops
// in the middle of a band (as one does when another program takes its processor) does
// not hold the frame up or spoil it when it wakes.
#include "platform/sdl/band_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using sdl_backend::BandJob;
using sdl_backend::BandRows;
using sdl_backend::BandWorkers;

constexpr int kWidth = 64, kHeight = 100, kBandRows = 8;  // 13 bands, the last of 4 rows

struct Screen {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kWidth * kHeight, 0xEEEEEEEEu);
  std::vector<uint32_t> copy = std::vector<uint32_t>(kWidth * kHeight, 0);

  BandJob Job(uint32_t seed, bool onto = false) {
    BandJob job;
    job.ontoScreen = onto;
    job.screen = reinterpret_cast<uint8_t*>(pixels.data());
    job.pitch = kWidth * 4;
    job.height = kHeight;
    job.rowBytes = kWidth * 4;
    job.bandRows = kBandRows;
    job.copyTo = reinterpret_cast<uint8_t*>(copy.data());
    job.copyPitch = kWidth * 4;
    if (onto) {
      job.land = [seed](int band, const BandRows& rows) { PaintOver(seed, band, rows); };
    } else {
      job.land = [seed](int band, const BandRows& rows) { Paint(seed, band, rows); };
    }
    return job;
  }

  // Every pixel depends on what was there: a band that did not start from the
  // screen's own rows comes out different.
  static void PaintOver(uint32_t seed, int band, const BandRows& rows) {
    const int top = band * kBandRows;
    for (int y = top; y < std::min(top + kBandRows, kHeight); ++y) {
      for (int x = 0; x < kWidth; ++x) rows.Row(y)[x] = rows.Row(y)[x] * 31u + seed + static_cast<uint32_t>(x);
    }
  }

  static void Paint(uint32_t seed, int band, const BandRows& rows) {
    const int top = band * kBandRows;
    for (int y = top; y < std::min(top + kBandRows, kHeight); ++y) {
      for (int x = 0; x < kWidth; ++x) rows.Row(y)[x] = seed * 2654435761u ^ static_cast<uint32_t>(y * 977 + x);
    }
  }
};

TEST(BandWorkersTest, EveryJobLandsAsOnTheCallerAloneIntoScreenAndCopy) {
  for (int helpers : {1, 3}) {
    SCOPED_TRACE(helpers);
    BandWorkers workers(helpers);
    // Many jobs in a row, some from nothing and some onto the last one's picture:
    // slots are reused and helpers join late or not at all.
    Screen shared, alone;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      const bool onto = seed % 3 != 0;
      workers.Run(shared.Job(seed, onto));
      BandWorkers::RunHere(alone.Job(seed, onto));
      ASSERT_EQ(shared.pixels, alone.pixels) << "job " << seed;
      ASSERT_EQ(shared.copy, alone.pixels) << "job " << seed;
    }
  }
}

TEST(BandWorkersTest, AHelperStoppedMidBandHoldsNothingUpAndIsIgnoredWhenItWakes) {
  for (bool onto : {false, true}) {
    SCOPED_TRACE(onto ? "onto the screen" : "from nothing");
    Screen screen;
    std::atomic<bool> helperInside{false}, released{false}, helperDone{false};
    const std::thread::id caller = std::this_thread::get_id();
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    BandJob job = screen.Job(7, onto);
    job.land = [&](int band, const BandRows& rows) {
      if (std::this_thread::get_id() != caller) {
        // The helper stops in its first band until the test lets it go, then writes
        // nonsense into its own rows: none of it may reach the screen.
        helperInside = true;
        while (!released && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::yield();
        for (int y = band * kBandRows; y < std::min(band * kBandRows + kBandRows, kHeight); ++y) {
          for (int x = 0; x < kWidth; ++x) rows.Row(y)[x] = 0xBADBADu;
        }
        helperDone = true;
        return;
      }
      // The caller waits for the helper to have taken a band before it draws its own.
      while (!helperInside && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::yield();
      onto ? Screen::PaintOver(7, band, rows) : Screen::Paint(7, band, rows);
    };
    Screen expected;
    BandWorkers::RunHere(expected.Job(7, onto));
    {
      BandWorkers workers(1);
      workers.Run(std::move(job));
      ASSERT_TRUE(helperInside.load());
      // The frame was finished while the helper was still stuck, its band drawn again.
      EXPECT_FALSE(released.load());
      EXPECT_FALSE(helperDone.load());
      EXPECT_EQ(workers.BandsTakenOver(), 1);
      EXPECT_EQ(screen.pixels, expected.pixels);
      EXPECT_EQ(screen.copy, expected.pixels);

      // Later jobs go on while the helper is still inside the old one.
      Screen next, nextExpected;
      workers.Run(next.Job(8, onto));
      BandWorkers::RunHere(nextExpected.Job(8, onto));
      EXPECT_EQ(next.pixels, nextExpected.pixels);
      released = true;
      while (!helperDone && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::yield();

      // A helper that lost its processor once will likely lose it again on a machine
      // this busy: the next jobs are drawn here alone for a while, then shared again.
      const auto countElsewhere = [&](Screen& target, uint32_t seed, std::atomic<int>& elsewhere) {
        BandJob counted = target.Job(seed, onto);
        counted.land = [&elsewhere, caller, paint = counted.land](int band, const BandRows& rows) {
          if (std::this_thread::get_id() != caller) ++elsewhere;
          std::this_thread::sleep_for(std::chrono::microseconds(300));  // time for a helper to join
          paint(band, rows);
        };
        workers.Run(std::move(counted));
      };
      std::atomic<int> duringRest{0}, afterRest{0};
      Screen resting;
      countElsewhere(resting, 9, duringRest);
      EXPECT_EQ(duringRest.load(), 0);
      for (uint32_t seed = 10; seed < 40 && afterRest == 0; ++seed) {
        Screen shared;
        countElsewhere(shared, seed, afterRest);
      }
      EXPECT_GT(afterRest.load(), 0);
    }  // the helper is joined here
    EXPECT_TRUE(helperDone.load());
    EXPECT_EQ(screen.pixels, expected.pixels);
    EXPECT_EQ(screen.copy, expected.pixels);
  }
}

// A job that reads what the caller changes next (the screen, when it is scaled into the
// window) must not have a helper still reading it then, however late that helper wakes.
TEST(BandWorkersTest, SettleReturnsOnlyOnceAHelperStoppedMidBandHasLeft) {
  Screen screen;
  std::atomic<bool> helperInside{false}, released{false}, helperDone{false};
  const std::thread::id caller = std::this_thread::get_id();
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  BandJob job = screen.Job(3);
  job.land = [&](int band, const BandRows& rows) {
    if (std::this_thread::get_id() != caller) {
      helperInside = true;
      while (!released && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::yield();
      helperDone = true;
      return;
    }
    while (!helperInside && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::yield();
    Screen::Paint(3, band, rows);
  };
  BandWorkers workers(1);
  workers.Run(std::move(job));
  ASSERT_TRUE(helperInside.load());
  std::atomic<bool> settled{false};
  bool helperDoneWhenSettled = false;
  std::thread settling([&] {
    workers.Settle();
    helperDoneWhenSettled = helperDone.load();
    settled = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(settled.load());
  released = true;
  settling.join();
  EXPECT_TRUE(helperDoneWhenSettled);
  // With nobody inside it returns at once.
  workers.Settle();
}

}  // namespace
