#include "enemy/enemy9.h"
#include "enemy/enemy_sheets.h"
#include "tests/enemy/enemy4_11_fixture.h"

namespace {

class Enemy9Test : public LateKindTest {};

// Within 200 pixels its rain charges twice as fast and its heal not at all.
TEST_F(Enemy9Test, ChargesRainTwiceAsFastAndHealNotAtAllNearThePlayer) {
  struct Case {
    float distance;
    int rain;
    int heal;
  };
  for (const Case c : {Case{199.0f, 100, 0}, Case{200.0f, 50, 50}}) {
    Enemy9& e = Spawn<Enemy9>(1536, 1024, 1, 0);
    PlacePlayer(e, c.distance, 0.0f);
    for (int i = 0; i < 50; ++i) EnemyFrame();
    EXPECT_EQ(e.rainTimer, c.rain) << c.distance;
    EXPECT_EQ(e.healTimer, c.heal) << c.distance;
    enemies.clear();
  }
}

// A hit at any time before frame 180 of the chant cancels the heal.
TEST_F(Enemy9Test, HitBeforeTheHealLandsCancelsIt) {
  struct Case {
    int hitAt;  // -1: never hit
    bool heals;
  };
  for (const Case c : {Case{-1, true}, Case{0, false}, Case{179, false}}) {
    Enemy9& e = Spawn<Enemy9>(1536, 1024, 1, 0);
    PlacePlayer(e, 600.0f, 0.0f);
    Enter(e, Enemy9State::HealAll);
    for (int t = 0; t <= 200 && e.state == Enemy9State::HealAll; ++t) {
      if (t == c.hitAt) e.TakeHit(10, 0, HitKind::Normal, 0, nullptr);
      EnemyFrame();
    }
    EXPECT_EQ(EnemyObjects(14).size(), c.heals ? 1u : 0u) << c.hitAt;
    EXPECT_EQ(e.state, EnemyState::Stunned);
    EXPECT_FALSE(e.wasHit);
    AttackManager::Destroy();
    enemies.clear();
  }
}

// A heal that comes due while the last hit is still remembered starts without its chant
// and is over on its first frame.
TEST_F(Enemy9Test, HealDueWhileStillHitStartsSilentlyAndEndsAtOnce) {
  Enemy9& e = Spawn<Enemy9>(1536, 1024, 1, 0);
  PlacePlayer(e, 600.0f, 0.0f);
  e.healTimer = 600;
  e.wasHit = true;
  EnemyFrame();
  EXPECT_EQ(e.state, Enemy9State::HealAll);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_enemy9_heal.ogg"), 0);
  EnemyFrame();
  EXPECT_EQ(e.state, EnemyState::Stunned);
}

TEST_F(Enemy9Test, EveryEnemy9SharesTheTwoLoops) {
  Enemy9& a = Spawn<Enemy9>(1236, 1024, 1, 0);
  Enemy9& b = Spawn<Enemy9>(1836, 1024, 1, 3);
  EXPECT_EQ(a.loopA, seEnemy9LoopA);
  EXPECT_EQ(b.loopA, seEnemy9LoopA);
  EXPECT_EQ(a.loopB, seEnemy9LoopB);
  EXPECT_EQ(b.loopB, seEnemy9LoopB);
  EXPECT_NE(seEnemy9LoopA, seEnemy9LoopB);
  PlacePlayer(a, 900.0f, 0.0f);
  for (int i = 0; i < 30; ++i) EnemyFrame();
  // Both idle: one loop, started once, kept going.
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_enemy9_loopA.ogg"), 1);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_enemy9_loopB.ogg"), 0);
}

TEST_F(Enemy9Test, RainFarFallsAroundWhereThePlayerStood) {
  Enemy9& e = Spawn<Enemy9>(1536, 1024, 1, 0);
  PlacePlayer(e, 500.0f, 0.0f);
  Enter(e, Enemy9State::RainFar);
  for (int i = 0; i < 61; ++i) EnemyFrame();
  const float aimX = player.posX;
  const float aimY = player.posY;
  PlacePlayer(e, -500.0f, 0.0f);
  for (int i = 0; i < 50; ++i) EnemyFrame();
  const auto drops = EnemyObjects(13);
  ASSERT_EQ(drops.size(), 10u);
  for (const AttackObject* d : drops) {
    EXPECT_LE(std::abs(d->posX - aimX), 200.0f);
    EXPECT_LE(std::abs(d->posY - aimY), 100.0f);
  }
  EXPECT_EQ(e.state, EnemyState::Stunned);
}

}  // namespace
