// Magcell collection by an enemy left alone, and what stops it.
#include <gtest/gtest.h>

#include "app/save.h"
#include "battle/drop_mgr.h"
#include "enemy/enemy0.h"
#include "tests/enemy/arena_fixture.h"

namespace {

class EnemyCollect : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    Progress.magcells = 1000;
  }
  // An Enemy0 600 pixels away, old enough to collect, held in place.
  Enemy0& Lonely() {
    Enemy0& e = Spawn<Enemy0>(static_cast<int>(kCentreX) - 600, static_cast<int>(kCentreY), 1);
    e.lifeFrames = 100;
    return e;
  }
  void Pinned(Enemy0& e, int frames) {
    for (int i = 0; i < frames; ++i) {
      const float x = e.posX;
      const float y = e.posY;
      EnemyFrame();
      e.posX = x;
      e.posY = y;
    }
  }
};

TEST_F(EnemyCollect, DrainsAndHealsEveryHundredFrames) {
  Enemy0& e = Lonely();
  e.hp = 20;
  Pinned(e, 1);
  ASSERT_EQ(e.state, EnemyState::Collecting);
  EXPECT_EQ(e.sideGuard[RelativeSide::Front], SideState::Guard);
  EXPECT_EQ(e.sideGuard[RelativeSide::Back], SideState::Guard);
  Pinned(e, 1);  // collecting frame 0: the mark, nothing taken yet
  ASSERT_EQ(DropMgr::Instance().collectMarks.size(), 1u);
  EXPECT_EQ(DropMgr::Instance().collectMarks[0].x, static_cast<int>(e.posX) - 60);
  EXPECT_EQ(DropMgr::Instance().collectMarks[0].y, static_cast<int>(e.posY) + 30);
  EXPECT_EQ(Progress.magcells, 1000);
  Pinned(e, 99);
  EXPECT_EQ(Progress.magcells, 1000);
  Pinned(e, 1);  // frame 100
  EXPECT_EQ(Progress.magcells, 980);
  EXPECT_EQ(e.hp, 23);
  Pinned(e, 100);
  EXPECT_EQ(Progress.magcells, 960);
  EXPECT_EQ(e.state, EnemyState::Collecting);
}

TEST_F(EnemyCollect, WaitsUntilOldEnough) {
  Enemy0& e = Lonely();
  e.lifeFrames = 99;
  Pinned(e, 1);
  EXPECT_NE(e.state, EnemyState::Collecting);
  Pinned(e, 1);
  EXPECT_EQ(e.state, EnemyState::Collecting);
}

TEST_F(EnemyCollect, APlayerCloseByAtTheDrainStopsIt) {
  Enemy0& e = Lonely();
  Pinned(e, 50);
  player.posX = e.posX + 300.0f;  // inside the noticing distance
  Pinned(e, 51);
  EXPECT_EQ(e.state, EnemyState::Collecting);  // nothing happens between drains
  Pinned(e, 1);
  EXPECT_EQ(e.state, EnemyState::Stunned);
  EXPECT_EQ(e.stunFrames, 50);
  EXPECT_EQ(Progress.magcells, 980);  // the drain still happened
}

TEST_F(EnemyCollect, AHitStopsItAtOnceAndLocksItForSixHundredFrames) {
  Enemy0& e = Lonely();
  Pinned(e, 10);
  ASSERT_EQ(e.state, EnemyState::Collecting);
  e.TakeHit(1, 0, HitKind::Unguarded, 0, &player);
  Pinned(e, 1);
  EXPECT_EQ(e.state, EnemyState::Stunned);
  int resumed = -1;
  for (int frame = 1; frame <= 700 && resumed < 0; ++frame) {
    Pinned(e, 1);
    if (e.state == EnemyState::Collecting) resumed = frame;
  }
  // Counted from the hit: 600 updates clear the hit, the next one starts collecting.
  EXPECT_EQ(resumed, 600);
}

}  // namespace
