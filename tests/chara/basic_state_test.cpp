/*
 * Checks BasicState: its camera-target pointers after construction, how SetState and
 * TickStateTimer count frames, and how animation cells come from the timer and facing. It also
 * checks how eight-way and diagonal steps move and how they stop at the ellipse wall of area 1.
 * All other tests run in area 3, which SetUp selects and where nothing is blocked.
 */
#include <gtest/gtest.h>

#include "chara/basic_state.h"
#include "tests/chara/chara_fixture.h"
#include "world/area_mgr.h"

namespace {

using BasicStateTest = CharaTest;

// SetUp's AimCamera made followX and followY the camera target, and a fresh state must hold those
// same addresses.
TEST_F(BasicStateTest, FollowsTheCameraTargetFromConstruction) {
  BasicState s;
  EXPECT_EQ(s.targetX, &followX);
  EXPECT_EQ(s.targetY, &followY);
  EXPECT_EQ(s.state, 0);
  EXPECT_FALSE(s.stateChanged);
}

// SetState to a new state zeroes the timer and raises stateChanged. The next tick keeps the timer
// at 0 and lowers the flag, so that tick is the state's frame 0. SetState with the current state
// neither restarts the timer nor flags a change. lifeFrames counts all four ticks across the
// change.
TEST_F(BasicStateTest, StateTimerCountsFromZeroOnTheFirstFrame) {
  BasicState s;
  s.TickStateTimer();
  s.TickStateTimer();
  EXPECT_EQ(s.stateTimer, 2);
  s.SetState(2);
  EXPECT_TRUE(s.stateChanged);
  EXPECT_EQ(s.stateTimer, 0);
  s.TickStateTimer();  // the state's frame 0
  EXPECT_EQ(s.stateTimer, 0);
  EXPECT_FALSE(s.stateChanged);
  s.TickStateTimer();
  s.SetState(2);  // same state: the timer runs on
  EXPECT_EQ(s.stateTimer, 1);
  EXPECT_FALSE(s.stateChanged);
  EXPECT_EQ(s.lifeFrames, 4);
}

// Facings 1 and 2 land on row 10 (10 + 2 = 12) and facings 0 and 3 on row 20 (20 + 2 = 22).
// Direction 4 matches neither row and leaves the earlier -5 in place.
TEST_F(BasicStateTest, AnimFramePicksTheRowByFacing) {
  struct Case {
    int direction;
    int animFrame;
  };
  for (const Case k : {Case{0, 22}, Case{1, 12}, Case{2, 12}, Case{3, 22}, Case{4, -5}}) {
    BasicState s;
    s.animFrame = -5;
    s.direction = k.direction;
    s.stateTimer = 19;  // cell (19 / 3) mod 4 = 2 of the row
    s.SetAnimFrame(3, 4, 10, 20);
    EXPECT_EQ(s.animFrame, k.animFrame) << k.direction;
  }
}

// From frame 15 the cell steps down 10, 9, 8, 7 every three frames and then repeats, so frame 27
// is back at 10. Frames 0 and 14 still give 10 and 9.
TEST_F(BasicStateTest, ReverseAnimFrameWrapsUnsignedBeforeFrameFifteen) {
  struct Case {
    int stateTimer;
    int animFrame;
  };
  for (const Case k : {Case{0, 10}, Case{14, 9}, Case{15, 10}, Case{18, 9}, Case{24, 7},
                       Case{27, 10}}) {
    BasicState s;
    s.stateTimer = k.stateTimer;
    s.SetAnimFrameReverse();
    EXPECT_EQ(s.animFrame, k.animFrame) << k.stateTimer;
  }
}

struct StepCase {
  int dir;
  float dx;
  float dy;
};

// With speed 10, diagonals 0 to 3 move 2 across and 1 up or down, and 4 to 7 move 2 along one
// axis. Directions 8 and -1 stay put. MoveDiagonal gives the same result for 0 to 3 and ignores
// every other direction.
TEST_F(BasicStateTest, StepsMoveTwiceAsFarAcrossOnTheDiagonals) {
  const StepCase eightWay[] = {{0, -2, -1}, {1, -2, 1}, {2, 2, 1},  {3, 2, -1}, {4, 0, -2},
                               {5, 2, 0},   {6, -2, 0}, {7, 0, 2}, {8, 0, 0},  {-1, 0, 0}};
  for (const StepCase& k : eightWay) {
    SCOPED_TRACE(k.dir);
    BasicState eight;
    eight.posX = 500.0f;
    eight.posY = 400.0f;
    eight.MoveEightWay(k.dir, 10, false);
    EXPECT_FLOAT_EQ(eight.posX, 500.0f + k.dx);
    EXPECT_FLOAT_EQ(eight.posY, 400.0f + k.dy);

    BasicState diagonal;
    diagonal.posX = 500.0f;
    diagonal.posY = 400.0f;
    diagonal.MoveDiagonal(k.dir, 10, false);
    const bool moves = k.dir >= 0 && k.dir <= 3;
    EXPECT_FLOAT_EQ(diagonal.posX, moves ? 500.0f + k.dx : 500.0f);
    EXPECT_FLOAT_EQ(diagonal.posY, moves ? 400.0f + k.dy : 400.0f);
  }
}

// Area 1 is an ellipse centred at (1536, 1024), 820 across and 410 down.
TEST_F(BasicStateTest, BlockedStepMovesNothingUnlessWallsAreIgnored) {
  // 819 right of the centre is just inside the wall. ProbeStep answers true when the step is
  // blocked: direction 5 at 10 is blocked, while direction 6 and direction 5 at 2 are free.
  CurrentAreaId = 1;
  BasicState s;
  s.posX = 1536.0f + 819.0f;
  s.posY = 1024.0f;
  EXPECT_TRUE(s.ProbeStep(5, 10.0f));
  EXPECT_FALSE(s.ProbeStep(6, 10.0f));
  EXPECT_FALSE(s.ProbeStep(5, 2.0f));  // a short step stays inside
  // A blocked step is refused whole, with neither coordinate moved.
  s.MoveDiagonal(2, 10, false);
  s.MoveEightWay(5, 10, false);
  EXPECT_FLOAT_EQ(s.posX, 2355.0f);  // no sliding along the wall either
  EXPECT_FLOAT_EQ(s.posY, 1024.0f);

  // With the last argument true the step goes through the wall, 2 to the right onto an outside
  // point. Stepping left from there is free and brings x back to 2355.
  s.MoveEightWay(5, 10, true);
  EXPECT_FLOAT_EQ(s.posX, 2357.0f);
  EXPECT_TRUE(s.ProbeStep(9, 10.0f));  // no direction: the spot itself, which is outside
  EXPECT_FALSE(s.ProbeStep(6, 10.0f));
  s.MoveEightWay(6, 10, false);
  EXPECT_FLOAT_EQ(s.posX, 2355.0f);
}

// Area 1 blocks 821 right of its centre but not 820, and area 3 blocks nothing even far out.
TEST_F(BasicStateTest, IsBlockedAtTestsThePoint) {
  CurrentAreaId = 1;
  EXPECT_TRUE(IsBlockedAt(1536 + 821, 1024));
  EXPECT_FALSE(IsBlockedAt(1536 + 820, 1024));
  CurrentAreaId = 3;
  EXPECT_FALSE(IsBlockedAt(-100000, 100000));
}

}  // namespace
