// What every enemy kind inherits: measuring and facing the player, drops, perks,
// magcell collection, the gauge and the markers.
#include <gtest/gtest.h>

#include <string>

#include "app/platform.h"
#include "app/save.h"
#include "battle/drop_mgr.h"
#include "chara/attack_skills.h"
#include "enemy/enemy0.h"
#include "platform/headless/headless.h"
#include "tests/enemy/arena_fixture.h"

namespace {

using EnemyBase = ArenaTest;

// MeasurePlayer fills toPlayerX and toPlayerSlope, which the diagonal-facing calls read, so each
// test measures before asking them to turn.
PlainEnemy& Measured(PlainEnemy& e) {
  e.MeasurePlayer();
  return e;
}

TEST_F(EnemyBase, PlayerStraightAboveOrBelowTurnsNothing) {
  for (float dy : {-80.0f, 80.0f}) {
    // With the player straight above or below, toPlayerX is 0 and the slope reads 1; neither
    // diagonal call turns the enemy from facing 1.
    PlainEnemy& e = Measured(Spawn<PlainEnemy>(static_cast<int>(kCentreX), static_cast<int>(kCentreY - dy), 1));
    EXPECT_EQ(e.toPlayerX, 0.0f);
    EXPECT_EQ(e.toPlayerSlope, 1.0f);
    EXPECT_FALSE(e.FaceIfOnDiagonal());
    e.AimAtPlayerDiagonal();
    EXPECT_EQ(e.direction, 1);
  }
}

struct SlopeCase {
  float dx, dy;
  bool turns;
  int direction;
};

// FaceIfOnDiagonal turns only when |dy/dx| falls from 0.45 up to just under 0.55, choosing the
// facing by the signs: both negative 0, dx negative and dy positive 1, both positive 2, dx
// positive and dy negative 3. For 200,109 the slope is 0.545, so it turns to 2.
TEST_F(EnemyBase, FacesThePlayerOnlyNearADiagonal) {
  const SlopeCase cases[] = {
      {100.0f, 45.0f, true, 2},    {200.0f, 109.0f, true, 2},  {100.0f, 44.0f, false, 1},
      // 0.55 in single precision lies just above the bound, which is compared in double.
      {100.0f, 55.0f, false, 1},
      {100.0f, 56.0f, false, 1},   {-100.0f, 50.0f, true, 1},  {100.0f, -50.0f, true, 3},
      {-100.0f, -50.0f, true, 0},  {-100.0f, -56.0f, false, 1},
  };
  for (const SlopeCase& c : cases) {
    enemies.clear();
    // Spawning at the centre minus the offset puts the player, at the centre, dx and dy from the
    // enemy.
    PlainEnemy& e = Measured(Spawn<PlainEnemy>(static_cast<int>(kCentreX - c.dx), static_cast<int>(kCentreY - c.dy), 1));
    EXPECT_EQ(e.FaceIfOnDiagonal(), c.turns) << c.dx << ", " << c.dy;
    EXPECT_EQ(e.direction, c.direction) << c.dx << ", " << c.dy;
  }
}

struct Quadrant {
  float dx, dy;  // from the enemy to the player
  int toward, away, cross;
};

// FacePlayer picks the quadrant, with zero counting as negative for dx and dy except that 30,0
// gives 3; FaceAwayFromPlayer gives the opposite facing; CrossToPlayerDiagonal from facing 0 gives
// 1 when dx is 0 or less and 3 otherwise.
TEST_F(EnemyBase, QuadrantTurnsTowardAwayAndAcross) {
  // cross: from facing 0, the other axis toward the player's line.
  const Quadrant cases[] = {
      {-50.0f, -10.0f, 0, 2, 1}, {0.0f, 0.0f, 0, 2, 1},   {-50.0f, 10.0f, 1, 3, 1},
      {50.0f, 10.0f, 2, 0, 3},   {50.0f, -10.0f, 3, 1, 3}, {30.0f, 0.0f, 3, 1, 3},
  };
  for (const Quadrant& c : cases) {
    enemies.clear();
    PlainEnemy& e = Spawn<PlainEnemy>(static_cast<int>(kCentreX - c.dx), static_cast<int>(kCentreY - c.dy), 0);
    e.FacePlayer();
    EXPECT_EQ(e.direction, c.toward) << c.dx << ", " << c.dy;
    e.FaceAwayFromPlayer();
    EXPECT_EQ(e.direction, c.away) << c.dx << ", " << c.dy;
    e.direction = 0;
    e.CrossToPlayerDiagonal();
    EXPECT_EQ(e.direction, c.cross) << c.dx << ", " << c.dy;
  }
}

struct AimCase {
  float dx, dy;
  int start;
  int direction;
};

// The player must lie within 20 pixels in y of the diagonal, |dy| against |dx|/2, or the facing is
// kept: for dx -40 the diagonal is at 20, so dy -39 is 19 off and turns to 0 while dy -41 is 21
// off and keeps start 1.
TEST_F(EnemyBase, AimTestPicksTheDiagonalWithinTwentyPixels) {
  const AimCase cases[] = {
      {-40.0f, -20.0f, 1, 0}, {-40.0f, -39.0f, 1, 0}, {-40.0f, -41.0f, 1, 1}, {40.0f, 20.0f, 1, 2},
      {40.0f, -20.0f, 1, 3},  {-40.0f, 20.0f, 2, 1},  {40.0f, 41.0f, 0, 0},   {0.0f, 30.0f, 3, 3},
  };
  for (const AimCase& c : cases) {
    enemies.clear();
    PlainEnemy& e = Measured(Spawn<PlainEnemy>(static_cast<int>(kCentreX - c.dx), static_cast<int>(kCentreY - c.dy), c.start));
    e.AimAtPlayerDiagonal();
    EXPECT_EQ(e.direction, c.direction) << c.dx << ", " << c.dy;
  }
}

// On open floor a 20-pixel look-ahead keeps facing 2; after the hole is dug and the enemy moved
// beside it, a 100-pixel look reverses to 0 and turning aside picks a perpendicular facing.
TEST_F(EnemyBase, ReverseAndTurnAsideOnlyWhenTheStepIsBlocked) {
  PlainEnemy& e = Spawn<PlainEnemy>(static_cast<int>(kCentreX), static_cast<int>(kCentreY), 2);
  e.ReverseIfBlocked(20);
  EXPECT_EQ(e.direction, 2);
  Hole(3, 2);
  e.posX += 140.0f;  // next to the hole
  e.posY += 70.0f;
  e.ReverseIfBlocked(100);
  EXPECT_EQ(e.direction, 0);
  e.direction = 2;
  e.TurnAsideIfBlocked(100);
  EXPECT_TRUE(e.direction == 1 || e.direction == 3);
}

struct DropCase {
  int weights[5];
  int perks[3];
  int expected[5];  // the weights after the perks
};

// From the cases, the first drop perk raises one weight, by 10 for a plain perk or 30 for a "2"
// perk, and takes the same amount evenly from the other nonzero weights: DropUpSp on 10,0,0,0,90
// adds 10 to weight 1 and takes 5 from each of weights 0 and 4. Later drop perks are ignored,
// weights may go negative, and with no other nonzero weight nothing is taken.
TEST_F(EnemyBase, DropPerksRaiseOneWeightAndShareTheCostOut) {
  const DropCase cases[] = {
      {{10, 0, 0, 0, 90}, {PerkId::DropUpSp, 0, 0}, {5, 10, 0, 0, 85}},
      {{10, 0, 0, 0, 90}, {PerkId::DropUpHp2, 0, 0}, {40, 0, 0, 0, 60}},
      {{10, 0, 0, 0, 90}, {PerkId::DropUpHp, PerkId::DropUpAtk, 0}, {20, 0, 0, 0, 80}},
      {{0, 0, 0, 50, 50}, {PerkId::DropUpAtk2, 0, 0}, {0, 0, 30, 35, 35}},
      {{10, 0, 0, 0, 15}, {PerkId::DropUpSp2, 0, 0}, {-5, 30, 0, 0, 0}},
      {{0, 0, 0, 0, 0}, {PerkId::DropUpHp, 0, 0}, {10, 0, 0, 0, 0}},
  };
  for (const DropCase& c : cases) {
    // Perks are read from the global Progress.equippedPerks, so every case writes all three slots.
    for (int i = 0; i < 3; ++i) Progress.equippedPerks[i] = c.perks[i];
    PlainEnemy e(0, 0, 0);
    for (int i = 0; i < 5; ++i) e.dropWeights[i] = c.weights[i];
    e.ApplyPerks();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e.dropWeights[i], c.expected[i]) << "weight " << i;
  }
}

