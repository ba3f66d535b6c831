// The four sides as the player meets them: requests, durability, breaks, counters and
// the exposed weak point.
#include <gtest/gtest.h>

#include "tests/enemy/arena_fixture.h"

namespace {

using namespace SideState;

// Enemy spawns at 1400,1024 with the given facing; Request queues the four relative requests and
// runs one UpdateSides so sideGuard and sideMark reflect them at once.
class EnemySides : public ArenaTest {
 protected:
  PlainEnemy& Enemy(int facing) { return Spawn<PlainEnemy>(1400, 1024, facing); }
  static void Request(PlainEnemy& e, int front, int back, int right, int left) {
    e.RequestSides(front, back, right, left);
    e.UpdateSides();
  }
};

struct Placement {
  int facing;
  int requests[4];  // front, back, right, left
  int marks[4];     // by absolute direction
};

// Front lands on the side numbered by the facing and right on the facing plus 3, mod 4: facing 2
// puts front on side 2 and right on side 1. sideGuard keeps the relative order unchanged.
TEST_F(EnemySides, RequestsLandOnTheSidesTheFacingTurnsThemTo) {
  const Placement cases[] = {
      {0, {Counter, Guard, None, Guard}, {Counter, Guard, Guard, None}},
      {1, {Counter, Guard, None, Guard}, {None, Counter, Guard, Guard}},
      {2, {Counter, Guard, None, Guard}, {Guard, None, Counter, Guard}},
      {3, {Counter, Guard, None, Guard}, {Guard, Guard, None, Counter}},
  };
  for (const Placement& c : cases) {
    PlainEnemy& e = Enemy(c.facing);
    Request(e, c.requests[0], c.requests[1], c.requests[2], c.requests[3]);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(e.sideMark[d], c.marks[d]) << "facing " << c.facing << " side " << d;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(e.sideGuard[r], c.requests[r]) << "facing " << c.facing;
  }
}

// Only None, Guard and Counter are taken as requests, so Break and Exposed leave front and back as
// they were.
TEST_F(EnemySides, RequestsOutsideTheThreeKeepTheMarker) {
  PlainEnemy& e = Enemy(2);
  Request(e, Guard, Counter, Guard, Guard);
  Request(e, Break, Exposed, -1, 7);
  EXPECT_EQ(e.sideGuard[RelativeSide::Front], Guard);
  EXPECT_EQ(e.sideGuard[RelativeSide::Back], Counter);
}

// With every durability at 0, a countering front keeps the worn sides at what was requested.
TEST_F(EnemySides, ACounteringFrontHoldsWornOutSidesTogether) {
  PlainEnemy& e = Enemy(1);
  for (int& g : e.sideGuardHp) g = 0;
  Request(e, Counter, Guard, Guard, None);
  EXPECT_EQ(e.sideGuard[RelativeSide::Front], Counter);
  EXPECT_EQ(e.sideGuard[RelativeSide::Back], Guard);
  EXPECT_EQ(e.sideGuard[RelativeSide::Right], Guard);
  EXPECT_EQ(e.sideGuard[RelativeSide::Left], None);
  // Once the front stops countering, every worn-out side breaks, save a counter.
  Request(e, Guard, Counter, Guard, None);
  EXPECT_EQ(e.sideGuard[RelativeSide::Front], Break);
  EXPECT_EQ(e.sideGuard[RelativeSide::Back], Counter);
  EXPECT_EQ(e.sideGuard[RelativeSide::Right], Break);
  EXPECT_EQ(e.sideGuard[RelativeSide::Left], Break);
}

// The break is stored on the relative side, so turning from 0 to 2 moves its marker from side 3 to
// side 1.
TEST_F(EnemySides, OnlyTheWornOutSideBreaksAndTheBreakTurnsWithTheEnemy) {
  PlainEnemy& e = Enemy(0);
  e.sideGuardHp[RelativeSide::Right] = 0;
  Request(e, Guard, Guard, Guard, Guard);
  EXPECT_EQ(e.sideMark[3], Break);  // right of an up-left facing points up-right
  e.direction = 2;
  Request(e, Guard, Guard, Guard, Guard);
  EXPECT_EQ(e.sideMark[1], Break);
  EXPECT_EQ(e.sideGuard[RelativeSide::Right], Break);
  EXPECT_EQ(e.sideGuard[RelativeSide::Front], Guard);
}

// Once the weak point is exposed, every requested side other than Counter reads Exposed, None
// included.
TEST_F(EnemySides, TheWeakPointExposesAllButCounters) {
  PlainEnemy& e = Enemy(2);
  e.ExposeWeakness();
  Request(e, Counter, Guard, None, Guard);
  EXPECT_EQ(e.sideGuard[RelativeSide::Front], Counter);
  EXPECT_EQ(e.sideGuard[RelativeSide::Back], Exposed);
  EXPECT_EQ(e.sideGuard[RelativeSide::Right], Exposed);
  EXPECT_EQ(e.sideGuard[RelativeSide::Left], Exposed);
}

// Red tint overrides both zero durability and the exposed weak point: all four marks read Counter
// and countering is active.
TEST_F(EnemySides, TheAllCounterEffectCountersEverySideWhateverItsDurability) {
  PlainEnemy& e = Enemy(3);
  for (int& g : e.sideGuardHp) g = 0;
  e.redTint = true;
  e.ExposeWeakness();
  Request(e, Guard, None, Guard, None);
  for (int d = 0; d < 4; ++d) EXPECT_EQ(e.sideMark[d], Counter) << d;
  EXPECT_TRUE(e.counterActive);
}

// counterActive is recomputed by each UpdateSides from player.direction, so it changes with no new
// request.
TEST_F(EnemySides, CountersThePlayerOnlyFromTheSideItsFacingMeets) {
  PlainEnemy& e = Enemy(1);
  Request(e, Counter, None, None, None);  // sideMark[1]: the down-left side
  for (int facing = 0; facing < 4; ++facing) {
    player.direction = facing;
    e.UpdateSides();
    // Facing up-right (3), the player strikes the enemy's down-left side.
    EXPECT_EQ(e.counterActive, facing == 3) << "player facing " << facing;
  }
}

// The enemy faces 0 and the player faces 2, so the swing meets the countering front: the enemy
// takes nothing and the player loses half of 10.
TEST_F(EnemySides, ACounterReturnsHalfTheSwingToThePlayer) {
  PlainEnemy& e = Spawn<PlainEnemy>(static_cast<int>(kCentreX) + 20, static_cast<int>(kCentreY), 0);
  player.direction = 2;
  Request(e, Counter, None, None, None);
  const int hp = player.hp;
  e.TakeHit(10, player.direction, HitKind::Normal, 1, &player);
  EXPECT_EQ(e.hp, e.maxHp);
  EXPECT_EQ(player.hp, hp - 5);
}

// While the side guards, a hit costs no hit points and wears its durability instead, to 10 after
// the first 20; the break shows only after the next UpdateSides.
TEST_F(EnemySides, AGuardedSideWearsDownAndThenBreaks) {
  PlainEnemy& e = Enemy(0);
  Request(e, Guard, Guard, Guard, Guard);
  // The player facing down-right (2) meets an up-left facing enemy head-on.
  e.TakeHit(20, 2, HitKind::Normal, 0, &player);
  EXPECT_EQ(e.hp, 100);
  EXPECT_EQ(e.sideGuardHp[RelativeSide::Front], 10);
  e.TakeHit(20, 2, HitKind::Normal, 0, &player);
  Request(e, Guard, Guard, Guard, Guard);
  EXPECT_EQ(e.sideGuard[RelativeSide::Front], Break);
  e.TakeHit(20, 2, HitKind::Normal, 0, &player);
  EXPECT_EQ(e.hp, 75);  // 20 and a quarter for the broken side
}

}  // namespace
