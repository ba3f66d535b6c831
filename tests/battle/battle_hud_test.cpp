/*
 * Tests the battle HUD singleton against the headless platform, which records each draw call with
 * its op, picture or text and arguments. SetUp writes fake GUI pictures, resets the save record,
 * binds the HUD to a test chara with full SP and clears the calls made while setting up. Each test
 * changes the chara or `Progress`, calls `Update` so the HUD takes in the new state, then `Draw`,
 * and picks calls out by op and position. TearDown destroys the singleton before the chara fixture
 * tears down.
 */
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/save.h"
#include "battle/battle_hud.h"
#include "platform/headless/headless.h"
#include "tests/chara/chara_fixture.h"

namespace {

class BattleHudTest : public CharaTest {
 protected:
  void SetUp() override {
    CharaTest::SetUp();
    for (const char* gui : {"GUI_frame", "GUI_background", "GUI_gauge", "GUI_gauge_sp", "GUI_skillbar",
                            "GUI_skillbar_mono", "GUI_skillbar_upper"}) {
      WriteFakePng(std::string("Images/GUI/") + gui + ".png", 330, 80);
    }
    WriteFakePng("Images/Lounge/cellbox.png", 230, 50);
    Progress = SaveRecord{};
    // SP and its maximum are equal, so the second gauge is full in every gauge case and must draw
    // its 319 pixels.
    shown.sp = shown.maxSp = 200;
    hud.Init();
    hud.Bind(&shown);
    // Cleared here so the calls made by `Init` and `Bind` never show up in a test's recordings.
    headless::ClearCalls();
  }
  void TearDown() override {
    BattleHud::Destroy();
    CharaTest::TearDown();
  }
  // Only the chosen op is returned, but every recorded call stays until the next clear, so a test
  // may still ask `CallsOf` for another op from the same draw.
  std::vector<headless::Call> DrawnWith(const std::string& op) {
    headless::ClearCalls();
    hud.Draw();
    return headless::CallsOf(op);
  }
  // The text drawn at this point, or "" when none.
  std::string TextAt(const std::vector<headless::Call>& calls, int x, int y) {
    for (const headless::Call& c : calls) {
      if (c.args[0] == x && c.args[1] == y) return c.text;
    }
    return "";
  }

  // The gauge cases treat 1000 HP as full: 1000 gives the whole 319 pixels.
  TestChara shown{1000};
  BattleHud& hud = BattleHud::Instance();
};

TEST_F(BattleHudTest, GaugesRunFromEmptyTo319PixelsAndShowTheValue) {
  struct Case {
    int hp;
    int width;
  };
  // The widths fit 319 * hp / 1000 truncated: 500 gives 159.5, drawn as 159; 999 gives 318.68,
  // drawn as 318; 1 gives 0.319, drawn as 0.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{500, 159}, Case{999, 318}, Case{1000, 319}}) {
    shown.hp = c.hp;
    hud.Update();
    const auto parts = DrawnWith("Gfx_DrawPart");
    // The HP gauge comes first and the SP gauge second.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].text, "Images/GUI/GUI_gauge.png");
    EXPECT_EQ(parts[0].args[4], c.width) << c.hp;
    EXPECT_EQ(parts[1].args[4], 319) << "SP is full";
    EXPECT_EQ(TextAt(headless::CallsOf("Font_DrawFormat"), 10, 657), std::to_string(c.hp));
  }
}

TEST_F(BattleHudTest, SlotsGreyOutByTheFullCostOfTheirSkill) {
  struct Case {
    const char* what;
    int skill;
    int sp;
    bool halfCostPerk;
    bool usable;
    const char* name;
  };
  // Skill 7 is exactly payable at 150 SP and not at 149; with the half-cost perk, 100 SP would
  // cover half of 150 yet the bar is still grey, so greying checks the full cost.
  const Case cases[] = {
      {"empty slot", 0, 200, false, false, "なし"},
      {"exactly affordable", 7, 150, false, true, "バリア"},
      {"one point short", 7, 149, false, false, "バリア"},
      {"half cost payable, full cost not", 7, 100, true, false, "バリア"},
      {"a shadow costs nothing", 1, 0, false, true, "シャドウＢ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progress.equippedSkills[1] = c.skill;
    shown.sp = c.sp;
    shown.cellUsePerk = c.halfCostPerk;
    hud.Update();
    const auto bars = DrawnWith("Gfx_DrawRotated");
    // Three bars are drawn, and index 1 is the slot under test at (800, 690).
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[1].text, c.usable ? "Images/GUI/GUI_skillbar.png" : "Images/GUI/GUI_skillbar_mono.png");
    EXPECT_EQ(bars[1].args[0], 800);
    EXPECT_EQ(bars[1].args[1], 690);
    const auto texts = headless::CallsOf("Font_Draw");
    const unsigned colour = c.usable ? Gfx_Color(0, 0, 0) : Gfx_Color(100, 100, 100);
    EXPECT_EQ(TextAt(texts, 670, 680), "O");
    // Every text from x 670 up to 980, the key letter included, takes the slot's colour.
    for (const headless::Call& t : texts) {
      if (t.args[0] >= 670 && t.args[0] < 980) {
        EXPECT_EQ(static_cast<unsigned>(t.args[2]), colour) << t.text;
      }
    }
    bool named = false;
    for (const headless::Call& t : texts) named = named || (t.text == c.name && t.args[1] == 680);
    EXPECT_TRUE(named);
  }
}

