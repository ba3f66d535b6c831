// The melee walker's strike: when it starts, when it can land, and its counter sides.
#include <gtest/gtest.h>

#include "enemy/enemy0.h"
#include "tests/enemy/arena_fixture.h"

namespace {

using namespace SideState;

class Enemy0Strike : public ArenaTest {
 protected:
  // An enemy at (dx, dy) from the player, measured from the enemy's feet.
  Enemy0& Near(float dx, float dy, int facing) {
    return Spawn<Enemy0>(static_cast<int>(player.posX - dx), static_cast<int>(player.posY - dy), facing);
  }
};

TEST_F(Enemy0Strike, LandsOnceOnTheSixthFrameOnTheFacingDiagonal) {
  Enemy0& e = Near(30.0f, 15.0f, 0);
  EnemyFrame();
  ASSERT_EQ(e.state, Enemy0State::Attack);
  EXPECT_EQ(e.direction, 2);  // aimed down-right at the player
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_enemy0_strike.ogg"), 1);
  int hits = 0;
  for (int t = 0; t <= 15; ++t) {
    const int before = player.hp;
    EnemyFrame();
    if (player.hp < before) {
      ++hits;
      EXPECT_EQ(t, 6);
      EXPECT_EQ(before - player.hp, 10);
    }
  }
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(e.state, EnemyState::Stunned);
  EXPECT_EQ(e.stunFrames, 100);
  EXPECT_FALSE(e.strikeDone);
}

TEST_F(Enemy0Strike, MissesAPlayerBesideTheDiagonal) {
  // Straight below the player: close enough to swing, on no diagonal.
  Enemy0& e = Near(0.0f, -40.0f, 2);
  EnemyFrame();
  ASSERT_EQ(e.state, Enemy0State::Attack);
  EXPECT_EQ(e.direction, 2);  // the aim test keeps its facing
  for (int t = 0; t <= 15; ++t) EnemyFrame();
  EXPECT_EQ(player.hp, player.maxHp);
}

TEST_F(Enemy0Strike, NeverStartsOnADodgingPlayer) {
  Enemy0& e = Near(10.0f, 5.0f, 2);
  player.state = PlayerState::Dodge;
  for (int i = 0; i < 200; ++i) {
    EnemyFrame();
    ASSERT_NE(e.state, Enemy0State::Attack) << "frame " << i;
    e.posX = player.posX - 10.0f;  // it keeps walking; hold it at point-blank range
    e.posY = player.posY - 5.0f;
  }
  // Once the dodge is over it strikes as soon as it walks or idles (a retreat runs out first).
  player.state = PlayerState::Idle;
  for (int i = 0; i < 70 && e.state != Enemy0State::Attack; ++i) EnemyFrame();
  EXPECT_EQ(e.state, Enemy0State::Attack);
}

TEST_F(Enemy0Strike, CountersHeadOnWhileStrikingAndFromBehindJustAfter) {
  Enemy0& e = Near(30.0f, 15.0f, 2);
  struct Phase {
    int frames;  // frames run before the check
    int sides[4];
  };
  const Phase phases[] = {
      {1, {Counter, Counter, None, None}},   // striking
      {16, {None, Counter, None, None}},     // the first frame of the stun
      {10, {None, Counter, None, None}},     // stun frame 9
      {1, {None, None, None, None}},         // stun frame 10
      {91, {Guard, None, Guard, Guard}},     // back to idle
  };
  for (const Phase& p : phases) {
    for (int i = 0; i < p.frames; ++i) EnemyFrame();
    for (int r = 0; r < 4; ++r) EXPECT_EQ(e.sideGuard[r], p.sides[r]) << "after " << p.frames << ", side " << r;
    e.posX = player.posX + 300.0f;  // out of reach once the strike is under way
  }
}

}  // namespace
