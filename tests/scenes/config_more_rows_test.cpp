// The options' second page and the Keys page, driven as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/preferences.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "app/text.h"
#include "scenes/config_more_rows.h"
#include "scenes/scene_config.h"
#include "tests/scenes/front_end_fixture.h"

namespace {

constexpr int kF = 0x21;

class MoreRowsTest : public FrontEndTest {
 protected:
  // An options scene past its fade-in with the cursor on one of the second page's rows.
  void OnRow(int row) {
    config.initialise();
    Run(config, 51);
    for (int i = 0; i < 2 + row; ++i) Tap(config, {Key::Down});
    ASSERT_EQ(config.Cursor(), 2 + row);
    headless::ClearCalls();
  }
  std::vector<std::string> TextsDrawn() {
    headless::ClearCalls();
    config.draw();
    std::vector<std::string> texts;
    for (const headless::Call& c : headless::CallsOf("Font_Draw")) texts.push_back(c.text);
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const char* key) {
    for (const std::string& t : texts) {
      if (t == Text(key)) return true;
    }
    return false;
  }
  // On the Keys page, the cursor on `row`, waiting for a key.
  void WaitOnKeysRow(int row) {
    OnRow(config_more::Keys);
    Tap(config, {Key::Enter});
    ASSERT_TRUE(config.Keys().IsOpen());
    for (int i = 0; i < row; ++i) Tap(config, {Key::Down});
    Tap(config, {Key::Enter});
    ASSERT_TRUE(config.Keys().Waiting());
  }

  Scene_Config config{&changer};
};

TEST_F(MoreRowsTest, TheCursorWalksOntoASecondPageAndStopsAtItsLastRow) {
  config.initialise();
  Run(config, 51);
  EXPECT_TRUE(Has(TextsDrawn(), "options.more"));
  Tap(config, {Key::Down});
  Tap(config, {Key::Down});
  const std::vector<std::string> second = TextsDrawn();
  EXPECT_TRUE(Has(second, "options.effects_volume"));
  EXPECT_TRUE(Has(second, "options.language"));
  EXPECT_FALSE(Has(second, "options.more"));
  for (int i = 0; i < 10; ++i) Tap(config, {Key::Down});
  EXPECT_EQ(config.Cursor(), 1 + config_more::kRowCount);
  for (int i = 0; i < 6; ++i) Tap(config, {Key::Up});
  EXPECT_EQ(config.Cursor(), 1);
  EXPECT_TRUE(Has(TextsDrawn(), "options.more"));
}

TEST_F(MoreRowsTest, EffectsVolumeStepsLikeTheMusicAndIsHeardAtOnce) {
  OnRow(config_more::EffectsVolume);
  Tap(config, {Key::Right});  // already 100
  EXPECT_EQ(Prefs.effectsVolume, 100);
  EXPECT_EQ(EffectPlays(SoundBank::Instance().SysCursor), 0);
  Run(config, 35, {Key::Left});  // once, then from the 31st frame every frame
  EXPECT_EQ(Prefs.effectsVolume, 100 - 1 - 5);
  EXPECT_EQ(headless::EffectsVolume(), 94);
  // The cursor sound that answers each step is an effect at the new volume; the music is not.
  const auto& plays = headless::Plays();
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back().audible, 255 * 94 / 100);
  for (int v = 94; v > 0; --v) Tap(config, {Key::Left});
  EXPECT_EQ(Prefs.effectsVolume, 0);
  const int plays0 = static_cast<int>(headless::Plays().size());
  Tap(config, {Key::Left});
  EXPECT_EQ(static_cast<int>(headless::Plays().size()), plays0);  // silent at the limit
  EXPECT_EQ(Settings.bgmVolume, 50);
}

TEST_F(MoreRowsTest, SwitchRowsCycleAndTakeEffect) {
  OnRow(config_more::WindowSize);
  for (const int expected : {1, 2, 3, 0}) {
    Tap(config, {Key::Right});
    EXPECT_EQ(headless::WindowSizeChoice(), expected);
    EXPECT_EQ(static_cast<int>(Prefs.windowSize), expected);
  }
  Tap(config, {Key::Left});
  EXPECT_EQ(Prefs.windowSize, WindowSize::Scale2);
  EXPECT_FALSE(WindowModeChangePending);  // the mode row's arrows are not these

  Tap(config, {Key::Down});
  Tap(config, {Key::Right});
  EXPECT_TRUE(Prefs.frameTime);
  Run(config, 40, {Key::Right});  // a held arrow toggles once
  EXPECT_FALSE(Prefs.frameTime);
  Tap(config, {Key::Down});
  Tap(config, {Key::Left});
  EXPECT_TRUE(Prefs.offscreenArrows);

  Tap(config, {Key::Down});
  const std::string japanese = LanguageName(0);
  Tap(config, {Key::Right});
  EXPECT_STREQ(CurrentLanguage(), "en");
  EXPECT_EQ(Prefs.language, "en");
  EXPECT_TRUE(Has(TextsDrawn(), "options.language"));
  EXPECT_EQ(std::string(Text("options.language")), "Language");
  Tap(config, {Key::Right});
  EXPECT_STREQ(CurrentLanguage(), "ja");
}

