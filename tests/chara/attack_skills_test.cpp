/*
 * Checks the skill tables and how skills spawn attack objects. For each skill it checks the SP
 * cost, power and name, which ids spawn nothing, and where each spawning skill places its object
 * relative to the player, with what damage and facing. It also checks the frame the damage floor
 * waits for, and that a barrier cast after a hit stays up. The spawning tests call
 * SpawnSkillObjects with a frame number into the skill, then read back the objects held by the
 * AttackManager singleton through PlayerObjects.
 */
#include <cstring>

#include "chara/attack_skills.h"
#include "tests/chara/attack_fixture.h"

namespace {

using AttackSkillsTest = AttackTest;

// The rows sample ids inside the table plus -1 and 21 just outside it. Both outside ids must
// answer -1 for cost and power and a null name, so the lookup is bounded on both sides. A power of
// -1 inside the table, as for ids 1 and 3, comes with a real name.
TEST(SkillTables, CostsPowersAndNamesByIdAndNothingOutside) {
  struct Row {
    int id;
    int cost;
    int power;
    const char* name;
  };
  const Row rows[] = {
      {0, 0, 0, "なし"},          {1, 0, -1, "シャドウＢ"},     {3, 0, -1, "シャドウＬ"},
      {4, 20, 20, "バレット"},    {5, 20, 30, "アロー"},        {6, 20, 5, "ダメージフロア"},
      {7, 150, 0, "バリア"},      {14, 50, 20, "カースファイア"}, {19, 120, 300, "ボム２"},
      {20, 100, 120, "スクリュー２"}, {-1, -1, -1, nullptr},   {21, -1, -1, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(SkillSpCost(r.id), r.cost);
    EXPECT_EQ(SkillPower(r.id), r.power);
    // Ids outside the table must return a null pointer, so the pointer itself is compared instead
    // of its text.
    if (r.name == nullptr) {
      EXPECT_EQ(SkillName(r.id), nullptr);
    } else {
      EXPECT_STREQ(SkillName(r.id), r.name);
    }
  }
}

// Id 0 is the empty slot, and the rest are above 7, with 21 past the table's end. Every frame from
// 0 to 20 must cue nothing, and the manager must still be empty after all of them, so none of
// these ids spawns on a later frame either.
TEST_F(AttackSkillsTest, AnEmptySlotAndTheSkillsAboveSevenSpawnNothing) {
  for (int id : {0, 8, 9, 12, 15, 18, 20, 21}) {
    EXPECT_FALSE(SkillSpawnsObjects(id)) << id;
    for (int t = 0; t <= 20; ++t) EXPECT_EQ(SpawnSkillObjects(id, t, player, 50, 50), SkillCue::None);
  }
  EXPECT_EQ(AttackManager::Instance().ObjectCount(), 0);
}

TEST_F(AttackSkillsTest, EachSkillSpawnsItsKindInFrontOfThePlayer) {
  struct Row {
    int id;
    int direction;
    int kind;
    float dx, dy;
    int damage;  // skill damage 7, attack damage 40
    int facing;
    SkillCue cue;
  };
  // Every row spawns on frame 0 with skill damage 7 and attack damage 40. Arrow and Bullet take
  // the 7, the shadows take the 40, and the barrier takes 0. Mirrored facings mirror the x offset,
  // as with the Arrow at -80 and 80. The barrier keeps facing 0 while the player faces 2, and only
  // the Bullet and Barrier return no cue.
  const Row rows[] = {
      {SkillId::Arrow, 0, AttackKind::Arrow, -80, -40, 7, 0, SkillCue::Dodge},
      {SkillId::Arrow, 3, AttackKind::Arrow, 80, -40, 7, 3, SkillCue::Dodge},
      {SkillId::ShadowB, 1, AttackKind::ShadowB, -100, 50, 40, 1, SkillCue::Attack},
      {SkillId::ShadowR, 0, AttackKind::ShadowR, -50, -55, 40, 0, SkillCue::Attack},
      {SkillId::ShadowR, 3, AttackKind::ShadowR, 110, -25, 40, 3, SkillCue::Attack},
      {SkillId::ShadowL, 1, AttackKind::ShadowL, -50, 55, 40, 1, SkillCue::Attack},
      {SkillId::ShadowL, 2, AttackKind::ShadowL, 110, 25, 40, 2, SkillCue::Attack},
      {SkillId::Bullet, 2, AttackKind::Bullet, 40, 20, 7, 2, SkillCue::None},
      {SkillId::Barrier, 2, AttackKind::Barrier, 0, 12, 0, 0, SkillCue::None},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "skill " << r.id << " facing " << r.direction);
    // Emptying the manager first lets the single-object assertion see this row's spawn alone.
    AttackManager::Destroy();
    player.direction = r.direction;
    EXPECT_EQ(SpawnSkillObjects(r.id, 0, player, 7, 40), r.cue);
    ASSERT_EQ(PlayerObjects().size(), 1u);
    const AttackObject& o = *PlayerObjects()[0];
    EXPECT_EQ(o.kind, r.kind);
    // Positions are checked as offsets from (640, 360).
    EXPECT_FLOAT_EQ(o.posX, 640 + r.dx);
    EXPECT_FLOAT_EQ(o.posY, 360 + r.dy);
    EXPECT_EQ(o.damage, r.damage) << "the shadows deal the swing's damage, not the skill's";
    EXPECT_EQ(o.facing, r.facing);
    EXPECT_EQ(o.owner, AttackOwner::Player);
  }
}

// Frames 0 to 14 add nothing, frame 15 adds the floor, and frame 16 adds no second one, so the
// floor spawns exactly once. It sits at x 640 with facing 0 although the player faces direction 2.
TEST_F(AttackSkillsTest, TheDamageFloorAppearsOnlyFifteenFramesIntoTheSkill) {
  for (int t = 0; t < 15; ++t) SpawnSkillObjects(SkillId::DamageFloor, t, player, 5, 40);
  EXPECT_EQ(AttackManager::Instance().ObjectCount(), 0);
  player.direction = 2;
  SpawnSkillObjects(SkillId::DamageFloor, 15, player, 5, 40);
  SpawnSkillObjects(SkillId::DamageFloor, 16, player, 5, 40);
  ASSERT_EQ(PlayerObjects().size(), 1u);
  EXPECT_EQ(PlayerObjects()[0]->kind, AttackKind::DamageFloor);
  EXPECT_FLOAT_EQ(PlayerObjects()[0]->posX, 640);
  EXPECT_EQ(PlayerObjects()[0]->facing, 0);
}

// wasHit is already set when the barrier is cast. After 60 frames of Run the barrier must still be
// up with barrierFrames at 1000, so the earlier hit must not end it on the first update.
TEST_F(AttackSkillsTest, CastingTheBarrierForgetsAnEarlierHit) {
  player.wasHit = true;
  SpawnSkillObjects(SkillId::Barrier, 0, player, 0, 40);
  Run(60);
  EXPECT_TRUE(player.barrierActive) << "a hit taken before the cast does not break it";
  EXPECT_EQ(player.barrierFrames, 1000);
}

}  // namespace
