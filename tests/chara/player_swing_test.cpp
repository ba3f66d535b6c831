// The three-stage swing: its hit window, its reach by facing and the order it scans in.
#include <gtest/gtest.h>

#include "app/keys.h"
#include "tests/enemy/arena_fixture.h"

namespace {

class PlayerSwing : public ArenaTest {
 protected:
  // Presses Enter and runs the swing to its end, counting hits by swing frame.
  void Swing() {
    Hold(Key::Enter);
    Frame();
    Release(Key::Enter);
    Frames(17);
  }
  PlainEnemy& At(float dx, float dy) {
    return Spawn<PlainEnemy>(static_cast<int>(player.posX + dx), static_cast<int>(player.posY + dy), 0);
  }
};

TEST_F(PlayerSwing, AnEnemyOnThePlayerIsHitFromAnyFacing) {
  // Its body point 2 pixels beside the player's feet: inside the touching ellipse.
  PlainEnemy& e = At(2.0f, 0.0f);
  for (int dir = 0; dir < 4; ++dir) {
    player.direction = dir;
    const int before = e.hp;
    Swing();
    EXPECT_EQ(e.hp, before - 10) << "facing " << dir;
  }
}

struct Reach {
  int facing;
  float dx, dy;
  bool hit;
};

TEST_F(PlayerSwing, ReachIsShorterUpTheScreen) {
  // Enemies straight along each facing diagonal: 50 and 60 pixels away along x.
  const Reach cases[] = {
      {2, 50.0f, 25.0f, true},    {2, 60.0f, 30.0f, true},   {2, 70.0f, 35.0f, false},
      {1, -60.0f, 30.0f, true},   {3, 50.0f, -25.0f, true},  {3, 60.0f, -30.0f, false},
      {0, -50.0f, -25.0f, true},  {0, -60.0f, -30.0f, false}, {2, -50.0f, -25.0f, false},
  };
  for (const Reach& c : cases) {
    enemies.clear();
    PlainEnemy& e = At(c.dx, c.dy);
    player.direction = c.facing;
    Swing();
    EXPECT_EQ(e.hp < e.maxHp, c.hit) << "facing " << c.facing << " at " << c.dx << ", " << c.dy;
  }
}

TEST_F(PlayerSwing, HitsOnlyBetweenFrameSixAndFourteen) {
  player.direction = 2;
  PlainEnemy& e = At(400.0f, 200.0f);
  for (int inReach : {5, 6, 14, 15}) {
    e.hp = 100;
    Hold(Key::Enter);
    Frame();
    Release(Key::Enter);
    // The enemy stands in reach during one swing frame only.
    for (int t = 0; t <= 16; ++t) {
      e.posX = player.posX + (t == inReach ? 20.0f : 400.0f);
      e.posY = player.posY;
      Frame();
    }
    EXPECT_EQ(e.hp < 100, inReach >= 6 && inReach <= 14) << "in reach on swing frame " << inReach;
    EXPECT_EQ(player.state, PlayerState::Idle);
  }
}

TEST_F(PlayerSwing, OneEnemyPerFrameAndAMarkedEnemyEndsTheScan) {
  player.direction = 2;
  PlainEnemy& a = At(400.0f, 200.0f);  // never in reach
  PlainEnemy& b = At(30.0f, 15.0f);
  PlainEnemy& c = At(40.0f, 20.0f);
  Swing();
  EXPECT_EQ(a.hp, 100);
  EXPECT_EQ(b.hp, 90);
  // B was struck on frame 6; from frame 7 on the scan stops at B, so C stays untouched.
  EXPECT_EQ(c.hp, 100);
  // The next swing starts with clear marks.
  Swing();
  EXPECT_EQ(b.hp, 80);
}

TEST_F(PlayerSwing, EnemiesBeforeTheFirstStruckOneCanStillBeHitLater) {
  player.direction = 2;
  PlainEnemy& a = At(400.0f, 200.0f);
  PlainEnemy& b = At(30.0f, 15.0f);
  Hold(Key::Enter);
  Frame();
  Release(Key::Enter);
  Frames(8);  // swing frames 0..7: B hit on 6
  a.posX = player.posX + 20.0f;
  a.posY = player.posY;
  Frames(9);
  EXPECT_EQ(a.hp, 90);
  EXPECT_EQ(b.hp, 90);
}

TEST_F(PlayerSwing, DamageIsThePowerTimesTheMultiplier) {
  player.direction = 2;
  player.attackMul = 2.55f;  // 10 x 2.55 = 25.5, truncated
  PlainEnemy& e = At(20.0f, 0.0f);
  Swing();
  EXPECT_EQ(e.hp, 75);
}

TEST_F(PlayerSwing, ForceThroughIgnoresDamageOnlyWhileSwinging) {
  player.forceThroughPerk = true;
  Hold(Key::Enter);
  Frame();
  Release(Key::Enter);
  Frames(3);  // swing frames 0..2
  EXPECT_FALSE(player.noDamage);
  Frame();
  EXPECT_TRUE(player.noDamage);
  Frames(14);
  EXPECT_EQ(player.state, PlayerState::Idle);
  EXPECT_FALSE(player.noDamage);
}

TEST_F(PlayerSwing, LoungeHasNoSwing) {
  StartPlayer(kCentreX, kCentreY, 2, PlayerMode::Lounge);
  Hold(Key::Enter);
  Frame();
  EXPECT_EQ(player.state, PlayerState::Idle);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_player_strike.ogg"), 0);
}

}  // namespace
