// The brute: its smoke when badly hurt, its slam, and its heavy steps.
#include <gtest/gtest.h>

#include "app/platform.h"
#include "chara/attack_manager.h"
#include "enemy/enemy2.h"
#include "platform/headless/headless.h"
#include "tests/enemy/arena_fixture.h"

namespace {

class Enemy2Test : public ArenaTest {
 protected:
  // Spawns the brute dx pixels along x from the floor centre, where the player starts, facing 0.
  Enemy2& Brute(float dx) {
    return Spawn<Enemy2>(static_cast<int>(kCentreX + dx), static_cast<int>(kCentreY), 0);
  }
};

TEST_F(Enemy2Test, SmokesOnceBelowAThirdOfItsHealthAfterFrameThousand) {
  const struct {
    int hp;
    int age;
    bool smokes;
  } cases[] = {{40, 1001, false}, {39, 1001, true}, {39, 1000, false}, {1, 5000, true}};
  // At age 1001, 40 hp does not smoke and 39 does, while 39 hp at age 1000 does not, so both
  // limits are strict.
  for (const auto& c : cases) {
    Enemy2& e = Brute(300.0f);
    e.hp = c.hp;
    e.lifeFrames = c.age;
    EnemyFrame();
    EXPECT_EQ(e.state == Enemy2State::Smog, c.smokes) << c.hp << " hp at frame " << c.age;
    // Clearing the list destroys the brute, so each case starts from a freshly spawned one.
    enemies.clear();
  }
}

TEST_F(Enemy2Test, SmokeComesOnceAndLeavesACloudAtFrameHundred) {
  Enemy2& e = Brute(300.0f);
  e.hp = 10;
  e.lifeFrames = 2000;
  EnemyFrame();
  ASSERT_EQ(e.state, Enemy2State::Smog);
  // 151 more frames carry the smoke past its cloud at frame 100 and into the stun.
  for (int t = 0; t <= 150; ++t) EnemyFrame();
  EXPECT_EQ(e.state, EnemyState::Stunned);
  const auto& objects = AttackManager::Instance().enemyObjects;
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]->kind, 2);
  // Still badly hurt and past frame 1000, it must not smoke again in 300 further frames, because
  // the smoke comes only once.
  for (int i = 0; i < 300; ++i) {
    EnemyFrame();
    ASSERT_NE(e.state, Enemy2State::Smog);
  }
}

TEST_F(Enemy2Test, SlamsAPlayerWithinReachAndDropsThePillarOnItself) {
  Enemy2& e = Brute(80.0f);
  e.SetState(Enemy2State::Pause);
  EnemyFrame();
  ASSERT_EQ(e.state, Enemy2State::Slam);
  // After 64 frames of the slam no pillar exists yet; the 65th frame spawns it at the brute's own
  // x.
  for (int t = 0; t < 64; ++t) EnemyFrame();
  EXPECT_TRUE(AttackManager::Instance().enemyObjects.empty());
  EnemyFrame();
  const auto& objects = AttackManager::Instance().enemyObjects;
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]->kind, 1);
  EXPECT_EQ(objects[0]->damage, 100);
  EXPECT_EQ(objects[0]->posX, e.posX);
}

TEST_F(Enemy2Test, IsGuardedOnEverySide) {
  Enemy2& e = Brute(300.0f);
  EnemyFrame();
  for (int r = 0; r < 4; ++r) EXPECT_EQ(e.sideGuard[r], SideState::Guard);
}

TEST_F(Enemy2Test, StepsFadeOutOverFourFramesAndComeBackAtFullVolume) {
  // A very long sound length keeps the step sound playing by itself, so only the fade can stop it.
  headless::SetSoundLengthMs(100000);
  Enemy2& e = Brute(-600.0f);
  e.SetState(EnemyState::Walk);
  EnemyFrame();
  ASSERT_TRUE(Snd_IsPlaying(e.walkSound));
  e.SetState(Enemy2State::Pause);
  std::vector<int> volumes;
  while (Snd_IsPlaying(e.walkSound) && volumes.size() < 10) {
    EnemyFrame();
    volumes.push_back(headless::SoundVolume(e.walkSound));
  }
  // Volume falls by 85 a frame, from 255 to 0 over four frames, after which the sound has stopped
  // playing.
  EXPECT_EQ(volumes, (std::vector<int>{255, 170, 85, 0}));
  // Walking again plays the step at the full volume of 255.
  e.SetState(EnemyState::Walk);
  EnemyFrame();
  EXPECT_TRUE(Snd_IsPlaying(e.walkSound));
  EXPECT_EQ(headless::SoundVolume(e.walkSound), 255);
}

}  // namespace
