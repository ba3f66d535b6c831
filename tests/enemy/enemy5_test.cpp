#include "enemy/enemy5.h"
#include "tests/enemy/enemy4_11_fixture.h"

namespace {

class Enemy5Test : public LateKindTest {};

// Strictly beyond 500 pixels, old enough and undisturbed, it kneels.
TEST_F(Enemy5Test, KneelsOnlyBeyond500Pixels) {
  struct Case {
    float distance;
    int age;
    bool hit;
    bool kneels;
  };
  const Case cases[] = {
      {500.0f, 500, false, false}, {501.0f, 500, false, true}, {501.0f, 499, false, false}, {501.0f, 500, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Enemy5& e = Spawn<Enemy5>(1536, 1024, 1);
    PlacePlayer(e, c.distance, 0.0f);
    e.lifeFrames = c.age;
    e.wasHit = c.hit;
    EnemyFrame();
    EXPECT_EQ(e.state == Enemy5State::Kneel, c.kneels);
    enemies.clear();
  }
}

// Unlike Enemy4 it only looks up as it drains, every 30 frames.
TEST_F(Enemy5Test, NoticesThePlayerOnlyOnADrainFrame) {
  Enemy5& e = Spawn<Enemy5>(1536, 1024, 1);
  PlacePlayer(e, 800.0f, 0.0f);
  Enter(e, EnemyState::Collecting);
  for (int i = 0; i < 5; ++i) EnemyFrame();
  PlacePlayer(e, 100.0f, 0.0f);
  for (int t = 5; t < 29; ++t) {
    EnemyFrame();
    ASSERT_EQ(e.state, EnemyState::Collecting) << t;
  }
  EnemyFrame();
  EXPECT_EQ(e.state, EnemyState::Stunned);
  EXPECT_EQ(e.hp, e.maxHp);  // healed 20 on a full gauge
}

}  // namespace