// CellGuard takes cellDrain from 20 to 15 and CellGuard2 halves it with truncation, 15 to 7 or 20
// to 10; ProtectBreak sets its flag. Reading stops at the first drop perk, so anything after it,
// ProtectBreak included, has no effect.
TEST_F(EnemyBase, CellGuardCountsOnlyBeforeTheFirstDropPerk) {
  struct Case {
    int perks[3];
    int cellDrain;
    bool protectBreak;
  };
  const Case cases[] = {
      {{PerkId::CellGuard, 0, 0}, 15, false},
      {{PerkId::CellGuard, PerkId::CellGuard2, PerkId::ProtectBreak}, 7, true},
      {{PerkId::DropUpHp, PerkId::CellGuard, PerkId::ProtectBreak}, 20, false},
      {{PerkId::CellGuard2, PerkId::DropUpSpd, PerkId::CellGuard}, 10, false},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) Progress.equippedPerks[i] = c.perks[i];
    PlainEnemy e(0, 0, 0);
    e.cellDrain = 20;
    e.dropWeights[4] = 100;
    e.ApplyPerks();
    EXPECT_EQ(e.cellDrain, c.cellDrain);
    EXPECT_EQ(e.protectBreakPerk, c.protectBreak);
  }
}

// The roll is one draw of 0..99 per call; the test finds it by drawing from the same seed.
int RollFor(uint32_t seed) {
  // Reseeding after the draw makes the enemy's own draw repeat this roll.
  headless::SeedRandom(seed);
  const int roll = Sys_Random(99);
  headless::SeedRandom(seed);
  return roll;
}

