/*
 * Tests the AttackManager's bookkeeping over its player and enemy lists. Removal during UpdateAll
 * must keep order and update each survivor once. Per-target hit bits and counters must follow
 * their enemy when BattleEnemies changes. Kinds start on set draw layers, and depth keys and draw
 * indices count the player's objects first. Finished objects go to a spare pool that Spawn and
 * Reserve draw on, and reuse must leave no state behind. Destroy leaves the next Instance() empty.
 */
#include <string>
#include <vector>

#include "chara/attack_manager.h"
#include "platform/headless/headless.h"
#include "tests/chara/attack_fixture.h"

namespace {

using AttackManagerTest = AttackTest;

// Shadows end on their 15th frame: one set to that frame goes in this pass.
constexpr int kShadowEnd = 15;

TEST_F(AttackManagerTest, RemovalDuringAPassNeverHoldsBackTheNextObject) {
  // 'x' ends in this pass, '.' lives on.
  for (const std::string pattern : {"x..", ".x.", "..x", "xx.", ".xx", "x.x", "xxx", "x"}) {
    SCOPED_TRACE(pattern);
    AttackManager::Destroy();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      // damage carries the index i, so the surviving objects can be named after the pass.
      AttackObject& o = SpawnPlayerObject(AttackKind::ShadowB, 0, 0, static_cast<int>(i));
      // Survivors start at lifeFrames 0 and read 1 after the one pass.
      o.lifeFrames = pattern[i] == 'x' ? kShadowEnd : 0;
      // The same pattern in the enemies' list: fire bursts end on frame 12, far from the player.
      AttackObject& e = SpawnEnemyObject(0, 5000, 5000, static_cast<int>(i));
      e.lifeFrames = pattern[i] == 'x' ? 12 : 0;
    }
    Run(1);
    std::vector<int> expected;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (pattern[i] == '.') expected.push_back(static_cast<int>(i));
    }
    for (auto* list : {&PlayerObjects(), &EnemyObjects()}) {
      std::vector<int> kept;
      for (const auto& o : *list) {
        kept.push_back(o->damage);
        // A survivor not at 1 was skipped or updated twice because of a removal before it.
        EXPECT_EQ(o->lifeFrames, 1) << "object " << o->damage << " moved once";
      }
      // Survivors keep their spawn order in both lists.
      EXPECT_EQ(kept, expected);
    }
  }
}

