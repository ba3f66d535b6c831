/*
 * Checks the slot pages of the skill and perk tabs: slot and list cursors, the order keys act
 * within one frame, buying and equipping, refusals, list scrolling and arrows, held-key repeat,
 * and the display player rebuilt after a perk. `SlotPageTest` adds helpers that reach an item only
 * through key presses, so every check goes through the menu's own update. Each case calls `Fresh`
 * (or resets the menu directly) so that cursors, list tops and `Progress` start from known values.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/keys.h"
#include "app/save.h"
#include "tests/lounge/upgrade_fixture.h"

namespace {

// The helpers expect a list already open at depth 2. `id` must be below the offered count, or
// `PointAt`'s loop does not end.
class SlotPageTest : public UpgradeMenuTest {
 protected:
  // Moves the open list's cursor onto `id` from the top with Down presses.
  void PointAt(int id) {
    while (menu.machineItem != id) Press(Key::Down);
    // Clears the calls so that `Sounds` afterwards holds only what the next key plays, not the
    // cursor clicks.
    headless::ClearCalls();
  }
  // Opens the list of `slot`, chooses `id` and reports the sound it drew.
  int Choose(int tab, int slot, int id) {
    OpenList(tab, slot);
    PointAt(id);
    Press(Key::Enter);
    // The last sound played, which is the one from Enter.
    return Sounds().back();
  }
};

TEST_F(SlotPageTest, SlotChoiceWrapsOpensTheListAndEscapeResetsIt) {
  for (int tab : {Skill, Perk}) {
    SCOPED_TRACE(tab);
    Fresh();
    machineTab = tab;
    // Up from slot 0 wraps to slot 2, the last of the three slots.
    Press(Key::Up);
    EXPECT_EQ(menu.machineRow, 2);
    Press(Key::Down);
    EXPECT_EQ(menu.machineRow, 0);
    // Down to slot 1, Enter opens its list at depth 2, and three Downs reach item 3.
    PressAll({Key::Down, Key::Enter, Key::Down, Key::Down, Key::Down});
    EXPECT_EQ(machineDepth, 2);
    EXPECT_EQ(menu.machineItem, 3);

    // Escape from the list keeps its cursor for the next opening of this tab.
    PressAll({Key::Escape, Key::Enter});
    EXPECT_EQ(machineDepth, 2);
    EXPECT_EQ(menu.machineItem, 3);
    // The window top stays 0, so the row equals the item.
    EXPECT_EQ(menu.machineListRow, 3);

    headless::ClearCalls();
    // The first Escape closes the list to depth 1 and the second leaves the tab for depth 0. Each
    // plays Undecide, and leaving the tab zeroes every cursor and both list tops.
    PressAll({Key::Escape, Key::Escape});
    EXPECT_EQ(Sounds(), (std::vector<int>{fake::Undecide, fake::Undecide}));
    EXPECT_EQ(machineDepth, 0);
    EXPECT_EQ(menu.machineRow, 0);
    EXPECT_EQ(menu.machineItem, 0);
    EXPECT_EQ(menu.machineListRow, 0);
    EXPECT_EQ(menu.skillListTop, 0);
    EXPECT_EQ(menu.perkListTop, 0);
  }
}

// Keys of one frame act in turn, each on the depth the one before it left.
TEST_F(SlotPageTest, EnterAndEscapeOnOneFrameActInTurn) {
  OpenList(Perk, 1);
  PressAll({Key::Down, Key::Down});
  // Enter buys item 2 and returns to depth 1, and the Escape in the same frame then acts on depth
  // 1 and leaves the tab.
  Step({Key::Enter, Key::Escape});  // buys ドロップアップＳＰ for slot 1, then leaves the tab
  EXPECT_EQ(Progress.equippedPerks[1], 2);
  // The two cursor clicks come from the Downs before the frame.
  EXPECT_EQ(Sounds(), (std::vector<int>{fake::Cursor, fake::Cursor, fake::Decide2, fake::Undecide}));
  EXPECT_EQ(machineDepth, 0);
  EXPECT_EQ(menu.machineRow, 0);
  EXPECT_EQ(menu.machineItem, 0);
  EXPECT_EQ(menu.perkListTop, 0);

  // An empty frame releases both keys, so the next presses count as new.
  Step();
  machineDepth = 1;
  // Opens slot 0's list, moves to item 3 and closes it again at depth 1.
  PressAll({Key::Enter, Key::Down, Key::Down, Key::Down, Key::Escape});
  // Enter reopens the list and Escape closes it within the same frame, leaving the list cursor on
  // 3.
  Step({Key::Enter, Key::Escape});  // the list opens and closes again, keeping its cursor
  EXPECT_EQ(machineDepth, 1);
  EXPECT_EQ(menu.machineItem, 3);
}

TEST_F(SlotPageTest, BuyingSpendsExactlyThePriceAndEquipsInTheChosenSlot) {
  struct Case {
    int tab;
    int id;
    int magcells;
    bool bought;
  };
  const Case cases[] = {
      {Skill, 4, 500, true}, {Skill, 4, 499, false}, {Skill, 20, 4000, true}, {Skill, 20, 3999, false},
      {Perk, 5, 100, true},  {Perk, 5, 99, false},   {Perk, 27, 2500, true},  {Perk, 27, 2499, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " id " << c.id << " cells " << c.magcells);
    Fresh();
    Progress.magcells = c.magcells;
    OpenList(c.tab, 2);
    PointAt(c.id);
    Press(Key::Enter);
    EXPECT_EQ(Sounds(), std::vector<int>{c.bought ? fake::Decide2 : fake::Cant});
    const int32_t* equipped = c.tab == Skill ? Progress.equippedSkills : Progress.equippedPerks;
    const uint8_t* owned = c.tab == Skill ? Progress.ownedSkills : Progress.ownedPerks;
    EXPECT_EQ(Progress.magcells, c.bought ? 0 : c.magcells);
    EXPECT_EQ(equipped[2], c.bought ? c.id : 0);
    EXPECT_EQ(owned[c.id], c.bought ? 1 : 0);
    // A purchase returns to the slot page, while a refusal stays in the list.
    EXPECT_EQ(machineDepth, c.bought ? 1 : 2);
    // The list cursor stays on the choice.
    EXPECT_EQ(menu.machineItem, c.id);
    if (c.tab == Skill) {
      // A bought skill is written to the display player's slot at once.
      EXPECT_EQ(player.skillSlots[2], c.bought ? c.id : 0);
    }
  }
}

TEST_F(SlotPageTest, ShadowsAreFreeAndShowZeroUntilOwned) {
  Progress.magcells = 0;
  OpenList(Skill, 0);
  PointAt(2);
  EXPECT_EQ(TextAt(990, 230), "0");
  // The power shown for a shadow is the player's attack.
  EXPECT_EQ(TextAt(990, 310), "10") << "the shadows hit with the player's attack";
  EXPECT_EQ(TextAt(990, 390), "0");
  Press(Key::Enter);
  EXPECT_EQ(Sounds(), std::vector<int>{fake::Decide2});
  EXPECT_EQ(Progress.ownedSkills[2], 1);
  EXPECT_EQ(Progress.equippedSkills[0], 2);
  EXPECT_EQ(Progress.magcells, 0);
  // The slot's detail: owned, so no price.
  EXPECT_EQ(TextAt(990, 230), "-----");
}

TEST_F(SlotPageTest, EmptySlotIsNeverRefusedButAnIdAlreadyWornIs) {
  struct Case {
    int tab;
    std::array<int, 3> worn;
    int slot;
    int id;
    bool refused;
  };
  const Case cases[] = {
      {Skill, {0, 0, 0}, 1, 0, false},  // "なし" beside other empty slots
      {Skill, {4, 5, 0}, 0, 0, false},  // "なし" empties a slot
      {Skill, {4, 0, 0}, 0, 4, true},   // the same skill in the same slot
      {Skill, {4, 0, 0}, 2, 4, true},   // ... or in another
      {Skill, {4, 0, 0}, 0, 5, false},  // another owned skill replaces it
      {Perk, {0, 0, 0}, 2, 0, false},
      {Perk, {9, 0, 0}, 0, 9, true},
      {Perk, {9, 0, 0}, 1, 9, true},
      {Perk, {9, 0, 0}, 0, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " slot " << c.slot << " id " << c.id);
    Fresh();
    int32_t* equipped = c.tab == Skill ? Progress.equippedSkills : Progress.equippedPerks;
    uint8_t* owned = c.tab == Skill ? Progress.ownedSkills : Progress.ownedPerks;
    for (int s = 0; s < 3; ++s) {
      equipped[s] = c.worn[s];
      // Marks each worn id as owned. Id 0 is included for empty slots.
      owned[c.worn[s]] = 1;
    }
    // Owning the chosen id and having 0 cells means any refusal comes from the worn-id rule, not
    // from the price.
    owned[c.id] = 1;
    Progress.magcells = 0;
    OpenList(c.tab, c.slot);
    PointAt(c.id);
    Press(Key::Enter);
    EXPECT_EQ(Sounds(), std::vector<int>{c.refused ? fake::Cant : fake::Decide2});
    EXPECT_EQ(equipped[c.slot], c.refused ? c.worn[c.slot] : c.id);
    // Being refused keeps the list open at depth 2.
    EXPECT_EQ(machineDepth, c.refused ? 2 : 1);
  }
}

TEST_F(SlotPageTest, SkillBoughtOnceIsOwnedForGood) {
  Progress.magcells = 1000;
  OpenList(Skill, 0);
  PointAt(5);
  // Id 5 costs all 1000 cells.
  Press(Key::Enter);
  EXPECT_EQ(Progress.magcells, 0);
  // Enter at depth 1 reopens slot 0's list. `PointAt` then wraps from 5 round to 0.
  Press(Key::Enter);  // reopen slot 0
  PointAt(0);
  Press(Key::Enter);
  // Choosing なし empties the slot but keeps id 5 owned.
  EXPECT_EQ(Progress.equippedSkills[0], 0);
  EXPECT_EQ(player.skillSlots[0], 0);

  PressAll({Key::Down, Key::Enter});  // slot 1's list, where the cursor was left
  EXPECT_EQ(menu.machineItem, 0);
  PointAt(5);
  // Owned, so no price is shown and choosing it costs nothing.
  EXPECT_EQ(TextAt(990, 230), "-----");
  Press(Key::Enter);
  EXPECT_EQ(Sounds(), std::vector<int>{fake::Decide2});
  EXPECT_EQ(Progress.equippedSkills[1], 5);
  EXPECT_EQ(player.skillSlots[1], 5);
  EXPECT_EQ(Progress.magcells, 0);
}

// Ids 1 and 18 are drop-rate perks, 5 is not.
TEST_F(SlotPageTest, OneDropRatePerkAtMostWhichMayBeReplacedInItsOwnSlot) {
  struct Case {
    int slot;
    int id;
    bool ownedAlready;
    bool refused;
  };
  const Case cases[] = {
      {1, 18, true, true},    {1, 18, false, true}, {2, 2, true, true},
      {0, 18, true, false},   {0, 18, false, false}, {0, 2, false, false},
      {1, 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " id " << c.id << " owned " << c.ownedAlready);
    Fresh();
    // Slot 0 already wears drop-rate perk 1.
    Progress.equippedPerks[0] = 1;
    Progress.ownedPerks[1] = 1;
    Progress.ownedPerks[c.id] = c.ownedAlready ? 1 : 0;
    Progress.magcells = 5000;
    // The price is charged only when the perk is not already owned.
    const int price = c.ownedAlready ? 0 : PerkPrice(c.id);
    EXPECT_EQ(Choose(Perk, c.slot, c.id), c.refused ? fake::Cant : fake::Decide2);
    // A refusal leaves slot 0 wearing 1 and the other slots empty.
    EXPECT_EQ(Progress.equippedPerks[c.slot], c.refused ? (c.slot == 0 ? 1 : 0) : c.id);
    EXPECT_EQ(Progress.magcells, c.refused ? 5000 : 5000 - price);
  }
}

TEST_F(SlotPageTest, DropRatePerksAreGreyOnlyWhereTheyWouldBeRefused) {
  Progress.equippedPerks[0] = 3;
  Progress.ownedPerks[3] = 1;
  perksOffered = 28;
  struct Case {
    int slot;
    int top;  // scrolled so ids 18..21 show
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{0, 16}, Case{1, 16}}) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " top " << c.top);
    machineDepth = 1;
    // Resets only the menu, not `Progress`, so slot 0 keeps perk 3 across cases.
    menu = UpgradeMenu{};
    OpenList(Perk, c.slot);
    // The perk window holds six rows, so moving to `top + 5` scrolls until that id sits on the
    // last row. For example, 21 gives a top of 16.
    if (c.top > 0) PointAt(c.top + 5);
    ASSERT_EQ(menu.perkListTop, c.top);
    for (const DrawnText& text : DrawnTexts()) {
      if (text.font != fake::Font20 || text.y < 315) continue;
      // Perk rows step 30 down from y 315, so the row's y gives its id.
      const int id = c.top + (text.y - 315) / 30;
      const bool dropRate = (id >= 1 && id <= 4) || (id >= 18 && id <= 21);
      // Id 3 is grey everywhere because it is worn. The other drop-rate ids are grey except in
      // slot 0, where replacing the worn one is allowed.
      EXPECT_EQ(text.grey, id == 3 || (dropRate && c.slot != 0)) << id << " " << text.text;
    }
  }
}

TEST_F(SlotPageTest, ListWrapsToTheLastWindowAndBack) {
  struct Case {
    int tab;
    int length;
    int lastTop;
    int lastRow;
  };
  // The last window's top is the length minus the window size: 21 - 10 = 11 for skills and 28 - 6
  // = 22 for perks. A list that fits keeps top 0 and ends on row length - 1.
  const Case cases[] = {
      {Skill, 21, 11, 9}, {Skill, 10, 0, 9}, {Skill, 5, 0, 4},
      {Perk, 28, 22, 5},  {Perk, 6, 0, 5},   {Perk, 5, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " length " << c.length);
    Fresh();
    skillsOffered = perksOffered = c.length;
    OpenList(c.tab, 0);
    const int32_t& top = c.tab == Skill ? menu.skillListTop : menu.perkListTop;
    Press(Key::Up);
    EXPECT_EQ(Sounds(), std::vector<int>{fake::Cursor});
    EXPECT_EQ(menu.machineItem, c.length - 1);
    EXPECT_EQ(top, c.lastTop);
    EXPECT_EQ(menu.machineListRow, c.lastRow);
    Press(Key::Down);
    EXPECT_EQ(menu.machineItem, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(menu.machineListRow, 0);
  }
}

// Walks each list down past its end and up past its start, checking the window and the
// arrows at every step.
TEST_F(SlotPageTest, WindowScrollsOnlyPastItsEdgesAndArrowsShowWhatIsHidden) {
  struct Case {
    int tab;
    int length;
  };
  for (const Case c :
       {Case{Skill, 21}, Case{Skill, 8}, Case{Skill, 5}, Case{Perk, 28}, Case{Perk, 9}, Case{Perk, 5}}) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " length " << c.length);
    Fresh();
    skillsOffered = perksOffered = c.length;
    OpenList(c.tab, 1);
    // The skill list shows ten rows and the perk list six.
    const int window = c.tab == Skill ? 10 : 6;
    const int arrowUp = c.tab == Skill ? images.skillArrowUp : images.perkArrowUp;
    const int arrowDown = c.tab == Skill ? images.skillArrowDown : images.perkArrowDown;
    const int32_t& top = c.tab == Skill ? menu.skillListTop : menu.perkListTop;
    int expectedItem = 0;
    const auto check = [&] {
      SCOPED_TRACE(testing::Message() << "item " << expectedItem);
      EXPECT_EQ(menu.machineItem, expectedItem);
      EXPECT_EQ(menu.machineListRow, menu.machineItem - top);
      EXPECT_GE(menu.machineListRow, 0);
      EXPECT_LT(menu.machineListRow, window);
      EXPECT_GE(top, 0);
      // The top stays between 0 and the last window's top.
      EXPECT_LE(top, std::max(0, c.length - window));
      bool upShown = false;
      bool downShown = false;
      for (const headless::Call& draw : DrawnImages()) {
        upShown |= draw.args[2] == arrowUp;
        downShown |= draw.args[2] == arrowDown;
      }
      // The up arrow shows only when rows are hidden above the window, and the down arrow only
      // when rows are hidden below it.
      EXPECT_EQ(upShown, top > 0);
      EXPECT_EQ(downShown, top + window < c.length);
    };
    for (int i = 0; i < c.length; ++i) {
      Press(Key::Down);
      expectedItem = (expectedItem + 1) % c.length;
      check();
    }
    for (int i = 0; i < c.length; ++i) {
      Press(Key::Up);
      expectedItem = (expectedItem + c.length - 1) % c.length;
      check();
    }
  }
}

TEST_F(SlotPageTest, HeldDownMovesOnceThenOnTheThirtiethFrameAndEveryFifth) {
  OpenList(Skill, 0);
  // Frame 1 moves and frames 2 to 29 do not.
  for (int frame = 1; frame <= 29; ++frame) Step({Key::Down});
  EXPECT_EQ(menu.machineItem, 1);
  Step({Key::Down});
  EXPECT_EQ(menu.machineItem, 2);
  for (int frame = 31; frame <= 34; ++frame) Step({Key::Down});
  EXPECT_EQ(menu.machineItem, 2);
  Step({Key::Down});
  EXPECT_EQ(menu.machineItem, 3);
  for (int frame = 36; frame <= 80; ++frame) Step({Key::Down});
  // Frames 35 to 80 move ten times, on every fifth frame. With frames 1 and 30 that makes 12
  // moves, and item 12 in a ten-row window puts the top at 12 - 9 = 3.
  EXPECT_EQ(menu.machineItem, 12);
  EXPECT_EQ(menu.skillListTop, 3);
  EXPECT_EQ(Sounds(), std::vector<int>(12, fake::Cursor));
}

// Perks act on a display player rebuilt from the base stats, full after the change.
TEST_F(SlotPageTest, PerkChoiceRebuildsTheDisplayPlayerWithItsBonus) {
  PlayerBaseStats.maxHp = 300;
  PlayerBaseStats.maxSp = 200;
  PlayerBaseStats.attack = 14;
  PlayerBaseStats.speed = 25.0f;
  // Low HP and SP show that the rebuild refills both.
  player.hp = 17;
  player.sp = 3;
  Progress.magcells = 2000;
  // 2000 - 1500 leaves 500, and 300 × 1.5 = 450.
  EXPECT_EQ(Choose(Perk, 1, 22), fake::Decide2);  // ＨＰアップ２: max HP x 1.5
  EXPECT_EQ(player.maxHp, 450);
  EXPECT_EQ(player.hp, 450);
  EXPECT_EQ(player.maxSp, 200);
  EXPECT_EQ(player.sp, 200);
  EXPECT_EQ(player.attackPower, 14);
  EXPECT_EQ(player.walkSpeed, 25.0f);
  EXPECT_EQ(Progress.magcells, 500);

  // Swapping it for ＨＰアップ starts again from the base, not from 450.
  Progress.ownedPerks[5] = 1;
  // Enter at depth 1 reopens slot 1's list.
  Press(Key::Enter);
  PointAt(5);
  Press(Key::Enter);
  EXPECT_EQ(Progress.equippedPerks[1], 5);
  // 360 is 300 × 1.2, taken from the base stats rather than from 450.
  EXPECT_EQ(player.maxHp, 360);
  EXPECT_EQ(player.hp, 360);
}

}  // namespace
