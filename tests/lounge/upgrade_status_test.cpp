/*
 * Checks the status tab: the price tables, buying a level with the exact price or one cell short,
 * the display player after a level combined with worn perks, the maximum level, Escape writing the
 * base stats, and row cursor repeat. It also checks the page's text layout and image draws. Cases
 * use `Fresh` and move to a row with Down presses before pressing Enter.
 */
#include <gtest/gtest.h>

#include "app/keys.h"
#include "app/save.h"
#include "chara/attack_skills.h"
#include "tests/lounge/upgrade_fixture.h"

namespace {

using StatusPageTest = UpgradeMenuTest;

TEST_F(StatusPageTest, PricesFollowTheirTables) {
  struct Case {
    int (*price)(int);
    int arg;
    int expected;
  };
  const Case cases[] = {
      {LevelUpCost, 0, -1},  {LevelUpCost, 1, 100},  {LevelUpCost, 2, 500},   {LevelUpCost, 8, 3500},
      {LevelUpCost, 9, 4000}, {LevelUpCost, 10, -1}, {SkillPrice, -1, -1},    {SkillPrice, 0, -1},
      {SkillPrice, 3, 0},    {SkillPrice, 4, 500},   {SkillPrice, 7, 1000},   {SkillPrice, 10, 1500},
      {SkillPrice, 16, 2500}, {SkillPrice, 17, 3000}, {SkillPrice, 20, 4000}, {SkillPrice, 21, -1},
      {PerkPrice, 0, -1},    {PerkPrice, 8, 100},    {PerkPrice, 10, 500},    {PerkPrice, 11, 1000},
      {PerkPrice, 17, 2000}, {PerkPrice, 18, 1500},  {PerkPrice, 27, 2500},   {PerkPrice, 28, -1},
  };
  // Arguments outside a table's range give -1. For example, level 10 has no further level-up cost.
  for (const Case& c : cases) EXPECT_EQ(c.price(c.arg), c.expected) << c.arg;
}

// Each row raises its own base value and shows it on the display player at once.
TEST_F(StatusPageTest, ExactPriceBuysTheLevelAndOneShortIsRefused) {
  struct Case {
    int row;
    int level;
    int magcells;
    bool bought;
  };
  const Case cases[] = {
      {0, 1, 100, true}, {0, 1, 99, false}, {1, 3, 1000, true}, {1, 3, 999, false},
      {2, 5, 2000, true}, {3, 9, 4000, true}, {3, 9, 3999, false}, {2, 10, 999999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " level " << c.level << " cells " << c.magcells);
    Fresh();
    Progress.statusLevel[c.row] = c.level;
    Progress.magcells = c.magcells;
    // Snapshot used to show that a refusal changes no base value.
    const PlayerBaseStatsRecord before = PlayerBaseStats;
    // Rows are reached from row 0 with Down presses.
    for (int i = 0; i < c.row; ++i) Press(Key::Down);
    headless::ClearCalls();
    Press(Key::Enter);
    EXPECT_EQ(Sounds(), std::vector<int>{c.bought ? fake::Decide2 : fake::Cant});
    const int level = c.bought ? c.level + 1 : c.level;
    EXPECT_EQ(Progress.statusLevel[c.row], level);
    EXPECT_EQ(Progress.magcells, c.bought ? 0 : c.magcells);
    // Buying or refusing, the status page stays at depth 1.
    EXPECT_EQ(machineDepth, 1);
    if (!c.bought) {
      EXPECT_EQ(PlayerBaseStats.maxHp, before.maxHp);
      EXPECT_EQ(PlayerBaseStats.attack, before.attack);
      EXPECT_EQ(player.maxHp, before.maxHp);
      continue;
    }
    switch (c.row) {
      case 0:
        EXPECT_EQ(PlayerBaseStats.maxHp, HpSpForLevel(level));
        EXPECT_EQ(player.maxHp, HpSpForLevel(level));
        EXPECT_EQ(player.hp, HpSpForLevel(level));
        break;
      case 1:
        EXPECT_EQ(PlayerBaseStats.maxSp, HpSpForLevel(level));
        EXPECT_EQ(player.maxSp, HpSpForLevel(level));
        EXPECT_EQ(player.sp, HpSpForLevel(level));
        break;
      case 2:
        EXPECT_EQ(PlayerBaseStats.attack, AttackForLevel(level));
        EXPECT_EQ(player.attackPower, AttackForLevel(level));
        break;
      case 3:
        EXPECT_EQ(PlayerBaseStats.speed, SpeedForLevel(level));
        EXPECT_EQ(player.walkSpeed, SpeedForLevel(level));
        break;
    }
    EXPECT_EQ(PlayerBaseStats.hp, before.hp) << "set only when the tab is left";
  }
}

// As after a perk is chosen: the display player shows the new level with the equipped perks.
TEST_F(StatusPageTest, ALevelBoughtShowsOnTheDisplayPlayerWithTheEquippedPerks) {
  Progress.equippedPerks[0] = PerkId::HpUp;
  Progress.equippedPerks[1] = PerkId::AtkUp;
  player.ApplyPerks();  // the lounge's player carries its perks
  // 120 is the base 100 raised by the worn HP perk.
  ASSERT_EQ(player.maxHp, 120);
  Progress.magcells = 100 + 100;
  Press(Key::Enter);  // HP 1 -> 2
  // The new base of 200 with the same perk gives 240.
  EXPECT_EQ(player.maxHp, 240);
  EXPECT_EQ(player.hp, 240);
  PressAll({Key::Down, Key::Down, Key::Enter});  // ATTACK 1 -> 2
  EXPECT_EQ(player.attackPower, AttackForLevel(2));
  EXPECT_FLOAT_EQ(player.attackMul, 1.2f);
  EXPECT_EQ(player.maxHp, 240);
  EXPECT_EQ(PlayerBaseStats.maxHp, 200) << "the base value stays without the perk";
}

TEST_F(StatusPageTest, LevelNineBoughtShowsMaxAndThenOnlyRefuses) {
  Progress.statusLevel[2] = 9;
  Progress.magcells = 5000;
  PressAll({Key::Down, Key::Down});
  EXPECT_EQ(TextAt(745, 380), "9");
  // Level 9 to 10 costs 4000, leaving 5000 - 4000 = 1000.
  EXPECT_EQ(TextAt(730, 415), "4000");
  Press(Key::Enter);
  EXPECT_EQ(Progress.statusLevel[2], 10);
  EXPECT_EQ(Progress.magcells, 1000);
  // At the maximum the level reads "MAX" and the price "-----".
  EXPECT_EQ(TextAt(730, 380), "MAX");
  EXPECT_EQ(TextAt(730, 412), "-----");
  EXPECT_EQ(TextAt(900, 390), "30");

  headless::ClearCalls();
  // Further Enters only play Cant.
  Press(Key::Enter);
  EXPECT_EQ(Sounds(), std::vector<int>{fake::Cant});
  EXPECT_EQ(Progress.statusLevel[2], 10);
  EXPECT_EQ(Progress.magcells, 1000);
}

TEST_F(StatusPageTest, LeavingWithEscapeFillsTheBaseStatsFromTheLevels) {
  // HP 1 to 2 costs 100, HP 2 to 3 costs 500, and SPEED 1 to 2 costs 100.
  Progress.magcells = 100 + 500 + 100;
  Press(Key::Enter);  // HP 1 -> 2
  Press(Key::Enter);  // HP 2 -> 3
  PressAll({Key::Down, Key::Down, Key::Down, Key::Enter});  // SPEED 1 -> 2
  EXPECT_EQ(player.maxHp, 300);
  EXPECT_EQ(player.hp, 300);
  // The base HP is not filled until Escape.
  EXPECT_EQ(PlayerBaseStats.hp, 100);

  headless::ClearCalls();
  Press(Key::Escape);
  EXPECT_EQ(Sounds(), std::vector<int>{fake::Undecide});
  EXPECT_EQ(machineDepth, 0);
  EXPECT_EQ(menu.machineRow, 0);
  // Escape sets the current HP and SP to their maximums from the levels.
  EXPECT_EQ(PlayerBaseStats.hp, 300);
  EXPECT_EQ(PlayerBaseStats.maxHp, 300);
  EXPECT_EQ(PlayerBaseStats.sp, 100);
  EXPECT_EQ(PlayerBaseStats.maxSp, 100);
  EXPECT_EQ(PlayerBaseStats.attack, 10);
  EXPECT_EQ(PlayerBaseStats.speed, 24.0f);
}

TEST_F(StatusPageTest, RowCursorWrapsBothWaysAndRepeatsWhileHeld) {
  Press(Key::Up);
  EXPECT_EQ(menu.machineRow, 3);
  Press(Key::Down);
  EXPECT_EQ(menu.machineRow, 0);
  headless::ClearCalls();
  // With the key held, the row moves on frames 1, 30 and 35.
  for (int frame = 1; frame <= 39; ++frame) Step({Key::Down});  // moves on frames 1, 30 and 35
  EXPECT_EQ(menu.machineRow, 3);
  EXPECT_EQ(Sounds(), std::vector<int>(3, fake::Cursor));
  Step({Key::Down});
  // Frame 40 is the next repeat and wraps row 3 to 0.
  EXPECT_EQ(menu.machineRow, 0);
}

TEST_F(StatusPageTest, PageShowsBaseValuesLevelsAndCostsWithTheMarkerOnlyInside) {
  Progress.statusLevel[0] = 1;
  Progress.statusLevel[1] = 4;
  Progress.statusLevel[2] = 10;
  Progress.statusLevel[3] = 5;
  // The page shows the base value for each level, not the display player's.
  player.maxHp = 999;  // perks on the display player are not what the page shows
  struct Expect {
    int x, y;
    const char* text;
  };
  const Expect expected[] = {
      {530, 190, "HP"}, {530, 290, "SP"}, {490, 390, "ATTACK"}, {500, 490, "SPEED"},
      {900, 190, "100"}, {900, 290, "400"}, {900, 390, "30"}, {900, 490, "27"},
      {718, 150, "レベル"}, {745, 180, "1"}, {745, 280, "4"}, {730, 380, "MAX"}, {745, 480, "5"},
      {708, 245, "マグセル"}, {735, 215, "100"}, {730, 315, "1500"}, {730, 412, "-----"}, {730, 515, "2000"},
  };
  const std::vector<DrawnText> texts = DrawnTexts();
  // Text is drawn in the order listed: labels, values, the level header, levels, the cost header,
  // then costs.
  ASSERT_EQ(texts.size(), std::size(expected));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].x, expected[i].x) << expected[i].text;
    EXPECT_EQ(texts[i].y, expected[i].y) << expected[i].text;
    EXPECT_EQ(texts[i].text, expected[i].text);
  }

  Press(Key::Up);  // row 3; the timer is now 2
  std::vector<headless::Call> draws = DrawnImages();
  ASSERT_EQ(draws.size(), 5u);
  for (int row = 0; row < 4; ++row) {
    // Four row boxes step 100 down from y -10.
    EXPECT_EQ(draws[row].args, (std::vector<double>{20, 100.0 * row - 10, double(images.statusTextbox), 1}));
  }
  // The marker for row 3 is drawn at y 290.
  EXPECT_EQ(draws[4].args, (std::vector<double>{20, 290, double(images.statusMarker), 1}));
  machineDepth = 0;
  // At depth 0 the marker is not drawn.
  EXPECT_EQ(DrawnImages().size(), 4u);
}

}  // namespace
