// The skill keys: what they cost in battle and in the lounge, and the skill state.
#include <gtest/gtest.h>

#include "app/keys.h"
#include "app/save.h"
#include "battle/battle_hud.h"
#include "chara/attack_manager.h"
#include "chara/attack_skills.h"
#include "tests/enemy/arena_fixture.h"

namespace {

// Equip writes the save slot before StartPlayer, so the restarted player picks up the new skill
// along with the current mode. Set mode before calling Equip.
class PlayerSkill : public ArenaTest {
 protected:
  void Equip(int slot, int skill) {
    Progress.equippedSkills[slot] = skill;
    StartPlayer(kCentreX, kCentreY, 2, mode);
  }
  // The key is held for exactly one Frame, so the skill key acts on that frame alone.
  void Tap(int key) {
    Hold(key);
    Frame();
    Release(key);
  }
  int mode = PlayerMode::Battle;
};

struct SkillCost {
  const char* name;
  int skill;
  int sp;
  bool cellUse;
  bool used;
  int spAfter;
  int magcellsAfter;
};

TEST_F(PlayerSkill, CostsSpAndWithTheCellUsePerkMagcells) {
  // The bullet costs 20 SP; the shadow costs nothing.
  const SkillCost cases[] = {
      {"enough SP", SkillId::Bullet, 50, false, true, 30, 500},
      {"exactly enough", SkillId::Bullet, 20, false, true, 0, 500},
      {"too little", SkillId::Bullet, 19, false, false, 19, 500},
      {"cell use halves the SP", SkillId::Bullet, 10, true, true, 0, 400},
      {"cell use on a free skill", SkillId::ShadowB, 0, true, true, 0, 500},
      {"empty slot", SkillId::None, 50, false, false, 50, 500},
  };
  // Magcells and the perk slot are reset in every case so that spending carries over from none.
  // With CellUse, the 20-SP bullet takes 10 SP plus 100 magcells, leaving 400. A free skill takes
  // no magcells.
  for (const SkillCost& c : cases) {
    Progress.magcells = 500;
    Progress.equippedPerks[0] = c.cellUse ? PerkId::CellUse : PerkId::None;
    Equip(1, c.skill);
    player.sp = c.sp;
    // Clearing the calls here means the cantskill count covers only this case's tap.
    headless::ClearCalls();
    Tap(Key::O);
    EXPECT_EQ(player.state == PlayerState::Skill2, c.used) << c.name;
    EXPECT_EQ(player.sp, c.spAfter) << c.name;
    EXPECT_EQ(Progress.magcells, c.magcellsAfter) << c.name;
    EXPECT_EQ(PlaysOf("Sounds/SE/SE_player_cantskill.ogg"), c.used ? 0 : 1) << c.name;
  }
}

// In the lounge, 0 SP still casts and nothing is deducted. An empty slot fails there too, with the
// cantskill sound.
TEST_F(PlayerSkill, LoungeSkillsAreFree) {
  mode = PlayerMode::Lounge;
  Equip(0, SkillId::Bullet);
  player.sp = 0;
  Tap(Key::I);
  EXPECT_EQ(player.state, PlayerState::Skill1);
  EXPECT_EQ(player.sp, 0);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_player_cantskill.ogg"), 0);
  Equip(0, SkillId::None);
  Tap(Key::I);
  EXPECT_EQ(player.state, PlayerState::Idle);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_player_cantskill.ogg"), 1);
}

// The 40-frame cap stops the loop if the state never ends. The 19 frames are counted after the tap
// frame. P uses slot 2, and the HUD flash records that slot.
TEST_F(PlayerSkill, SkillStateSpawnsHighlightsAndEndsAfterNineteenFrames) {
  Equip(2, SkillId::Bullet);
  Tap(Key::P);
  ASSERT_EQ(player.state, PlayerState::Skill3);
  int frames = 0;
  while (player.state == PlayerState::Skill3 && frames < 40) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 19);
  EXPECT_FALSE(AttackManager::Instance().playerObjects.empty());
  ASSERT_FALSE(BattleHud::Instance().skillFlashes.empty());
  EXPECT_EQ(BattleHud::Instance().skillFlashes[0].slot, 2);
}

// Bomb leaves the skill state one frame after the tap, where Bullet takes 19.
TEST_F(PlayerSkill, SkillsThatSpawnNothingEndAtOnce) {
  Equip(0, SkillId::Bomb);
  Tap(Key::I);
  ASSERT_EQ(player.state, PlayerState::Skill1);
  Frame();
  EXPECT_EQ(player.state, PlayerState::Idle);
}

TEST_F(PlayerSkill, SkillKeysWorkWhileWalkingButNotDuringADodge) {
  Equip(0, SkillId::ShadowB);
  Hold(Key::A);
  Frame();
  ASSERT_EQ(player.state, PlayerState::Walk);
  Tap(Key::I);
  EXPECT_EQ(player.state, PlayerState::Skill1);
  Release(Key::A);
  Frames(20);
  Tap(Key::E);
  Tap(Key::I);
  EXPECT_EQ(player.state, PlayerState::Dodge);
}

struct Pose {
  int skill;
  int direction;
  int firstCell;  // animFrame on the state's first frame
};

// The first cell depends on the pair of skill and direction. Directions 0 and 2 always set mirror
// to 1.
TEST_F(PlayerSkill, EachSkillShowsItsPoseFacingItsWay) {
  const Pose cases[] = {
      {SkillId::Bullet, 1, 32},  {SkillId::Bullet, 3, 38},  // cast, down and up
      {SkillId::Arrow, 0, 16},   {SkillId::Arrow, 2, 16},   // the dodge leap
      {SkillId::Shave, 2, 20},   {SkillId::Shave, 0, 26},   // a swing
  };
  for (const Pose& c : cases) {
    Equip(0, c.skill);
    player.direction = c.direction;
    Tap(Key::I);
    EXPECT_EQ(player.animFrame, c.firstCell) << "skill " << c.skill << " facing " << c.direction;
    EXPECT_EQ(player.mirror, c.direction == 0 || c.direction == 2 ? 1 : 0);
  }
}

}  // namespace
