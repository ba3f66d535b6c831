/*
 * Tests the warping enemy of kind 4. The tests cover how its variant delays the first warp and
 * when the pure Enemy4Collects choice decides to collect. They also cover its storm of strikes and
 * their spacing, a collection cut short by an approaching player, and where a warp lands. Most
 * tests spawn it at the floor centre and place the player at a fixed offset. They then run enemy
 * frames with RunUntil or a fixed count, counting storm strikes with EnemyObjects(7) and blasts
 * with EnemyObjects(8).
 */
#include <cmath>

#include "enemy/enemy4.h"
#include "tests/enemy/enemy4_11_fixture.h"

namespace {

class Enemy4Test : public LateKindTest {};

// The variant delays only the first warp, frame for frame.
TEST_F(Enemy4Test, FirstWarpWaitsForTheVariant) {
  struct Case {
    int variant;
    int warpFrame;
  };
  // Variant 25 adds exactly 25 frames, while -4 warps at frame 50 just like 0, so a negative
  // variant does not shorten the wait.
  for (const Case c : {Case{0, 50}, Case{25, 75}, Case{-4, 50}}) {
    SCOPED_TRACE(c.variant);
    Enemy4& e = Spawn<Enemy4>(1536, 1024, 1, c.variant);
    PlacePlayer(e, 600.0f, 0.0f);
    int frame = 0;
    while (e.state != Enemy4State::Warp && frame < 200) {
      EnemyFrame();
      ++frame;
    }
    // frame also counts the frame that entered Warp, so frame - 1 is that frame's number counted
    // from 0.
    EXPECT_EQ(frame - 1, c.warpFrame);
    enemies.clear();
  }
}

// Enemy4Collects takes hp, max hp, nearness and r alone, so this test needs no fixture.
TEST(Enemy4Choice, CollectsMoreOftenTheMoreItIsHurtAndNeverNearAtFullHealth) {
  struct Case {
    int hp;
    bool near;
    int r;
    bool collects;
  };
  // With a maximum of 200, away from the player: 101 to 200 hp collects only at r 0, 51 to 100 up
  // to r 1, and 50 up to r 2. When near, only 50 hp with r 0 collects among these cases.
  const Case cases[] = {
      {200, false, 0, true},  {200, false, 1, false}, {101, false, 1, false}, {100, false, 1, true},
      {100, false, 2, false}, {50, false, 2, true},   {50, false, 3, false},  {51, false, 2, false},
      {200, true, 0, false},  {100, true, 0, false},  {50, true, 0, true},    {50, true, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Enemy4Collects(c.hp, 200, c.near, c.r), c.collects) << c.hp << " near " << c.near << " r " << c.r;
  }
}

TEST_F(Enemy4Test, FifthWarpAtFullHealthNearThePlayerCallsAStormOfFiftyStrikes) {
  Enemy4& e = Spawn<Enemy4>(1536, 1024, 1, 0);
  e.warpCount = 5;
  PlacePlayer(e, 200.0f, 0.0f);
  // Waits for the first change out of state 0; with warpCount 5 and the player 200 pixels away,
  // that change is to the storm.
  ASSERT_TRUE(RunUntil([&] { return e.state != 0; }, 60));
  EXPECT_EQ(e.state, Enemy4State::Storm);
  EnemyFrame();
  // The first volley exists one frame after the storm begins.
  const auto strikes = EnemyObjects(7);
  ASSERT_EQ(strikes.size(), 50u);
  // The first strike lands on the player's own position, and the others spread out from there.
  EXPECT_EQ(strikes[0]->posX, player.posX);
  EXPECT_EQ(strikes[0]->posY, player.posY);
  // On an open floor every strike keeps its distance from the others.
  for (size_t i = 0; i < strikes.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      const float dx = strikes[i]->posX - strikes[j]->posX;
      const float dy = strikes[i]->posY - strikes[j]->posY;
      // 3600 is 60 squared, so every pair of strikes lies more than 60 pixels apart.
      ASSERT_GT(dx * dx + dy * dy, 3600.0f) << i << " and " << j;
    }
  }
}

