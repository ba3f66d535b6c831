/*
 * Tests Enemy7 through the shared LateKindTest fixture: each case spawns one at 1536,1024, places
 * the player relative to it, forces a state, hit points or a hit, then steps whole enemy frames
 * with EnemyFrame and checks state, barrier flags, player damage or spawned objects. Its phases
 * run in two chains, A1 to A3 and B1 to B3, and move on by hit points one step per frame; contact
 * damage and the wave ring are checked by counting frames.
 */
#include "enemy/enemy7.h"
#include "tests/enemy/enemy4_11_fixture.h"

namespace {

class Enemy7Test : public LateKindTest {};

// The 1250 hit leaves 250, under both the 750 and 300 thresholds, yet the first frame spends both
// barrier readies and advances only one phase; the second frame takes the next step.
TEST_F(Enemy7Test, OneHitFrom1500To250RaisesBothBarriersAndReachesPhase3InTwoFrames) {
  Enemy7& e = Spawn<Enemy7>(1536, 1024, 1);
  PlacePlayer(e, 400.0f, 0.0f);
  e.TakeHit(1250, 0, HitKind::Unblockable, 0, nullptr);
  EnemyFrame();
  EXPECT_FALSE(e.barrierReady1);
  EXPECT_FALSE(e.barrierReady2);
  EXPECT_TRUE(e.barrierActive);
  EXPECT_EQ(e.state, Enemy7State::PhaseA2);
  EnemyFrame();
  EXPECT_EQ(e.state, Enemy7State::PhaseA3);
}

TEST_F(Enemy7Test, PhaseChangesFollowTheHitPoints) {
  struct Case {
    int state;
    int hp;
    int next;
  };
  // Thresholds are inclusive: 750 moves phase 1 on but 751 does not, 300 moves phase 2 on, and
  // phase 3 stays put even at 1 hit point.
  const Case cases[] = {
      {Enemy7State::PhaseA1, 751, Enemy7State::PhaseA1}, {Enemy7State::PhaseA1, 750, Enemy7State::PhaseA2},
      {Enemy7State::PhaseB1, 750, Enemy7State::PhaseB2}, {Enemy7State::PhaseA2, 300, Enemy7State::PhaseA3},
      {Enemy7State::PhaseB2, 300, Enemy7State::PhaseB3}, {Enemy7State::PhaseB3, 1, Enemy7State::PhaseB3},
  };
  for (const Case& c : cases) {
    Enemy7& e = Spawn<Enemy7>(1536, 1024, 1);
    PlacePlayer(e, 400.0f, 0.0f);
    Enter(e, c.state);
    e.hp = c.hp;
    EnemyFrame();
    EXPECT_EQ(e.state, c.next) << c.state << " at " << c.hp;
    enemies.clear();
  }
}

// Touching it hurts only while it hums, at most once per 31 frames, and is never returned.
TEST_F(Enemy7Test, ContactHurtsInHummingPhasesOncePer31Frames) {
  struct Case {
    int state;
    int hits;
  };
  // Four contacts at 5 each in PhaseA1 cost 20; PhaseB1 costs nothing over the same 94 frames.
  for (const Case c : {Case{Enemy7State::PhaseA1, 4}, Case{Enemy7State::PhaseB1, 0}}) {
    Enemy7& e = Spawn<Enemy7>(1536, 1024, 1);
    PlacePlayer(e, 30.0f, 0.0f);
    player.counterActive = true;
    Enter(e, c.state);
    const int before = player.hp;
    for (int i = 0; i < 94; ++i) EnemyFrame();  // contacts on frames 0, 31, 62 and 93
    EXPECT_EQ(before - player.hp, 5 * c.hits) << c.state;
    // counterActive is set on the player, yet the enemy keeps full hit points: contact is never
    // returned.
    EXPECT_EQ(e.hp, e.maxHp);
    enemies.clear();
  }
}

TEST_F(Enemy7Test, FirstPhaseSendsTheRingOfEightWaves) {
  Enemy7& e = Spawn<Enemy7>(1536, 1024, 1);
  PlacePlayer(e, 400.0f, 0.0f);
  // 451 frames in the first phase are enough for the whole ring to be out.
  for (int i = 0; i <= 450; ++i) EnemyFrame();
  const auto waves = EnemyObjects(11);
  ASSERT_EQ(waves.size(), 8u);
  // Waves come out in this ring order, not by facing number, each at the enemy's y plus 10.
  const int ring[8] = {0, 1, 2, 3, 6, 7, 5, 4};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(waves[k]->facing, ring[k]);
    EXPECT_EQ(waves[k]->posY, e.posY + 10.0f);
  }
}

}  // namespace
