// The lounge's help page names the keys bound now, the pad's when the pad was used last,
// and draws its own text while nothing differs from the shipped keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls.h"
#include "app/keys.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/text.h"
#include "platform/headless/headless.h"
#include "tests/lounge/lounge_fixture.h"

namespace {

class LoungeHelpKeysTest : public LoungeSceneTest {
 protected:
  void TearDown() override {
    Sys_SetControls(DefaultControls());
    headless::SetPadUsedLast(false);
    LoungeSceneTest::TearDown();
  }
  // The first-visit help page, one frame of it drawn; every text of the page (from its
  // title on, after the status display's), in order.
  std::vector<std::string> HelpPageTexts() {
    Scene_Lounge& l = Enter(1, 0, 0);
    FinishFadeIn();
    while (l.mode != LoungeMode::Help) Run(l, 1);
    headless::ClearCalls();
    Run(l, 1);
    std::vector<std::string> texts;
    for (const headless::Call& c : headless::CallsOf("Font_Draw")) {
      if (c.text == "基本操作" || !texts.empty()) texts.push_back(c.text);
    }
    return texts;
  }
};

const std::vector<std::string> kShippedPage = {
    "基本操作",
    "移動　　　　　　・・・Ｗ,Ａ,Ｄ,Ｒ",
    "回避　　　　　　・・・Ｅ",
    "アクション、攻撃・・・Enter（対象に近づいて）",
    "スキル　　　　　・・・Ｉ,Ｏ,Ｐ",
    "W",
    "A",
    "D",
    "R",
};

TEST_F(LoungeHelpKeysTest, ShippedKeysOnTheKeyboardDrawThePageAsItWas) {
  EXPECT_EQ(HelpPageTexts(), kShippedPage);
}

TEST_F(LoungeHelpKeysTest, AReboundKeyIsNamedOnItsLineAndBesideTheFigure) {
  Controls controls = DefaultControls();
  ASSERT_TRUE(BindKey(controls, Action::Dodge, Key::Q));
  ASSERT_TRUE(BindKey(controls, Action::WalkUpLeft, Key::T));
  Sys_SetControls(controls);
  const std::string q = Sys_KeyName(Key::Q), t = Sys_KeyName(Key::T);
  const std::vector<std::string> texts = HelpPageTexts();
  const std::vector<std::string> expected = {
      "基本操作",
      // Without the column's spaces: four keypad names must still end before the figure.
      "移動・・・" + t + "," + Sys_KeyName(Key::A) + "," + Sys_KeyName(Key::D) + "," +
          Sys_KeyName(Key::R),
      "回避　　　　　　・・・" + q,
      // Lines whose keys did not move keep their own text.
      "アクション、攻撃・・・Enter（対象に近づいて）",
      "スキル　　　　　・・・Ｉ,Ｏ,Ｐ",
      t,
      Sys_KeyName(Key::A),
      Sys_KeyName(Key::D),
      Sys_KeyName(Key::R),
  };
  EXPECT_EQ(texts, expected);
}

TEST_F(LoungeHelpKeysTest, AfterThePadTheButtonsAreNamedAndTheStickWalks) {
  headless::SetPadUsedLast(true);
  const std::vector<std::string> texts = HelpPageTexts();
  const std::vector<std::string> expected = {
      "基本操作",
      std::string("移動　　　　　　・・・") + Text("keys.pad.stick"),
      std::string("回避　　　　　　・・・") + Text("keys.pad.west"),
      std::string("アクション、攻撃・・・") + Text("keys.pad.south") + "（対象に近づいて）",
      std::string("スキル　　　　　・・・") + Text("keys.pad.left_shoulder") + "," + Text("keys.pad.north") + "," +
          Text("keys.pad.right_shoulder"),
      // The stick has no letters to put beside the figure.
  };
  EXPECT_EQ(texts, expected);
}

}  // namespace
