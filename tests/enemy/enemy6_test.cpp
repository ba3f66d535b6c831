#include "chara/player.h"
#include "enemy/enemy6.h"
#include "tests/enemy/enemy4_11_fixture.h"

namespace {

class Enemy6Test : public LateKindTest {
 protected:
  // The player on the enemy's facing diagonal, 30 across and 15 along y.
  void OnFacingDiagonal(const Enemy& e) {
    constexpr float kSign[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    PlacePlayer(e, 30.0f * kSign[e.direction][0], 15.0f * kSign[e.direction][1]);
  }
};

TEST_F(Enemy6Test, LeavesIdleOnItsFirstFrame) {
  struct Case {
    float distance;
    int state;
  };
  for (const Case c : {Case{351.0f, Enemy6State::Prowl}, Case{350.0f, Enemy6State::Walk}}) {
    Enemy6& e = Spawn<Enemy6>(1536, 1024, 1, 0);
    PlacePlayer(e, 0.0f, c.distance);
    EnemyFrame();
    EXPECT_EQ(e.state, c.state) << c.distance;
    enemies.clear();
  }
}

TEST(Enemy6Periods, ComeFromTheVariantAndAreZeroOutsideIt) {
  struct Case {
    int variant;
    int aura;
    int blast;
  };
  for (const Case c : {Case{0, 1200, 2000}, Case{1, 1800, 1000}, Case{2, 800, 1500}, Case{3, 0, 0}, Case{-1, 0, 0}}) {
    const Enemy6Periods p = Enemy6PeriodsOf(c.variant);
    EXPECT_EQ(p.aura, c.aura) << c.variant;
    EXPECT_EQ(p.blast, c.blast) << c.variant;
  }
}

// With both periods 0 the aura, tested first, is due whenever it roams: it never blasts.
TEST_F(Enemy6Test, VariantOutsideTheTableAurasOnItsSecondFrameAndNeverBlasts) {
  Enemy6& e = Spawn<Enemy6>(1536, 1024, 1, 7);
  PlacePlayer(e, 0.0f, 200.0f);
  EnemyFrame();
  EXPECT_EQ(e.state, Enemy6State::Walk);
  EnemyFrame();
  EXPECT_EQ(e.state, Enemy6State::Aura);
  for (int i = 0; i < 1000; ++i) {
    EnemyFrame();
    ASSERT_NE(e.state, Enemy6State::Blast) << i;
  }
  EXPECT_TRUE(EnemyObjects(10).empty());
  EXPECT_FALSE(EnemyObjects(9).empty());
}

// A heavy blow hits once in its window, a triple blow once in each of its three.
TEST_F(Enemy6Test, StrikeHitsOncePerWindow) {
  struct Case {
    int state;
    int frames;
    int damage;
  };
  for (const Case c : {Case{Enemy6State::Heavy, 30, 80}, Case{Enemy6State::Triple, 61, 120}}) {
    Enemy6& e = Spawn<Enemy6>(1536, 1024, 2, 0);
    OnFacingDiagonal(e);
    const int before = player.hp;
    Enter(e, c.state);
    for (int i = 0; i < c.frames; ++i) EnemyFrame();
    EXPECT_EQ(before - player.hp, c.damage) << c.state;
    EXPECT_EQ(e.state, EnemyState::Stunned);
    enemies.clear();
  }
}

// An aura ends with hitFlag set. The flag's two uses are separate: a blow that follows
// an aura still hits in its first window.
TEST_F(Enemy6Test, FirstBlowAfterAnAuraHits) {
  Enemy6& e = Spawn<Enemy6>(1536, 1024, 2, 0);
  PlacePlayer(e, 0.0f, 300.0f);
  Enter(e, Enemy6State::Aura);
  ASSERT_TRUE(RunUntil([&] { return e.state == EnemyState::Stunned; }, 400));
  ASSERT_TRUE(e.hitFlag);
  const int before = player.hp;
  bool striking = false;
  for (int i = 0; i < 600 && !striking; ++i) {
    OnFacingDiagonal(e);
    EnemyFrame();
    striking = e.state == Enemy6State::Heavy || e.state == Enemy6State::Triple;
  }
  ASSERT_TRUE(striking);
  const int firstWindowEnd = e.state == Enemy6State::Heavy ? 24 : 19;
  while (e.stateTimer < firstWindowEnd) EnemyFrame();
  EnemyFrame();
  EXPECT_LT(player.hp, before);
}

// A dodging player (its first three frames) turns the blow back at half strength.
TEST_F(Enemy6Test, DodgeInItsFirstFramesReturnsHalfTheBlow) {
  Enemy6& e = Spawn<Enemy6>(1536, 1024, 2, 0);
  OnFacingDiagonal(e);
  player.invincible = true;
  player.counterActive = true;
  const int before = player.hp;
  Enter(e, Enemy6State::Heavy);
  for (int i = 0; i < 17; ++i) EnemyFrame();
  EXPECT_EQ(player.hp, before);
  EXPECT_EQ(e.hp, e.maxHp - 40);
}

// The aura's touch costs 2 at most once per 30 frames and names no attacker.
TEST_F(Enemy6Test, AuraTouchesOncePerThirtyFrames) {
  Enemy6& e = Spawn<Enemy6>(1536, 1024, 2, 0);
  PlacePlayer(e, 20.0f, 0.0f);
  player.counterActive = true;
  const int before = player.hp;
  Enter(e, Enemy6State::Aura);
  for (int i = 0; i < 91; ++i) EnemyFrame();
  EXPECT_EQ(before - player.hp, 6);  // frames 1, 31 and 61
  EXPECT_EQ(e.hp, e.maxHp);
}

TEST_F(Enemy6Test, CollectingRunsTheIdleCellsAtFiveFramesEach) {
  for (int direction : {1, 3}) {
    SCOPED_TRACE(direction);
    Enemy6& e = Spawn<Enemy6>(1536, 1024, direction, 0);
    PlacePlayer(e, 0.0f, 700.0f);  // too far to notice
    Enter(e, EnemyState::Collecting);
    const int first = direction == 1 ? 0 : 3;
    for (int frame = 0; frame < 20; ++frame) {
      EnemyFrame();
      ASSERT_EQ(e.state, EnemyState::Collecting);
      EXPECT_EQ(e.animFrame, first + e.stateTimer / 5 % 3) << "state frame " << e.stateTimer;
    }
    enemies.clear();
  }
}

TEST_F(Enemy6Test, ReleaseFreesItsOwnSoundCopies) {
  Enemy6& e = Spawn<Enemy6>(1536, 1024, 2, 0);
  const int copies[] = {e.walkLoop, e.auraSound, e.blastSound};
  for (int h : copies) EXPECT_TRUE(headless::IsLive(h));
  e.Release();
  for (int h : copies) EXPECT_FALSE(headless::IsLive(h));
}

}  // namespace