TEST_F(AttackManagerTest, RebuildingTargetsKeepsEachTargetsOwnBitWhereverItNowStands) {
  struct Case {
    const char* what;
    std::vector<int> after;  // which of the three enemies remain, in order; -1 a newcomer
    std::vector<uint8_t> bits;
    std::vector<int> counts;
  };
  // Of three enemies, the middle one was hit 4 frames ago.
  const Case cases[] = {
      {"the last goes", {0, 1}, {1, 0}, {0, 4}},
      {"the first goes", {1, 2}, {0, 1}, {4, 0}},
      {"the one hit goes", {0, 2}, {1, 1}, {0, 0}},
      {"a wave arrives", {0, 1, 2, -1}, {1, 0, 1, 1}, {0, 4, 0, 0}},
      {"everyone is new", {-1, -1}, {1, 1}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AttackManager::Destroy();
    enemies.clear();
    BattleEnemies.clear();
    for (int i = 0; i < 3; ++i) AddEnemy(3000.0f + 100.0f * i, 3000.0f);
    AttackObject& o = SpawnPlayerObject(AttackKind::DamageFloor, 0, 0);
    o.canHit[1] = 0;
    o.sinceHit[1] = 4;
    std::vector<Enemy*> now;
    // -1 adds a new enemy at (4000, 3000), also owned by `enemies`.
    for (int k : c.after) now.push_back(k < 0 ? &AddEnemy(4000.0f, 3000.0f) : enemies[static_cast<std::size_t>(k)].get());
    // BattleEnemies is replaced directly, and RebuildAllTargets must bring the object in line with
    // it.
    BattleEnemies = now;
    AttackManager::Instance().RebuildAllTargets();
    EXPECT_EQ(o.targets, std::vector<CharaCommon*>(now.begin(), now.end()));
    EXPECT_EQ(o.canHit, c.bits);
    EXPECT_EQ(o.sinceHit, c.counts);
  }
}

TEST_F(AttackManagerTest, EnemyObjectsAimAtThePlayerAlone) {
  // An enemy is present, yet the enemy object's only target is the player, armed.
  AddEnemy(100, 100);
  AttackObject& o = SpawnEnemyObject(0, 0, 0);
  ASSERT_EQ(o.targets.size(), 1u);
  EXPECT_EQ(o.targets[0], &player);
  EXPECT_EQ(o.canHit, std::vector<uint8_t>{1});
}

TEST_F(AttackManagerTest, KindsStartOnTheirDrawLayer) {
  // Each pair is {kind, layer}.
  const int layers[][2] = {{0, 1},  {1, 2},  {2, 3},  {3, 0},  {4, 1},  {5, 0},  {9, 0},  {10, 0},
                           {11, 1}, {12, 0}, {13, 0}, {14, 2}, {15, 1}, {16, 1}, {18, 1}, {19, 2},
                           {20, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 0}, {30, 1}, {34, 0}};
  for (const auto& [kind, layer] : layers) EXPECT_EQ(InitialDrawLayer(kind), layer) << "kind " << kind;
}

TEST_F(AttackManagerTest, DepthKeysAndDrawPassesNumberThePlayersObjectsFirst) {
  // y values of 300.7 and 200.9 become keys 300 and 200, dropping the fraction.
  AttackObject& enemyShot = SpawnEnemyObject(4, 100, 300.7f);
  AttackObject& arrow = SpawnPlayerObject(AttackKind::Arrow, 100, 200.9f);
  AttackManager& m = AttackManager::Instance();
  ASSERT_EQ(m.ObjectCount(), 2);
  int keys[3] = {-1, -1, -1};
  // Keys are written from index 1: the arrow first (200), then the shot (300).
  m.FillDepthKeys(keys, 1);
  EXPECT_EQ(keys[1], 200);
  EXPECT_EQ(keys[2], 300);
  EXPECT_EQ(&m.ObjectAt(0), &arrow);
  EXPECT_EQ(&m.ObjectAt(1), &enemyShot);

  Run(1);
  headless::ClearCalls();
  // DrawEntry(index, layer) draws the object only when it sits on that layer.
  m.DrawEntry(0, 0);  // the arrow sits on layer 1
  EXPECT_EQ(DrawsOf("Images/Character/Player_VUD_1.png"), 0);
  m.DrawEntry(0, 1);
  EXPECT_EQ(DrawsOf("Images/Character/Player_VUD_1.png"), 1);
  // The enemy shot, kind 4, starts on layer 1 in the table above.
  m.DrawLayer(1);
  EXPECT_EQ(DrawsOf("Images/Effects/EnemyAttack4.png"), 1) << "an enemy shot brings the pack's own picture";
}

// Everything a kind may change on an object, compared with a fresh one.
void ExpectSameAsNew(const AttackObject& reused, const AttackObject& fresh) {
  EXPECT_EQ(reused.kind, fresh.kind);
  EXPECT_EQ(reused.owner, fresh.owner);
  EXPECT_EQ(reused.posX, fresh.posX);
  EXPECT_EQ(reused.posY, fresh.posY);
  EXPECT_EQ(reused.damage, fresh.damage);
  EXPECT_EQ(reused.facing, fresh.facing);
  EXPECT_EQ(reused.images, fresh.images);
  EXPECT_EQ(reused.sound, fresh.sound);
  EXPECT_EQ(reused.alpha, fresh.alpha);
  EXPECT_EQ(reused.drawLayer, fresh.drawLayer);
  EXPECT_EQ(reused.chosenTarget, fresh.chosenTarget);
  EXPECT_EQ(reused.targets, fresh.targets);
  EXPECT_EQ(reused.canHit, fresh.canHit);
  EXPECT_EQ(reused.sinceHit, fresh.sinceHit);
  EXPECT_EQ(reused.state, fresh.state);
  EXPECT_EQ(reused.stateChanged, fresh.stateChanged);
  EXPECT_EQ(reused.stateTimer, fresh.stateTimer);
  EXPECT_EQ(reused.lifeFrames, fresh.lifeFrames);
  EXPECT_EQ(reused.animFrame, fresh.animFrame);
  EXPECT_EQ(reused.mirror, fresh.mirror);
  EXPECT_EQ(reused.direction, fresh.direction);
  EXPECT_EQ(reused.screenX, fresh.screenX);
  EXPECT_EQ(reused.screenY, fresh.screenY);
  EXPECT_EQ(reused.targetX, fresh.targetX);
  EXPECT_EQ(reused.targetY, fresh.targetY);
}

// Leaves every field a kind may touch away from where a new object starts.
void Wear(AttackObject& o) {
  o.alpha = 200;
  o.chosenTarget = 1;
  o.drawLayer = 3;
  o.state = 4;
  o.stateChanged = true;
  o.animFrame = 7;
  o.mirror = 1;
  o.direction = 2;
  o.screenX = 99;
  o.screenY = 98;
  // The sizes are kept and the values changed, so reuse has to resize both lists to the new target
  // count and reset their values.
  o.canHit.assign(o.canHit.size(), 0);
  o.sinceHit.assign(o.sinceHit.size(), 9);
}

TEST_F(AttackManagerTest, AFinishedObjectIsMadeOverAsFreshAsANewOne) {
  // With two enemies the player's shadow has two targets and the enemy shot has one, so reuse must
  // shrink targets, canHit and sinceHit.
  AddEnemy(3000, 3000);
  AddEnemy(3100, 3000);
  AttackManager& m = AttackManager::Instance();
  // Finished in a pass, and emptied by Clear: both go back for reuse.
  for (const bool byClear : {false, true}) {
    SCOPED_TRACE(byClear ? "Clear" : "finished in a pass");
    AttackObject& shadow = SpawnPlayerObject(AttackKind::ShadowB, 10, 20, 30, 1);
    Wear(shadow);
    if (byClear) {
      m.Clear();
    } else {
      // Set to 15, the shadow ends in the next pass.
      shadow.lifeFrames = kShadowEnd;
      Run(1);
    }
    ASSERT_EQ(m.ObjectCount(), 0);
    const int spare = m.SpareCount();
    ASSERT_GE(spare, 1);
    // An enemy object in the player's old one: other owner, other kind, other targets.
    AttackObject& shot = *m.Spawn(AttackOwner::Enemy, 4, 500.5f, 600.5f, 7, 2, nullptr, nullptr);
    // Spawn takes the spare at the same address instead of allocating, and the pool drops by one.
    EXPECT_EQ(&shot, &shadow) << "the finished object is reused";
    EXPECT_EQ(m.SpareCount(), spare - 1);
    // This object, built directly with the same arguments, is the reference for every field.
    const AttackObject fresh(AttackOwner::Enemy, 4, 500.5f, 600.5f, 7, 2, nullptr, nullptr);
    ExpectSameAsNew(shot, fresh);
    // Clear sends the shot back to the pool before the next round.
    m.Clear();
  }
}

TEST_F(AttackManagerTest, ReserveMakesObjectsUpToItsCountOnce) {
  AttackManager& m = AttackManager::Instance();
  SpawnPlayerObject(AttackKind::Arrow, 0, 0);
  // With one object live, Reserve(8, 4) tops the total up to 8: 1 live plus 7 spare.
  m.Reserve(8, 4);
  EXPECT_EQ(m.ObjectCount() + m.SpareCount(), 8);
  m.Reserve(8, 4);  // a second battle start on the same manager makes no more
  EXPECT_EQ(m.ObjectCount() + m.SpareCount(), 8);
  // Spawning through the reserve and past it.
  for (int i = 0; i < 10; ++i) SpawnEnemyObject(0, 5000, 5000);
  EXPECT_EQ(m.ObjectCount(), 11);
  EXPECT_EQ(m.SpareCount(), 0);
  EXPECT_EQ(m.SpawnedSoFar(), 11);
}

TEST_F(AttackManagerTest, DestroyEndsEveryObjectAndTheNextUseStartsEmpty) {
  SpawnPlayerObject(AttackKind::Arrow, 0, 0);
  SpawnEnemyObject(3, 0, 0);
  AttackManager::Destroy();
  // The new manager has no objects and no arrow sound loaded, shown by seArrow being -1.
  EXPECT_EQ(AttackManager::Instance().ObjectCount(), 0);
  EXPECT_EQ(AttackManager::Instance().seArrow, -1);
}

}  // namespace