TEST_F(MoreRowsTest, LeavingWritesTheSettingsFileOnlyWhenSomethingChanged) {
  const std::string file = (dataDir / "config" / "settings.conf").string();
  SetPreferencesPath(file);
  OnRow(config_more::FrameTime);
  Tap(config, {Key::Escape});
  Run(config, 60);
  config.finalise();
  EXPECT_FALSE(std::filesystem::exists(file));

  Scene_Config again(&changer);
  again.initialise();
  Run(again, 51);
  for (int i = 0; i < 2 + config_more::FrameTime; ++i) Tap(again, {Key::Down});
  Tap(again, {Key::Right});
  again.finalise();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("frame_time = on"), std::string::npos);
}

TEST_F(MoreRowsTest, AKeyPressedWhileWaitingTakesTheActionAndSwapsWithItsOwner) {
  WaitOnKeysRow(static_cast<int>(Action::Dodge));
  headless::Press(Key::W, -1);
  Run(config, 1);
  EXPECT_FALSE(config.Keys().Waiting());
  EXPECT_EQ(Sys_GetControls().key[static_cast<int>(Action::Dodge)], Key::W);
  EXPECT_EQ(Sys_GetControls().key[static_cast<int>(Action::WalkUpLeft)], Key::E);
  EXPECT_EQ(Prefs.bindings["key.dodge"], Sys_KeyName(Key::W));
  EXPECT_EQ(Prefs.bindings["key.walk_up_left"], Sys_KeyName(Key::E));
  // The page lists the new keys.
  headless::ClearCalls();
  config.draw();
  bool listed = false;
  for (const headless::Call& c : headless::CallsOf("Font_Draw")) listed |= c.text == Sys_KeyName(Key::W) && c.args[1] > 300;
  EXPECT_TRUE(listed);
}

TEST_F(MoreRowsTest, ReservedKeysAreIgnoredAndEscapeCancelsWithoutLeavingThePage) {
  WaitOnKeysRow(static_cast<int>(Action::Act));
  headless::Press(Key::Up, -1);
  Run(config, 1);
  EXPECT_TRUE(config.Keys().Waiting());
  headless::Press(Key::Escape, -1);
  Tap(config, {Key::Escape});
  EXPECT_FALSE(config.Keys().Waiting());
  EXPECT_TRUE(config.Keys().IsOpen());
  EXPECT_EQ(Sys_GetControls(), DefaultControls());
  // The next Escape leaves the page, and only the page.
  Tap(config, {Key::Escape});
  EXPECT_FALSE(config.Keys().IsOpen());
  EXPECT_EQ(config.State(), ConfigState::Active);
  Tap(config, {Key::Escape});
  EXPECT_EQ(config.State(), ConfigState::FadeOut);
}

TEST_F(MoreRowsTest, PadButtonsBindAndTheLastRowPutsEverythingBack) {
  WaitOnKeysRow(static_cast<int>(Action::Skill2));
  headless::Press(-1, static_cast<int>(PadButton::South));
  Run(config, 1);
  EXPECT_EQ(Sys_GetControls().pad[static_cast<int>(Action::Skill2)], PadButton::South);
  EXPECT_EQ(Sys_GetControls().pad[static_cast<int>(Action::Act)], PadButton::North);
  // Released, then on to the reset row.
  Run(config, 1);
  for (int i = 0; i < 12; ++i) Tap(config, {Key::Down});
  EXPECT_EQ(config.Keys().Cursor(), config_keys::kResetRow);
  Tap(config, {Key::Enter});
  EXPECT_EQ(Sys_GetControls(), DefaultControls());
  EXPECT_TRUE(Prefs.bindings.empty());
}

TEST_F(MoreRowsTest, TheEnterThatBindsDoesNotAlsoStartTheNextWait) {
  WaitOnKeysRow(static_cast<int>(Action::Skill1));
  // The player presses F; it is now Skill 1's. Had they chosen Act's key the held key
  // would read as a fresh Enter next frame: it must not open another wait.
  headless::Press(kF, -1);
  Run(config, 1);
  Run(config, 3, {Key::Enter});
  EXPECT_FALSE(config.Keys().Waiting());
  Run(config, 1);
  Tap(config, {Key::Enter});
  EXPECT_TRUE(config.Keys().Waiting());
}

}  // namespace
