/*
 * Tests the drop manager singleton, which keeps lying items, collect marks and magcell number
 * popups, against the headless platform. SetUp writes fake pictures and a sound file, resets the
 * save record and the boost counters, and places a picker at half HP with SP at 50 of 200. `Init`
 * binds the manager to that picker. Each `Update` ages the entries: an item within reach is marked
 * picked, its effect lands on the next update, and finished entries are removed on the update
 * after. `AwardMagcells` and `DrainMagcells` change `Progress.magcells` and queue popups, which
 * `DrawCellPopups` draws.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/save.h"
#include "battle/battle_hud.h"
#include "battle/drop_mgr.h"
#include "chara/attack_kinds.h"
#include "chara/attack_skills.h"
#include "platform/headless/headless.h"
#include "tests/chara/chara_fixture.h"
#include "world/area_mgr.h"

namespace {

class DropMgrTest : public CharaTest {
 protected:
  void SetUp() override {
    CharaTest::SetUp();
    for (const char* item : {"HPRec", "MPRec", "ATKUp", "SPDUp"}) {
      WriteFakePng(std::string("Images/Battle/Item_") + item + ".png", 256, 64);
    }
    WriteFakePng("Images/Character/Enemy_CollectionCell.png", 576, 128);
    // Its plays are counted through `PlaysOf`, so the file only has to exist.
    std::ofstream("Sounds/SE/SE_itemsound.ogg") << "ogg";
    Progress = SaveRecord{};
    // These counters are global, and the attack test expects them to come back to 0.
    AttackBoostCount = SpeedBoostCount = 0;
    picker.hp = 500;
    picker.maxHp = 1000;
    picker.sp = 50;
    picker.maxSp = 200;
    // The fractional position still counts an item at (1000, 800) as under the picker.
    picker.posX = 1000.4f;
    picker.posY = 800.7f;
    drops.Init(&picker);
    headless::ClearCalls();
  }
  void TearDown() override {
    DropMgr::Destroy();
    CharaTest::TearDown();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) drops.Update();
  }

  TestChara picker{1000};
  DropMgr& drops = DropMgr::Instance();
};

// Picked on update 22 with HP still 500; update 23 brings it to 1000 and plays the sound once. It
// is finished 14 updates later and gone on the next.
TEST_F(DropMgrTest, AnItemUnderThePlayerIsPickedOnIts22ndUpdateAndActsOnTheNext) {
  drops.SpawnDrop(ItemKind::HpRecovery, 1000, 800);
  Run(21);
  EXPECT_FALSE(drops.items[0].picked);
  Run(1);
  EXPECT_TRUE(drops.items[0].picked);
  EXPECT_EQ(picker.hp, 500);
  Run(1);
  EXPECT_EQ(picker.hp, 1000);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_itemsound.ogg"), 1);
  Run(14);
  EXPECT_TRUE(drops.items[0].finished);
  Run(1);
  EXPECT_TRUE(drops.items.empty());
}

TEST_F(DropMgrTest, PickUpReachesUnder30Pixels) {
  // Reach is a horizontal distance under 30 either way: 29 and -29 pick the item, 30 does not.
  for (const auto& [dx, picked] : {std::pair{29, true}, std::pair{30, false}, std::pair{-29, true}}) {
    SCOPED_TRACE(dx);
    drops.items.clear();
    drops.SpawnDrop(ItemKind::SpeedUp, 1000 + dx, 800);
    Run(22);
    EXPECT_EQ(drops.items[0].picked, picked);
  }
}

TEST_F(DropMgrTest, RecoveryItemsAtFullStillSoundAndShowTheirNumber) {
  struct Case {
    int kind;
    int hp, sp;
    int hpAfter, spAfter;
    Popup popup;
  };
  // The popup shows the item's amount, not the change: at full HP it shows -500, and SP at 150
  // rises only 50 to 200 yet still shows -100. SP popups use the other colour.
  const Case cases[] = {
      {ItemKind::HpRecovery, 1000, 50, 1000, 50, {-500, 0, true, false, false}},
      {ItemKind::SpRecovery, 500, 200, 500, 200, {-100, 0, true, false, true}},
      {ItemKind::SpRecovery, 500, 150, 500, 200, {-100, 0, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    picker.hp = c.hp;
    picker.sp = c.sp;
    picker.popups.clear();
    headless::ClearCalls();
    drops.SpawnDrop(c.kind, 1000, 800);
    Run(23);
    EXPECT_EQ(picker.hp, c.hpAfter);
    EXPECT_EQ(picker.sp, c.spAfter);
    ASSERT_EQ(picker.popups.size(), 1u);
    EXPECT_EQ(picker.popups[0].value, c.popup.value);
    EXPECT_EQ(picker.popups[0].altColour, c.popup.altColour);
    EXPECT_EQ(PlaysOf("Sounds/SE/SE_itemsound.ogg"), 1);
  }
}

// Each boost multiplies by 1.3, so two give 1.69. Each lasts 300 frames from its own pickup and
// divides out only its own factor.
TEST_F(DropMgrTest, TwoAttackItemsStackAndEachUndoesItsOwnFactor) {
  drops.SpawnDrop(ItemKind::AttackUp, 1000, 800);
  Run(23);
  EXPECT_FLOAT_EQ(picker.attackMul, 1.3f);
  Run(77);
  drops.SpawnDrop(ItemKind::AttackUp, 1000, 800);
  Run(23);  // 100 frames after the first
  EXPECT_FLOAT_EQ(picker.attackMul, 1.69f);
  EXPECT_EQ(AttackBoostCount, 2);
  EXPECT_EQ(drops.EntryCount(), 2) << "running boosts stay in the depth sort, unseen";
  headless::ClearCalls();
  drops.DrawEntry(0);
  EXPECT_TRUE(headless::CallsOf("Gfx_DrawRotated").empty());

  // The first took effect on update 23, so after 323 updates it has ended and the second is still
  // running.
  Run(200);  // the first's 300 frames are over
  EXPECT_FLOAT_EQ(picker.attackMul, 1.3f);
  EXPECT_EQ(drops.items.size(), 1u);
  Run(100);
  EXPECT_FLOAT_EQ(picker.attackMul, 1.0f) << "never below the base";
  EXPECT_EQ(AttackBoostCount, 0);
  EXPECT_TRUE(drops.items.empty());
}

TEST_F(DropMgrTest, RewardsFollowTheFirstCellUpPerkInSlotOrder) {
  struct Case {
    int perks[3];
    int gain;
  };
  // Only the first CellUp-type perk in slot order counts, and empty slots are skipped: CellUp2
  // doubles 1000 to 2000, CellUp gives 1500, other perks leave 1000.
  const Case cases[] = {
      {{PerkId::CellUp2, 0, PerkId::CellUp}, 2000},
      {{PerkId::CellUp, PerkId::CellUp2, 0}, 1500},
      {{0, 0, PerkId::CellUp}, 1500},
      {{PerkId::HpUp, 0, 0}, 1000},
  };
  for (const Case& c : cases) {
    std::copy(std::begin(c.perks), std::end(c.perks), Progress.equippedPerks);
    Progress.magcells = 100;
    drops.cellPopups.clear();
    drops.AwardMagcells(1000);
    EXPECT_EQ(Progress.magcells, 100 + c.gain);
    ASSERT_EQ(drops.cellPopups.size(), 1u);
    EXPECT_EQ(drops.cellPopups[0].value, c.gain);
    EXPECT_EQ(drops.cellPopups[0].sign, 1);
  }
}

TEST_F(DropMgrTest, GainsStopAtTheLargestCountTheCounterShows) {
  struct Case {
    int32_t held;
    int perk;
    int32_t after;
  };
  // Gains are clamped to `kMaxMagcells`. A held count of `INT32_MAX` with the doubling perk must
  // clamp too, not wrap. The last check ties the cap to the HUD counter still being drawn.
  const Case cases[] = {
      {kMaxMagcells - 1000, 0, kMaxMagcells},
      {kMaxMagcells - 1001, 0, kMaxMagcells - 1},
      {kMaxMagcells, PerkId::CellUp2, kMaxMagcells},
      // A count no play reaches must not wrap either.
      {INT32_MAX, PerkId::CellUp2, kMaxMagcells},
  };
  for (const Case& c : cases) {
    Progress.equippedPerks[0] = c.perk;
    Progress.magcells = c.held;
    drops.AwardMagcells(1000);
    EXPECT_EQ(Progress.magcells, c.after) << "from " << c.held;
    EXPECT_GE(MagcellCounterX(Progress.magcells), 0) << "the counter hides " << Progress.magcells;
  }
}

// The count stops at 0 after losing only 20, yet the red popup at x 250 shows the whole -30.
TEST_F(DropMgrTest, DrainingMoreThanIsLeftStopsAtZeroAndShowsTheWholeLossInRed) {
  Progress.magcells = 20;
  drops.DrainMagcells(30);
  EXPECT_EQ(Progress.magcells, 0);
  drops.DrawCellPopups();
  const auto texts = headless::CallsOf("Font_DrawFormat");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "-30");
  EXPECT_EQ(texts[0].args[0], 250);
  EXPECT_EQ(static_cast<unsigned>(texts[0].args[2]), Gfx_Color(255, 0, 0));
}

TEST_F(DropMgrTest, NumbersSlideRightAndFadeOverTheirLastTwentyFrames) {
  drops.AwardMagcells(5);
  struct Step {
    int age;
    int x;
    int alpha;  // -1: drawn without blending
  };
  // The x follows 250 + 2 * age. Blending starts at age 30 with alpha 255 * (50 - age) / 20,
  // rounded: 40 gives 127.5, drawn as 128, and 49 gives 12.75, drawn as 13. The popup is removed
  // at age 50.
  for (const Step& s : {Step{10, 270, -1}, Step{30, 310, 255}, Step{40, 330, 128}, Step{49, 348, 13}}) {
    // Moves ahead by the frames still needed, since the popup's age counts updates.
    Run(s.age - drops.cellPopups[0].age);
    headless::ClearCalls();
    drops.DrawCellPopups();
    EXPECT_EQ(headless::CallsOf("Font_DrawFormat")[0].args[0], s.x);
    EXPECT_EQ(headless::CallsOf("Font_DrawFormat")[0].text, "+5");
    const auto blends = headless::CallsOf("Gfx_SetBlend");
    if (s.alpha < 0) {
      EXPECT_EQ(blends.size(), 1u) << "only the closing blend-off";
    } else {
      EXPECT_EQ(blends[0].args[1], s.alpha);
    }
  }
  Run(1);
  EXPECT_TRUE(drops.cellPopups.empty());
}

TEST_F(DropMgrTest, EntriesNumberItemsThenMarksForTheDepthSort) {
  drops.SpawnDrop(ItemKind::SpeedUp, 10, 300);
  // An unknown kind adds no item, so only the first item and the mark make the two entries.
  drops.SpawnDrop(7, 10, 300);  // no such item
  drops.SpawnCollectMark(20.9f, 100.9f);
  ASSERT_EQ(drops.EntryCount(), 2);
  int keys[4] = {0, 0, 0, 0};
  // Keys are written from index 2: the item's y, then the mark's y with 100.9 truncated to 100.
  drops.FillDepthKeys(keys, 2);
  EXPECT_EQ(keys[2], 300);
  EXPECT_EQ(keys[3], 100);

  headless::ClearCalls();
  // Entries past the items index the marks, so entry 1 is the mark at its first cell.
  drops.DrawEntry(1);
  drops.DrawEntry(2);  // beyond both lists
  const auto draws = headless::CallsOf("Gfx_DrawRotated");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].text, "Images/Character/Enemy_CollectionCell.png#0");
}

TEST_F(DropMgrTest, AMarkLives46UpdatesGoingThroughItsNineCells) {
  drops.SpawnCollectMark(0, 0);
  // After 44 updates it shows cell 8, the last of nine. It is still there after 46 and removed on
  // the 47th.
  Run(44);
  headless::ClearCalls();
  drops.DrawEntry(0);
  EXPECT_EQ(headless::CallsOf("Gfx_DrawRotated")[0].text, "Images/Character/Enemy_CollectionCell.png#8");
  Run(2);
  EXPECT_EQ(drops.collectMarks.size(), 1u);
  Run(1);
  EXPECT_TRUE(drops.collectMarks.empty());
}

TEST_F(DropMgrTest, ALyingItemBobsAndAPickedOneFlashesAtDoubleSize) {
  drops.SpawnDrop(ItemKind::AttackUp, 1000, 800);
  Run(15);  // a quarter second: the bob's top, 2.99... pixels truncated
  headless::ClearCalls();
  drops.DrawEntry(0);
  int sx = 0, sy = 0;
  WorldToScreen(1000, 800, &sx, &sy);
  auto draw = headless::CallsOf("Gfx_DrawRotated").at(0);
  EXPECT_EQ(draw.text, "Images/Battle/Item_ATKUp.png#0");
  EXPECT_EQ(draw.args[1], sy + 2);
  EXPECT_EQ(draw.args[2], 1.0);

  // Picked on update 22, so five more updates put the flash at cell 2, at double scale and without
  // the bob.
  Run(7 + 5);  // picked, then five frames into the flash
  headless::ClearCalls();
  drops.DrawEntry(0);
  draw = headless::CallsOf("Gfx_DrawRotated").at(0);
  EXPECT_EQ(draw.text, "Images/Battle/Item_ATKUp.png#2");
  EXPECT_EQ(draw.args[1], sy);
  EXPECT_EQ(draw.args[2], 2.0);
}

}  // namespace
