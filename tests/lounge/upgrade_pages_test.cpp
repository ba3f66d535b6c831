/*
 * Checks what the machine's pages draw, using only the fixture. Each test sets `Progress` or the
 * fixture's tab, depth and timer fields, then draws through `DrawnTexts`, `DrawnImages` or
 * `TextAt` and compares coordinates, strings, tints and image handles against those recorded by
 * the headless layer. Keys are pressed only to move a cursor onto the state being drawn. `Find` is
 * the lookup the text checks share.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/keys.h"
#include "app/save.h"
#include "app/text.h"
#include "tests/lounge/upgrade_fixture.h"

namespace {

using PageDrawTest = UpgradeMenuTest;

// Returns the first text drawn at exactly (x, y), or null. Tests use null to assert that nothing
// was drawn at a spot.
const DrawnText* Find(const std::vector<DrawnText>& texts, int x, int y) {
  for (const DrawnText& text : texts) {
    if (text.x == x && text.y == y) return &text;
  }
  return nullptr;
}

TEST_F(PageDrawTest, BlinkingRisesThenFallsOverAHundredFramesAndArrowsOverAHundredTen) {
  struct Case {
    int timer;
    int alpha;
  };
  // Alpha rises from 200 at timer 0 to 255 at 50 and falls back to 200 at 100. Timer 250 gives
  // 255, the same as 50, which fits a 100-frame cycle.
  for (const Case c : {Case{0, 200}, Case{1, 201}, Case{49, 253}, Case{50, 255}, Case{51, 254}, Case{99, 202},
                       Case{100, 200}, Case{250, 255}}) {
    headless::ClearCalls();
    DrawBlinking(7, 9, 555, c.timer);
    const std::vector<headless::Call> calls = headless::Calls();
    // Three calls: set the blend to the alpha, draw handle 555 at (7, 9), then reset the blend to
    // (0, 0).
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args, (std::vector<double>{1, double(c.alpha)})) << c.timer;
    EXPECT_EQ(calls[1].args, (std::vector<double>{7, 9, 555, 1}));
    EXPECT_EQ(calls[2].args, (std::vector<double>{0, 0}));
  }

  machineTab = Skill;
  OpenList(Skill, 0);
  // Up from item 0 wraps to the last item and scrolls to the last window, whose top is past 0.
  Press(Key::Up);  // last window: the up arrow shows
  // The arrow's cycle is 110 frames: 255 at 55 and back to 200 at 110.
  for (const Case c : {Case{0, 200}, Case{54, 254}, Case{55, 255}, Case{109, 201}, Case{110, 200}}) {
    openTimer = c.timer;
    headless::ClearCalls();
    menu.Draw(Frame());
    bool seen = false;
    int blend = 0;
    // Keeps the latest blend so the alpha in force when the up arrow is drawn is the one checked.
    for (const headless::Call& call : headless::Calls()) {
      if (call.op == "Gfx_SetBlend") blend = static_cast<int>(call.args[1]);
      if (call.op == "Gfx_Draw" && call.args[2] == images.skillArrowUp) {
        EXPECT_EQ(blend, c.alpha) << c.timer;
        seen = true;
      }
    }
    EXPECT_TRUE(seen);
  }
}

TEST_F(PageDrawTest, MagcellCountShiftsLeftByDigitsAndStopsAtTenMillion) {
  struct Case {
    int magcells;
    int x;
  };
  // The x moves 12 left for each digit after the first. For example, 300 has two extra digits, so
  // 200 - 24 = 176. An eight-digit count is not drawn at all.
  for (const Case c : {Case{0, 200}, Case{9, 200}, Case{10, 188}, Case{300, 176}, Case{9999, 164},
                       Case{10000, 152}, Case{999999, 140}, Case{9999999, 128}, Case{10000000, -1}}) {
    Progress.magcells = c.magcells;
    headless::ClearCalls();
    DrawMagcellCount(fake::Font30);
    const std::vector<headless::Call> calls = headless::CallsOf("Font_DrawFormat");
    // A negative x marks the case where no count is drawn.
    if (c.x < 0) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], c.x) << c.magcells;
    EXPECT_EQ(calls[0].args[1], 600);
    EXPECT_EQ(calls[0].args[3], fake::Font30);
    char expected[16];
    // The text is padded to width 11 whatever x is used.
    std::snprintf(expected, sizeof expected, "%11d", c.magcells);
    EXPECT_EQ(calls[0].text, expected);
  }
}

TEST_F(PageDrawTest, SkillPageListsTheWindowGreysWornSkillsAndNamesTheSlots) {
  // Slot 0 wears id 15 and slot 2 wears id 6. Depth 0 shows the slot page with no list cursor.
  Progress.equippedSkills[0] = 15;
  Progress.equippedSkills[2] = 6;
  machineTab = Skill;
  machineDepth = 0;
  const std::vector<DrawnText> texts = DrawnTexts();
  struct Expect {
    int x, y;
    const char* text;
    bool grey;
  };
  // List rows step 30 down from y 212, so id 6 sits at 392 and is grey because slot 2 wears it. Id
  // 15 lies past the ten-row window, so it appears only as slot 0's name.
  const Expect expected[] = {
      {805, 212, "なし", false},       {781, 242, "シャドウＢ", false}, {789, 332, "バレット", false},
      {765, 392, "ダメージフロア", true}, {781, 482, "スクリュー", false},  {547, 255, "クロス", false},
      {555, 351, "なし", false},       {515, 447, "ダメージフロア", false}, {970, 200, "マグセル", false},
      {970, 280, "攻撃力", false},      {970, 360, "SP", false},        {990, 230, "-----", false},
      {990, 310, "-----", false},      {990, 390, "-----", false},
  };
  for (const Expect& e : expected) {
    const DrawnText* text = Find(texts, e.x, e.y);
    ASSERT_NE(text, nullptr) << e.text << " at " << e.x << ", " << e.y;
    EXPECT_EQ(text->text, e.text);
    EXPECT_EQ(text->grey, e.grey) << e.text;
  }
  // Ten list rows, three slots, three labels, three empty detail lines.
  EXPECT_EQ(texts.size(), 19u);
  // Id 9 is drawn at 482, so a further row would sit at 512.
  EXPECT_EQ(Find(texts, 789, 512), nullptr) << "id 9 is the last of the window";

  std::vector<headless::Call> draws = DrawnImages();
  // One textbox, then ten row boxes stepping 30 down from y -5.
  ASSERT_EQ(draws.size(), 11u);
  EXPECT_EQ(draws[0].args[2], images.skillTextbox);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(draws[1 + k].args, (std::vector<double>{0, -5.0 + 30 * k, double(images.skillTextbox2), 1}));
  }
}

// The detail beside the list: price until owned, the power it hits with, its SP cost,
// and for skills with no battle effect a line that says so.
TEST_F(PageDrawTest, SkillDetailShowsPricePowerCostAndNote) {
  struct Case {
    int id;
    bool owned;
    const char* price;
    const char* power;
    const char* cost;
    const char* note;
    const char* secondNote;
  };
  const Case cases[] = {
      {4, false, "500", "20", "20", "正面へ光弾を撃ち出す", ""},
      {7, true, "-----", "0", "150", "攻撃を無効化", "次の一撃を防ぐ障壁を張る"},
      {9, false, "1500", "50", "70", "使用してもＳＰを消費するのみ", ""},
      {11, false, "2500", "0", "100", "攻撃力アップ", "使用してもＳＰを消費するのみ"},
      {20, true, "-----", "120", "100", "使用してもＳＰを消費するのみ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case starts from the new-game record, so ownership from an earlier case cannot change
    // the price shown.
    Fresh();
    // An owned skill shows "-----" in place of its price.
    Progress.ownedSkills[c.id] = c.owned ? 1 : 0;
    OpenList(Skill, 1);
    while (menu.machineItem != c.id) Press(Key::Down);
    const std::vector<DrawnText> texts = DrawnTexts();
    const auto at = [&](int x, int y) {
      const DrawnText* text = Find(texts, x, y);
      return text != nullptr ? text->text : std::string();
    };
    EXPECT_EQ(at(990, 230), c.price);
    EXPECT_EQ(at(990, 310), c.power);
    EXPECT_EQ(at(990, 390), c.cost);
    EXPECT_EQ(at(960, 470), c.note);
    EXPECT_EQ(at(960, 494), c.secondNote);
  }
}

TEST_F(PageDrawTest, EachOfTheFirstSevenSkillsHasItsOneLineDescription) {
  // Under the detail's figures, below the note where the skill has one; the shadows
  // show their description too, though they have no SP cost line of their own.
  struct Case {
    int id;
    int y;
  };
  const Case cases[] = {{1, 470}, {2, 470}, {3, 470}, {4, 470}, {5, 470}, {6, 470}, {7, 494}};
  std::vector<std::string> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Fresh();
    OpenList(Skill, 1);
    while (menu.machineItem != c.id) Press(Key::Down);
    const std::string description = TextAt(960, c.y);
    EXPECT_EQ(description, Text("skill.description." + std::to_string(c.id)));
    EXPECT_FALSE(description.empty());
    // No two of the seven descriptions may be the same text.
    for (const std::string& other : seen) EXPECT_NE(description, other);
    seen.push_back(description);
  }
  // Past the seventh, and on the empty row, nothing is added.
  for (int id : {0, 8}) {
    SCOPED_TRACE(id);
    Fresh();
    OpenList(Skill, 1);
    while (menu.machineItem != id) Press(Key::Down);
    // No drawn text may contain the lookup key itself.
    for (const DrawnText& t : DrawnTexts()) EXPECT_EQ(t.text.find("skill.description"), std::string::npos);
    EXPECT_EQ(TextAt(960, 494), "");
  }
}

TEST_F(PageDrawTest, SkillMarkersFollowTheDepth) {
  OpenList(Skill, 2);
  // The list is open on slot 2 with the cursor moved to item 3.
  PressAll({Key::Down, Key::Down, Key::Down});
  openTimer = 0;
  headless::ClearCalls();
  menu.Draw(Frame());
  std::vector<std::string> marks;
  for (const headless::Call& call : headless::Calls()) {
    if (call.op == "Gfx_SetTint" && call.args[2] == 0) marks.push_back("yellow");
    if (call.op == "Gfx_Draw" && call.args[2] == images.skillMarker) {
      marks.push_back("slot " + std::to_string(int(call.args[1])));
    }
    if (call.op == "Gfx_Draw" && call.args[2] == images.skillMarker2) {
      marks.push_back("row " + std::to_string(int(call.args[1])));
    }
  }
  // At depth 2 the tint comes first, then the slot marker, then the row marker.
  EXPECT_EQ(marks, (std::vector<std::string>{"yellow", "slot 192", "row 85"}));

  // Escape returns to depth 1, which drops the row marker and keeps the slot marker at the same y.
  Press(Key::Escape);
  bool slotMarked = false;
  for (const headless::Call& call : DrawnImages()) {
    EXPECT_NE(call.args[2], images.skillMarker2);
    slotMarked |= call.args[2] == images.skillMarker && call.args[1] == 192;
  }
  EXPECT_TRUE(slotMarked);
}

TEST_F(PageDrawTest, PerkPageShowsPriceOnlyForAPerkNotYetOwned) {
  // Slot 1 wears perk 16, which is owned, so no price is shown for it.
  Progress.equippedPerks[1] = 16;
  Progress.ownedPerks[16] = 1;
  machineTab = Perk;
  machineDepth = 0;
  std::vector<DrawnText> texts = DrawnTexts();
  EXPECT_EQ(Find(texts, 720, 315)->text, "なし");
  EXPECT_EQ(Find(texts, 650, 345)->text, "ドロップアップＨＰ");
  EXPECT_EQ(Find(texts, 690, 465)->text, "ＨＰアップ");
  EXPECT_EQ(Find(texts, 600, 181)->text, "なし");
  EXPECT_EQ(Find(texts, 576, 211)->text, "背水の陣");
  EXPECT_EQ(Find(texts, 850, 180)->text, "マグセル");
  EXPECT_EQ(Find(texts, 910, 220)->text, "-----");
  EXPECT_EQ(Find(texts, 480, 520), nullptr);

  // At depth 1, Down moves the slot cursor to slot 1, and the page shows the description of the
  // perk worn there.
  machineDepth = 1;
  Press(Key::Down);  // slot 1: its perk's description
  EXPECT_EQ(TextAt(910, 220), "-----");
  EXPECT_EQ(TextAt(480, 520), "体力が１０分の１の時、大幅に攻撃力がアップする");

  // The list opens on item 0, なし, which has no price and no description.
  Press(Key::Enter);
  EXPECT_EQ(TextAt(910, 220), "-----");  // なし
  EXPECT_EQ(TextAt(480, 520), "");
  // Up from item 0 wraps to the last perk, 27, and the next Up reaches 26.
  PressAll({Key::Up, Key::Up});  // 27, then 26
  EXPECT_EQ(TextAt(910, 220), "1500");
  EXPECT_EQ(TextAt(480, 520), "セルの減少量を大幅に減らす");
  EXPECT_EQ(TextAt(680, 435), "セルガード２");
  // Ten more Ups land on 16, which is owned and shows no price.
  for (int i = 0; i < 10; ++i) Press(Key::Up);  // 16, owned and worn
  EXPECT_EQ(TextAt(910, 220), "-----");
}

}  // namespace
