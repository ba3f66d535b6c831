// The dasher: a dash into a wall, a dash that lands, and the summoned strikes.
#include <gtest/gtest.h>

#include "chara/attack_manager.h"
#include "enemy/enemy3.h"
#include "tests/enemy/arena_fixture.h"
#include "world/area_mgr.h"

namespace {

using Enemy3Test = ArenaTest;

TEST_F(Enemy3Test, ADashFacingAWallEndsAtOnceInAStun) {
  Hole(3, 2);
  // One dash step short of the hole on the down-right diagonal.
  Enemy3& e = Spawn<Enemy3>(static_cast<int>(kCentreX) + 136, static_cast<int>(kCentreY) + 68, 2);
  const float x = e.posX;
  e.SetState(Enemy3State::Dash);
  EnemyFrame();
  EXPECT_EQ(e.state, EnemyState::Stunned);
  EXPECT_EQ(e.stunFrames, 50);
  EXPECT_TRUE(e.dashReady);
  EXPECT_EQ(e.posX, x);
}

TEST_F(Enemy3Test, ADashHitsThePlayerOnceAfterItsWindUp) {
  // 200 pixels up-left of the player, facing it along the diagonal.
  Enemy3& e = Spawn<Enemy3>(static_cast<int>(kCentreX) - 200, static_cast<int>(kCentreY) - 100, 2);
  e.SetState(Enemy3State::Dash);
  EnemyFrame();  // set from outside, the state's frame 0 runs twice
  int hitAt = -1;
  for (int t = 0; t < 60 && e.state == Enemy3State::Dash; ++t) {
    const int before = player.hp;
    EnemyFrame();
    if (player.hp < before) {
      EXPECT_EQ(hitAt, -1) << "hit twice";
      hitAt = t;
      EXPECT_EQ(before - player.hp, 50);
    }
    if (t < 15) { EXPECT_EQ(e.posX, kCentreX - 200.0f) << "moved during the wind-up"; }
  }
  // From frame 15 it closes 16 pixels a frame: within 50 of the body points by frame 24.
  EXPECT_GE(hitAt, 15);
  EXPECT_LE(hitAt, 26);
}

TEST_F(Enemy3Test, APlayerSteppingOnTheDiagonalAtTheEndOfTheWatchIsDashedAtOnce) {
  Enemy3& e = Spawn<Enemy3>(static_cast<int>(kCentreX) - 200, static_cast<int>(kCentreY) - 100, 1);
  e.SetState(Enemy3State::Watch);
  e.stateChanged = false;
  e.stateTimer = 50;  // the watch's last frame, and the player now lies on its down-right diagonal
  EnemyFrame();
  EXPECT_EQ(e.state, Enemy3State::Dash) << "the dash is not replaced by the stalk";
  EXPECT_EQ(e.stateTimer, 0);
  EXPECT_EQ(e.direction, 2);
}

TEST_F(Enemy3Test, SummonsFirstAfterFrameThousand) {
  Enemy3& e = Spawn<Enemy3>(static_cast<int>(kCentreX) - 400, static_cast<int>(kCentreY), 1);
  e.lifeFrames = 1000;
  EnemyFrame();
  EXPECT_NE(e.state, Enemy3State::Summon);
  EnemyFrame();
  EXPECT_EQ(e.state, Enemy3State::Summon);
  EXPECT_EQ(e.summonTimer, 0);
}

TEST_F(Enemy3Test, SummonsFourStrikesEvenWhereNoSpotsLieFarApart) {
  CurrentAreaId = 3;  // no random spots at all: every draw gives the previous point back
  Enemy3& e = Spawn<Enemy3>(static_cast<int>(kCentreX) - 400, static_cast<int>(kCentreY), 1);
  e.SetState(Enemy3State::Summon);
  // Set from outside, the state's frame 0 runs twice.
  for (int t = 0; t <= 16; ++t) EnemyFrame();
  EXPECT_EQ(e.state, EnemyState::Stunned);
  const auto& strikes = AttackManager::Instance().enemyObjects;
  ASSERT_EQ(strikes.size(), 4u);
  for (const auto& s : strikes) {
    EXPECT_EQ(s->kind, 3);
    EXPECT_EQ(s->damage, 30);
    EXPECT_EQ(s->posX, player.posX);
  }
}

TEST_F(Enemy3Test, SummonedStrikesSpreadOutOnTheBattleFloor) {
  Enemy3& e = Spawn<Enemy3>(static_cast<int>(kCentreX) - 400, static_cast<int>(kCentreY), 1);
  e.SetState(Enemy3State::Summon);
  // Set from outside, the state's frame 0 runs twice.
  for (int t = 0; t <= 16; ++t) EnemyFrame();
  const auto& strikes = AttackManager::Instance().enemyObjects;
  ASSERT_EQ(strikes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const float dx = strikes[i]->posX - strikes[j]->posX;
      const float dy = strikes[i]->posY - strikes[j]->posY;
      EXPECT_GT(dx * dx + dy * dy, 250000.0f) << i << " and " << j;
    }
  }
}

}  // namespace
