/*
 * Checks CommonTick, the per-frame update shared by characters, through TestChara. It covers how
 * stuns start, lengthen, shorten and end, and how zero health leads to dying, the down sound and
 * removal. It also covers how long each timed effect lasts, how screen coordinates come from the
 * camera, and which cells CommonAnim picks. Sound checks count recorded Snd_Play calls of the down
 * sound's path.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/platform.h"
#include "chara/combat_resources.h"
#include "tests/chara/chara_fixture.h"

namespace {

constexpr const char* kDown = "Sounds/SE/SE_down.ogg";

using CommonTickTest = CharaTest;

// Ticks until the state leaves `state`; returns the number of ticks (cap 2000).
int TicksWhileIn(TestChara& c, int state) {
  // The cap keeps a state that never ends from hanging the test. Such a state returns 2000, which
  // fails the expected count.
  int ticks = 0;
  while (c.state == state && ticks < 2000) {
    c.CommonTick(true);
    ++ticks;
  }
  return ticks;
}

TEST_F(CommonTickTest, StunEndsAfterItsLengthIntoStateZero) {
  TestChara c;
  c.SetState(3);
  // Stun resets this to 0 although it was set to 6.
  c.stateAfterStun = 6;  // a stun always returns to state 0
  c.CommonTick(true);
  c.Stun(50);
  EXPECT_EQ(c.state, kStateStunned);
  EXPECT_EQ(c.stateAfterStun, 0);
  // Frame 0 of the stun is the tick after Stun; it ends when the timer has reached 50.
  EXPECT_EQ(TicksWhileIn(c, kStateStunned), 52);
  EXPECT_EQ(c.state, 0);
  EXPECT_EQ(c.stateTimer, 0);
}

TEST_F(CommonTickTest, StunDuringStunChangesTheLengthWithoutRestarting) {
  TestChara c;
  c.Stun(50);
  for (int i = 0; i < 20; ++i) c.CommonTick(true);
  // Twenty ticks put the timer at 19, and the new Stun keeps it. Only 82 - 20 = 62 ticks remain of
  // the 82 a fresh 80-frame stun would take.
  c.Stun(80);
  EXPECT_EQ(c.stateTimer, 19);
  EXPECT_EQ(TicksWhileIn(c, kStateStunned), 82 - 20);
}

TEST_F(CommonTickTest, StunShortenedBelowTheTimeSpentEndsAtOnce) {
  TestChara c;
  c.Stun(50);
  for (int i = 0; i < 30; ++i) c.CommonTick(true);
  // The timer is already at 29, past the new length of 10, so the very next tick ends the stun.
  c.Stun(10);
  EXPECT_EQ(TicksWhileIn(c, kStateStunned), 1);
}

TEST_F(CommonTickTest, HpZeroStartsDyingOnTheNextTickAndRemovalAfterThirtyFrames) {
  TestChara c;
  // The hit empties all 100 HP but changes no state and plays nothing; the next CommonTick starts
  // dying.
  c.TakeHit(100, 0, HitKind::Normal, 0, nullptr);
  EXPECT_EQ(c.state, 0);
  EXPECT_EQ(PlaysOf(kDown), 0);

  c.CommonTick(true);
  EXPECT_EQ(c.state, kStateDying);
  EXPECT_EQ(PlaysOf(kDown), 1);

  int timerBefore = -1;
  // removeMe is raised on the tick that finds the timer at 30, and the down sound is not replayed
  // during dying.
  for (int i = 0; i < 100 && !c.removeMe; ++i) {
    timerBefore = c.stateTimer;
    c.CommonTick(true);
  }
  EXPECT_TRUE(c.removeMe);
  EXPECT_EQ(timerBefore, 30);
  EXPECT_EQ(PlaysOf(kDown), 1);  // entered once
}

TEST_F(CommonTickTest, DyingRestartsTheDownSoundIfItIsStillPlaying) {
  TestChara c;
  // Playing the down sound first leaves it playing when dying begins.
  Snd_Play(seDown, 1, 1);
  headless::ClearCalls();
  c.hp = 0;
  c.CommonTick(true);
  const auto& calls = headless::Calls();
  // Dying stops the sound and then plays it again with the same arguments, and makes no other
  // platform calls.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "Snd_Stop");
  EXPECT_EQ(calls[1].op, "Snd_Play");
  EXPECT_EQ(calls[1].args, (std::vector<double>{double(seDown), 1, 1}));
}

// Starts one effect, reads whether it is still on, and holds how many ticks it stays on; the next
// tick must end it.
struct TimedEffect {
  const char* name;
  std::function<void(TestChara&)> start;
  std::function<bool(const TestChara&)> running;
  int ticksRunning;  // ticks after the start that still find it running
};

TEST_F(CommonTickTest, TimedEffectsRunForTheirFrames) {
  // A barrier of length 5 lasts 5 ticks, the weak point 500, red tint 600 and fade-in 49.
  const TimedEffect effects[] = {
      {"barrier", [](TestChara& c) { c.StartBarrier(5, 1); },
       [](const TestChara& c) { return c.barrierActive; }, 5},
      {"weak point", [](TestChara& c) { c.ExposeWeakness(); },
       [](const TestChara& c) { return c.weakExposed; }, 500},
      {"red tint", [](TestChara& c) { c.redTint = true; },
       [](const TestChara& c) { return c.redTint; }, 600},
      {"fade-in", [](TestChara& c) { c.fadeIn = true; },
       [](const TestChara& c) { return c.fadeIn; }, 49},
  };
  for (const TimedEffect& e : effects) {
    SCOPED_TRACE(e.name);
    TestChara c;
    e.start(c);
    for (int i = 0; i < e.ticksRunning; ++i) c.CommonTick(true);
    EXPECT_TRUE(e.running(c));
    c.CommonTick(true);
    EXPECT_FALSE(e.running(c));
  }
}

TEST_F(CommonTickTest, RedTintTimerIsZeroAgainWhenItEnds) {
  TestChara c;
  c.redTint = true;
  // Ending the tint also zeroes its timer, and timers of effects never started stay at 0 through
  // all 601 ticks.
  for (int i = 0; i < 601; ++i) c.CommonTick(true);
  EXPECT_FALSE(c.redTint);
  EXPECT_EQ(c.redTintTimer, 0);
  EXPECT_EQ(c.fadeInTimer, 0);  // effects not started do not count
  EXPECT_EQ(c.weakTimer, 0);
}

TEST_F(CommonTickTest, ScreenPositionFollowsTheCameraUnlessTheCharacterPlacesItself) {
  AimCamera(1000.0f, 700.0f, 3072, 2048);
  TestChara c;
  c.posX = 1100.5f;
  c.posY = 650.0f;
  // With true the character places itself and screenX stays 0; with false it is derived from the
  // camera.
  c.CommonTick(true);
  EXPECT_EQ(c.screenX, 0);
  c.CommonTick(false);
  // The expected 740 and 310 put the view's top-left at (360, 340), 640 and 360 back from the
  // target, with the half pixel of 1100.5 dropped.
  EXPECT_EQ(c.screenX, 740);
  EXPECT_EQ(c.screenY, 310);
}

// Outside dying, CommonAnim leaves animFrame alone and only sets mirror, to 1 for facings 0 and 2.
// When dying with facings 0 to 3 it picks a down cell, 4 at timer 13 and 0 at timer 16, while
// facing 5 keeps the previous 9.
TEST_F(CommonTickTest, CommonAnimShowsTheDownCellsAndMirrorsTwoFacings) {
  TestChara c;
  for (int dir : {0, 1, 2, 3, 5}) {
    c.direction = dir;
    c.animFrame = 9;
    c.stateTimer = 13;
    c.state = 4;
    c.CommonAnim();
    EXPECT_EQ(c.animFrame, 9);
    EXPECT_EQ(c.mirror, dir == 0 || dir == 2 ? 1 : 0) << dir;
    c.state = kStateDying;
    c.CommonAnim();
    EXPECT_EQ(c.animFrame, dir <= 3 ? 4 : 9) << dir;
    c.stateTimer = 16;
    c.CommonAnim();
    EXPECT_EQ(c.animFrame, dir <= 3 ? 0 : 9) << dir;
  }
}

}  // namespace