TEST_F(EnemyBase, DropRollFollowsTheRunningSumsOfTheWeights) {
  struct Weights {
    int w[5];
  };
  // With -5 first the running sum starts below every roll, so item 0 can never be chosen; the last
  // table's sums reach 100 with no weight for "no item".
  const Weights tables[] = {{{10, 0, 0, 0, 90}}, {{0, 0, 0, 50, 50}}, {{-5, 30, 0, 0, 0}}, {{25, 25, 25, 25, 0}}};
  for (const Weights& t : tables) {
    bool sawDrop = false;
    bool sawNone = false;
    for (uint32_t seed = 1; seed < 200; ++seed) {
      PlainEnemy& e = Spawn<PlainEnemy>(1400, 1000, 0);
      for (int i = 0; i < 5; ++i) e.dropWeights[i] = t.w[i];
      // Dying with stateTimer 1 makes the next UpdateSides the frame that rolls the drop.
      e.state = EnemyState::Dying;
      e.stateTimer = 1;
      DropMgr::Instance().items.clear();
      const int roll = RollFor(seed);
      e.UpdateSides();
      int expected = -1;
      // The first running sum above the roll chooses the item: with 10,0,0,0,90, roll 9 gives item
      // 0 and roll 10 gives item 4. If no sum exceeds the roll, expected stays -1 and nothing
      // drops.
      for (int i = 0, sum = 0; i < 5 && expected < 0; ++i) {
        sum += t.w[i];
        if (roll < sum) expected = i;
      }
      // Kind 4 is "no item": the drop manager puts nothing down for it.
      const bool drops = expected >= 0 && expected < 4;
      ASSERT_EQ(DropMgr::Instance().items.size(), drops ? 1u : 0u) << "roll " << roll;
      if (drops) { EXPECT_EQ(DropMgr::Instance().items[0].kind, expected) << "roll " << roll; }
      (drops ? sawDrop : sawNone) = true;
      enemies.clear();
    }
    // Across seeds 1 to 199 each outcome must appear unless its weights make it impossible.
    EXPECT_TRUE(sawDrop || t.w[0] + t.w[1] + t.w[2] + t.w[3] <= 0);
    EXPECT_TRUE(sawNone || t.w[4] == 0);
  }
}