// One tile cannot hold fifty points 60 pixels apart: the search gives up per point and
// the volley is still whole.
TEST_F(Enemy4Test, VolleyOnACrowdedFloorStillPlacesFiftyStrikes) {
  // Knocks out every tile except the centre (2, 2), leaving one walkable tile.
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      if (row != 2 || column != 2) Hole(row, column);
    }
  }
  Enemy4& e = Spawn<Enemy4>(1536, 1024, 1, 0);
  PlacePlayer(e, 100.0f, 0.0f);
  Enter(e, Enemy4State::Storm);
  EnemyFrame();
  // Enter makes the first of these two frames the storm's frame 0, and the volley is counted after
  // the second.
  EnemyFrame();
  EXPECT_EQ(EnemyObjects(7).size(), 50u);
}

TEST_F(Enemy4Test, StormLastsSixVolleysThenSwapsItsGuardedPair) {
  Enemy4& e = Spawn<Enemy4>(1536, 1024, 1, 0);
  PlacePlayer(e, 700.0f, 0.0f);
  const bool stance = e.stanceFlip;
  e.warpCount = 5;
  Enter(e, Enemy4State::Storm);
  ASSERT_TRUE(RunUntil([&] { return e.state == EnemyState::Stunned; }, 600));
  // Six volleys of fifty strikes make 300 objects by the time the stun begins.
  EXPECT_EQ(EnemyObjects(7).size(), 300u);
  EXPECT_EQ(e.stanceFlip, !stance);
  EXPECT_EQ(e.warpCount, 0);
}

// It looks up every frame: the player stepping within 300 pixels ends the collection at
// once, between drains; at exactly 300 it goes on.
TEST_F(Enemy4Test, CollectionStopsTheFrameThePlayerComesWithin300) {
  struct Case {
    float distance;
    bool stops;
  };
  // 299 is inside the limit and 300 is not, so the distance check is strict.
  for (const Case c : {Case{299.0f, true}, Case{300.0f, false}}) {
    SCOPED_TRACE(c.distance);
    Enemy4& e = Spawn<Enemy4>(1536, 1024, 1, 0);
    e.warpCount = 3;
    PlacePlayer(e, 600.0f, 0.0f);
    Enter(e, EnemyState::Collecting);
    // Ten frames with the player 600 pixels away leave it still collecting, which shows the later
    // stop comes from the player's move.
    for (int i = 0; i < 10; ++i) EnemyFrame();
    ASSERT_EQ(e.state, EnemyState::Collecting);
    PlacePlayer(e, c.distance, 0.0f);
    EnemyFrame();
    // Stopping the collection also resets warpCount from 3 to 0.
    EXPECT_EQ(e.state == EnemyState::Stunned, c.stops);
    EXPECT_EQ(e.warpCount == 0, c.stops);
    enemies.clear();
  }
}

TEST_F(Enemy4Test, WarpLandsOnATileCentreAndBlastsThere) {
  Enemy4& e = Spawn<Enemy4>(1536, 1024, 1, 0);
  PlacePlayer(e, 700.0f, 0.0f);
  Enter(e, Enemy4State::Warp);
  // 22 frames carry the warp through to its landing and its blast.
  for (int i = 0; i < 22; ++i) EnemyFrame();
  // Tile centres: x = 336 + 300 (a + b), y = 1024 + 150 (a - b).
  EXPECT_EQ(std::fmod(e.posX - 336.0f, 300.0f), 0.0f);
  EXPECT_EQ(std::fmod(e.posY - 1024.0f, 150.0f), 0.0f);
  const auto blasts = EnemyObjects(8);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]->posX, e.posX);
  EXPECT_EQ(blasts[0]->posY, e.posY);
}

}  // namespace
