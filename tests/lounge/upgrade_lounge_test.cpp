// What the machine sells reaches the battle: bought through the real lounge with keys,
// then read off the player of the battle the gate leads to.
#include <gtest/gtest.h>

#include "app/keys.h"
#include "app/save.h"
#include "battle/scene_battle.h"
#include "tests/lounge/lounge_fixture.h"

namespace {

constexpr float kMachineX = 860, kMachineY = 767;
constexpr float kGateX = 1970, kGateY = 685;

class MachineToBattleTest : public LoungeSceneTest {
 protected:
  void Keys(std::initializer_list<int> keys) {
    for (int key : keys) Tap(*lounge, {key});
  }
};

TEST_F(MachineToBattleTest, WhatTheMachineSellsIsWhatTheNextBattlesPlayerHas) {
  ResetProgress();
  Progress.loungeHelpPending = 0;
  Progress.magcells = 5000;
  Scene_Lounge& l = Enter(4, 0, 1);  // 8 skills and 9 perks on offer
  FinishFadeIn();
  StandAt(kMachineX, kMachineY);
  Tap(l, {Key::Enter});
  while (l.mode == LoungeMode::Opening) Run(l, 1);
  ASSERT_EQ(l.mode, LoungeMode::Machine);

  // STATUS: HP 1 -> 2 and ATTACK 1 -> 2, 100 each.
  Keys({Key::Enter, Key::Enter, Key::Down, Key::Down, Key::Enter, Key::Escape});
  EXPECT_EQ(l.player.maxHp, 200);
  EXPECT_EQ(l.player.attackPower, 12);
  // SKILL: バレット (500) into slot I, the free シャドウＲ into slot P.
  Keys({Key::Down, Key::Enter, Key::Enter, Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter});
  Keys({Key::Up, Key::Enter, Key::Up, Key::Up, Key::Enter, Key::Escape});
  // PERK: ＨＰアップ (100) into slot 1.
  Keys({Key::Down, Key::Enter, Key::Down, Key::Enter});
  for (int i = 0; i < 5; ++i) Keys({Key::Down});
  Keys({Key::Enter, Key::Escape, Key::Escape});
  ASSERT_EQ(l.mode, LoungeMode::Roam);

  EXPECT_EQ(Progress.magcells, 5000 - 100 - 100 - 500 - 100);
  EXPECT_EQ(Progress.statusLevel[0], 2);
  EXPECT_EQ(Progress.statusLevel[2], 2);
  EXPECT_EQ(Progress.equippedSkills[0], 4);
  EXPECT_EQ(Progress.equippedSkills[1], 0);
  EXPECT_EQ(Progress.equippedSkills[2], 2);
  EXPECT_EQ(Progress.equippedPerks[1], 5);
  // The lounge's own player shows it all at once, full.
  EXPECT_EQ(l.player.maxHp, 240);
  EXPECT_EQ(l.player.hp, 240);
  EXPECT_EQ(l.player.skillSlots[0], 4);
  EXPECT_EQ(l.player.skillSlots[2], 2);

  // Through the gate to the mission.
  StandAt(kGateX, kGateY);
  Tap(l, {Key::Enter});
  ASSERT_EQ(l.mode, LoungeMode::Prompt);
  Tap(l, {Key::Enter});
  ASSERT_NE(FramesUntilRequest(200), -1);
  ASSERT_EQ(changer.requests.back(), SceneId::Battle);
  lounge->finalise();
  lounge.reset();

  Scene_Battle battle(&changer);
  battle.initialise();
  const Player& p = *battle.ThePlayer();
  EXPECT_EQ(p.maxHp, 240);
  EXPECT_EQ(p.hp, 240);
  EXPECT_EQ(p.maxSp, 100);
  EXPECT_EQ(p.sp, 100);
  EXPECT_EQ(p.attackPower, 12);
  EXPECT_EQ(p.walkSpeed, 23.0f);
  EXPECT_EQ(p.skillSlots[0], 4);
  EXPECT_EQ(p.skillSlots[1], 0);
  EXPECT_EQ(p.skillSlots[2], 2);
  EXPECT_EQ(p.skillPower[0], 20);
  battle.finalise();
}

}  // namespace
