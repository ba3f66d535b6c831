// The caster: how often each variant barrages, its shots, and a barrage on a dying caster.
#include <gtest/gtest.h>

#include "chara/attack_manager.h"
#include "enemy/enemy1.h"
#include "platform/headless/headless.h"
#include "tests/enemy/arena_fixture.h"

namespace {

class Enemy1Test : public ArenaTest {
 protected:
  // A caster 300 pixels from the player: too far to shoot, too close to collect.
  Enemy1& Caster(int variant) {
    return Spawn<Enemy1>(static_cast<int>(kCentreX) - 300, static_cast<int>(kCentreY), 2, variant);
  }
  // Frames until the first barrage, or -1 within the limit; the caster is held in place.
  int FirstBarrage(Enemy1& e, int limit) {
    const float x = e.posX;
    const float y = e.posY;
    for (int frame = 1; frame <= limit; ++frame) {
      EnemyFrame();
      e.posX = x;
      e.posY = y;
      if (e.state == Enemy1State::Barrage) return frame;
    }
    return -1;
  }
};

// The clock strikes on the frame after it has counted to the variant's period.
TEST_F(Enemy1Test, VariantsSetTheBarrageClock) {
  const struct {
    int variant;
    int first;
  } cases[] = {{0, 1001}, {3, 501}, {4, 251}, {2, -1}};
  for (const auto& c : cases) {
    Enemy1& e = Caster(c.variant);
    EXPECT_EQ(FirstBarrage(e, 3000), c.first) << "variant " << c.variant;
    enemies.clear();
  }
}

TEST_F(Enemy1Test, BarrageFiresTenShotsLoopsItsSoundAndEndsInAStun) {
  Enemy1& e = Caster(4);
  ASSERT_EQ(FirstBarrage(e, 300), 251);
  const auto& shots = AttackManager::Instance().enemyObjects;
  int frames = 0;
  while (e.state == Enemy1State::Barrage && frames < 500) {
    EnemyFrame();
    ++frames;
    if (frames == 2) { EXPECT_TRUE(headless::SoundLooping(e.fireLoop)); }
    if (frames == 119) { EXPECT_TRUE(shots.empty()); }
  }
  EXPECT_EQ(shots.size(), 10u);
  for (const auto& s : shots) EXPECT_EQ(s->damage, 10);
  EXPECT_EQ(e.state, EnemyState::Stunned);
  EXPECT_EQ(e.stunFrames, 80);
  EXPECT_EQ(headless::CallsOf("Snd_Stop").empty(), false);
}

TEST_F(Enemy1Test, ABarrageDueOnADyingCasterStaysUnstarted) {
  Enemy1& e = Caster(4);
  e.hp = 0;
  EnemyFrame();
  ASSERT_EQ(e.state, EnemyState::Dying);
  e.barrageTimer = 250;
  EnemyFrame();
  EXPECT_EQ(e.state, EnemyState::Dying);
  EXPECT_EQ(e.barrageTimer, 0);
}

TEST_F(Enemy1Test, ShootsWhereThePlayerStoodFiveFramesBefore) {
  Enemy1& e = Spawn<Enemy1>(static_cast<int>(kCentreX) - 150, static_cast<int>(kCentreY), 2, 0);
  e.walkFrames = 20;
  e.SetState(EnemyState::Walk);
  EnemyFrame();
  ASSERT_EQ(e.state, Enemy1State::Shoot);
  EXPECT_EQ(e.walkFrames, 0);
  for (int t = 0; t <= 10; ++t) EnemyFrame();
  const float aimX = player.posX;
  player.posX += 40.0f;  // moves off between the aim and the shot
  for (int t = 11; t <= 15; ++t) EnemyFrame();
  const auto& shots = AttackManager::Instance().enemyObjects;
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->posX, aimX);
  EXPECT_EQ(shots[0]->damage, 20);
  EXPECT_EQ(shots[0]->kind, 0);
}

TEST_F(Enemy1Test, ReleaseFreesItsOwnFireLoop) {
  const int before = headless::LiveSounds();
  Enemy1& e = Caster(0);
  EXPECT_EQ(headless::LiveSounds(), before + 1);
  e.Release();
  EXPECT_EQ(headless::LiveSounds(), before);
  e.fireLoop = -1;
}

}  // namespace
