#include "app/save.h"
#include "battle/drop_mgr.h"
#include "chara/attack_skills.h"
#include "enemy/enemy11.h"
#include "tests/enemy/enemy4_11_fixture.h"
#include "world/area_mgr.h"

namespace {

class Enemy11Test : public LateKindTest {};

// Its special clock starts due; the drain and roller clocks first come due in one frame,
// where the rollers win, so the first drain waits for the first rollers.
TEST_F(Enemy11Test, ClocksOrderItsSpecialStates) {
  Enemy11& e = Spawn<Enemy11>(1536, 1024, 1);
  PlacePlayer(e, 0.0f, 600.0f);  // straight below: never on a diagonal, so no beam
  EnemyFrame();
  EXPECT_EQ(e.state, EnemyState::Idle);
  EnemyFrame();
  EXPECT_TRUE(e.state == Enemy11State::Enrage || e.state == Enemy11State::Shield) << e.state;
  int firstDrain = -1;
  int firstRollers = -1;
  for (int frame = 2; frame < 3000 && firstDrain < 0; ++frame) {
    EnemyFrame();
    PlacePlayer(e, 0.0f, 600.0f);
    if (e.state == Enemy11State::Rollers && firstRollers < 0) firstRollers = frame;
    if (e.state == Enemy11State::Drain) firstDrain = frame;
  }
  ASSERT_GT(firstRollers, 0);
  EXPECT_GT(firstDrain, firstRollers);
}

// A hole up-right of the boss takes away the roller that would start there.
TEST_F(Enemy11Test, RollersStartOnlyOnTheWalkableFloor) {
  struct Case {
    bool hole;
    std::vector<int> facings;
  };
  for (const Case& c : {Case{false, {0, 1, 2, 3}}, Case{true, {0, 1, 2}}}) {
    AreaMgr::Instance().floorTiles[5 * 2 + 3] = c.hole ? 0 : 1;
    Enemy11& e = Spawn<Enemy11>(1650, 967, 1);
    PlacePlayer(e, 0.0f, 600.0f);
    Enter(e, Enemy11State::Rollers);
    for (int i = 0; i <= 100; ++i) EnemyFrame();
    std::vector<int> facings;
    for (const AttackObject* r : EnemyObjects(18)) facings.push_back(r->facing);
    EXPECT_EQ(facings, c.facings) << c.hole;
    AttackManager::Destroy();
    enemies.clear();
  }
}

TEST_F(Enemy11Test, NeverDropsEvenWithDropPerks) {
  Progress.equippedPerks[0] = PerkId::DropUpHp2;
  Enemy11& e = Spawn<Enemy11>(1536, 1024, 1);
  EXPECT_EQ(e.dropWeights[4], 100);
  e.TakeHit(5000, 0, HitKind::Unblockable, 0, nullptr);
  for (int i = 0; i < 5; ++i) EnemyFrame();
  EXPECT_EQ(e.state, EnemyState::Dying);
  EXPECT_TRUE(DropMgr::Instance().items.empty());
  Progress.equippedPerks[0] = 0;
}

TEST_F(Enemy11Test, DrainTakes250FourTimesUnlessHit) {
  struct Case {
    int hitAt;
    int drained;
  };
  for (const Case c : {Case{-1, 1000}, Case{100, 500}}) {
    Progress.magcells = 5000;
    Enemy11& e = Spawn<Enemy11>(1536, 1024, 1);
    PlacePlayer(e, 0.0f, 600.0f);
    Enter(e, Enemy11State::Drain);
    for (int t = 0; t <= 200 && e.state == Enemy11State::Drain; ++t) {
      if (t == c.hitAt) e.TakeHit(10, 0, HitKind::Normal, 0, nullptr);
      EnemyFrame();
    }
    EXPECT_EQ(5000 - Progress.magcells, c.drained) << c.hitAt;
    EXPECT_EQ(EnemyObjects(16).size(), 1u);
    AttackManager::Destroy();
    enemies.clear();
  }
}

}  // namespace