// After death the enemy is parked at x 10000; the drop takes its position at death, truncated, so
// 1412.7 gives 1412. At stateTimer 14 that position still holds.
TEST_F(EnemyBase, TheDropLandsWhereTheEnemyDiedNotWhereItIsParked) {
  PlainEnemy& e = Spawn<PlainEnemy>(1400, 1000, 0);
  e.posX = 1412.7f;
  e.posY = 1003.2f;
  e.dropWeights[0] = 100;
  e.hp = 0;
  int frame = 0;
  while (!e.removeMe && frame < 100) {
    e.Update();
    ++frame;
    if (e.stateTimer == 14) { EXPECT_FLOAT_EQ(e.posX, 1412.7f); }
  }
  ASSERT_EQ(DropMgr::Instance().items.size(), 1u);
  EXPECT_EQ(DropMgr::Instance().items[0].x, 1412);
  EXPECT_EQ(DropMgr::Instance().items[0].y, 1003);
  EXPECT_EQ(e.posX, 10000.0f);
}

TEST_F(EnemyBase, HitMemoryLastsSixHundredUpdates) {
  PlainEnemy& e = Spawn<PlainEnemy>(1400, 1000, 0);
  e.TakeHit(1, 0, HitKind::Unguarded, 0, nullptr);
  // After the hit, 599 updates leave wasHit set; the 600th clears it along with its timer.
  for (int i = 1; i < 600; ++i) e.UpdateSides();
  EXPECT_TRUE(e.wasHit);
  e.UpdateSides();
  EXPECT_FALSE(e.wasHit);
  EXPECT_EQ(e.wasHitTimer, 0);
}

TEST_F(EnemyBase, GaugeShowsTheShareOfHitPointsLeft) {
  PlainEnemy& e = Spawn<PlainEnemy>(1400, 1000, 0);
  // The bar width is 128 times hp over maxHp, truncated: 33 of 100 gives 42.24, drawn as 42.
  for (const auto& [hp, width] : {std::pair{100, 128}, std::pair{50, 64}, std::pair{33, 42}, std::pair{0, 0}}) {
    e.hp = hp;
    headless::ClearCalls();
    e.DrawHpGauge(32);
    const auto parts = headless::CallsOf("Gfx_DrawPart");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].args[4], width) << "hp " << hp;
    // The bar sits above screenY by the height passed in, the footOffset and 16 more.
    EXPECT_EQ(parts[0].args[1], e.screenY - 32 - e.footOffset - 16);
  }
  e.maxHp = 0;  // never divides by zero
  e.DrawHpGauge(32);
}

TEST_F(EnemyBase, EachKindOfSideDrawsItsOwnPictureUntintedGuardsIncluded) {
  PlainEnemy& e = Spawn<PlainEnemy>(1400, 1000, 0);
  for (int mark = SideState::None; mark <= SideState::Exposed; ++mark) {
    for (int d = 0; d < 4; ++d) {
      SCOPED_TRACE("kind " + std::to_string(mark) + " side " + std::to_string(d));
      e.sideMark[d] = mark;
      headless::ClearCalls();
      e.DrawSideMarker(d);
      const auto draws = headless::CallsOf("Gfx_DrawRotated");
      ASSERT_EQ(draws.size(), 1u);
      // Markers share one sheet indexed by mark times 4 plus side, so mark 1 on side 2 uses cell
      // 6.
      EXPECT_EQ(draws[0].text, "Images/Character/SideMark.png#" + std::to_string(mark * 4 + d));
      EXPECT_EQ(draws[0].args[0], e.screenX);
      EXPECT_EQ(draws[0].args[1], e.screenY);
      EXPECT_TRUE(headless::CallsOf("Gfx_SetTint").empty());
    }
  }
  e.sideMark[0] = 7;  // no such kind: nothing drawn
  headless::ClearCalls();
  e.DrawSideMarker(0);
  EXPECT_TRUE(headless::CallsOf("Gfx_DrawRotated").empty());
}

}  // namespace