TEST_F(BattleHudTest, NamesFollowTheSaveRecordAndSitByTheirOffsets) {
  Progress.equippedSkills[0] = 6;
  Progress.equippedSkills[1] = 20;
  // Slot 0 at 490 and slot 1 at 800 put their names 70 and 60 pixels to the left, so each skill
  // has its own offset.
  Progress.equippedSkills[2] = 25;  // no such skill: no name
  const auto texts = DrawnWith("Font_Draw");
  EXPECT_EQ(TextAt(texts, 490 - 70, 680), "ダメージフロア");
  EXPECT_EQ(TextAt(texts, 800 - 60, 680), "スクリュー２");
  EXPECT_EQ(texts.size(), 5u) << "three key letters and two names";
}

TEST_F(BattleHudTest, TheMagcellCounterMovesLeftByADigitAndStopsShowingAt10Million) {
  struct Case {
    int count;
    int x;  // -1: not drawn
  };
  // The x matches 123 - 8 * (digits - 1): one digit gives 123, four digits give 99, seven give 75.
  // Eight digits are not drawn at all.
  for (const Case& c : {Case{0, 123}, Case{9, 123}, Case{10, 115}, Case{999, 107}, Case{1000, 99},
                        Case{9999999, 75}, Case{10000000, -1}}) {
    SCOPED_TRACE(c.count);
    Progress.magcells = c.count;
    const auto texts = DrawnWith("Font_DrawFormat");
    EXPECT_EQ(TextAt(texts, 13, 18), "マグセル");
    char expected[16];
    // The counter is expected padded to 11 characters, as "%11d" formats it.
    std::snprintf(expected, sizeof expected, "%11d", c.count);
    if (c.x < 0) {
      int inTopBar = 0;
      for (const headless::Call& t : texts) inTopBar += t.args[1] == 18 ? 1 : 0;
      EXPECT_EQ(inTopBar, 1) << "the label alone";
    } else {
      EXPECT_EQ(TextAt(texts, c.x, 18), expected);
    }
  }
}

TEST_F(BattleHudTest, TwoHighlightsOfOneSlotFadeEachByItsOwnAge) {
  // A flash is a blend-on call (first argument 1) directly followed by the upper skill-bar
  // picture; the blend's second argument is its alpha.
  auto flashAlphas = [&] {
    std::vector<int> alphas;
    headless::ClearCalls();
    hud.Draw();
    const auto& calls = headless::Calls();
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
      if (calls[i].op == "Gfx_SetBlend" && calls[i].args[0] == 1 &&
          calls[i + 1].text == "Images/GUI/GUI_skillbar_upper.png") {
        EXPECT_EQ(calls[i + 1].args[0], 800);
        EXPECT_EQ(calls[i + 1].args[1], 660);
        alphas.push_back(static_cast<int>(calls[i].args[1]));
      }
    }
    return alphas;
  };
  hud.FlashSkill(1);
  hud.Update();
  hud.Update();
  hud.Update();
  hud.FlashSkill(1);
  hud.Update();
  // After three updates, a second flash and one more update, the ages are 4 and 1. Alpha is 255 -
  // age * 255 / 30 in integer maths: 4 * 255 / 30 = 34 gives 221, and 255 / 30 = 8 gives 247.
  EXPECT_EQ(flashAlphas(), (std::vector<int>{255 - 4 * 255 / 30, 255 - 255 / 30}));
  // Ages are now 30 and 27: 30 gives alpha 0, and 27 * 255 / 30 = 229 gives 26.
  for (int i = 0; i < 26; ++i) hud.Update();  // the first reaches age 30: drawn fully faded
  EXPECT_EQ(flashAlphas(), (std::vector<int>{0, 255 - 27 * 255 / 30}));
  hud.Update();
  EXPECT_EQ(flashAlphas().size(), 1u) << "gone the update after its last draw";
  // With the first flash removed, the second moves to index 0 at age 28.
  EXPECT_EQ(hud.skillFlashes[0].age, 28);
}

}  // namespace
