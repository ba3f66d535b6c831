/*
 * Exercises the options scene frame by frame: its 51-frame fade-in, the BGM volume row with
 * hold-to-repeat and limits, the window-mode row that flips only one way per key and never
 * repeats, cursor clamping, the Escape fade-out that returns to the scene named by ConfigReturn,
 * the settings file written on finalise, and what draw puts on screen. ConfigTest owns one
 * Scene_Config on the fixture's changer, and Active drives it past the fade-in and clears the
 * recorded calls so later counts see only the test's own frames. Tests that vary the starting
 * settings set the globals and build a fresh scene for each case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "app/text.h"
#include "scenes/scene_config.h"
#include "tests/scenes/front_end_fixture.h"

namespace {

class ConfigTest : public FrontEndTest {
 protected:
  // An options scene that has finished its fade-in.
  Scene_Config& Active() {
    config.initialise();
    Run(config, 51);
    EXPECT_EQ(config.State(), ConfigState::Active);
    headless::ClearCalls();
    return config;
  }
  // Counts cursor-sound plays in the recorded calls, which is why tests clear the record before
  // the frames they count.
  static int CursorSounds() { return EffectPlays(SoundBank::Instance().SysCursor); }
  static std::vector<unsigned char> SettingsFile() {
    // Reads the whole file as raw bytes; a missing file gives an empty vector.
    std::ifstream in(kSettingsPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<headless::Call> Drawn() {
    headless::ClearCalls();
    config.draw();
    return headless::Calls();
  }

  Scene_Config config{&changer};
};

TEST_F(ConfigTest, FadeInTakesFiftyOneFramesAndIgnoresKeys) {
  config.initialise();
  // 25 taps make 50 frames, each tap pressing the keys and then letting go, so every key gets
  // fresh presses all through the fade.
  for (int i = 0; i < 25; ++i) Tap(config, {Key::Right, Key::Down, Key::Escape});
  EXPECT_EQ(config.State(), ConfigState::FadeIn);
  // The checks fit a fade of 5 per frame from 255: after 50 frames 255 − 50 × 5 = 5, and the 51st
  // frame ends it.
  EXPECT_EQ(config.FadeAlpha(), 5);
  EXPECT_EQ(Settings.bgmVolume, 50);
  EXPECT_EQ(config.Cursor(), 0);
  Run(config, 1);
  EXPECT_EQ(config.State(), ConfigState::Active);
}

TEST_F(ConfigTest, HeldArrowStepsOnceThenEveryFrameFromTheThirtyFirst) {
  Active();
  // From 50, the first held frame steps to 51, and frames 2 to 30 add nothing.
  Run(config, 30, {Key::Right});
  EXPECT_EQ(Settings.bgmVolume, 51);
  Run(config, 1, {Key::Right});  // 31st frame held
  EXPECT_EQ(Settings.bgmVolume, 52);
  // From the 31st held frame on, every frame steps, so nine more frames take 52 to 61; that makes
  // 11 steps and 11 cursor sounds.
  Run(config, 9, {Key::Right});
  EXPECT_EQ(Settings.bgmVolume, 61);
  EXPECT_EQ(CursorSounds(), 11);
  // Heard at once: every track follows, truncate(61 / 100 x 255).
  for (int track : SoundBank::Instance().Bgm) EXPECT_EQ(headless::SoundVolume(track), 155);

  // One frame with no key ends the hold, so the Left hold starts its own count: one step at once
  // and one on each of frames 31 to 35.
  Run(config, 1);
  Run(config, 35, {Key::Left});
  EXPECT_EQ(Settings.bgmVolume, 61 - 1 - 5);
}

TEST_F(ConfigTest, VolumeStopsSilentlyAtItsLimits) {
  struct Case {
    int volume;
    int key;
  };
  // Each limit is checked with the key pushing past it. The volume is set after the fade-in, just
  // before 40 held frames that would otherwise give one step and ten repeats.
  for (const Case c : {Case{100, Key::Right}, Case{0, Key::Left}}) {
    SCOPED_TRACE(c.volume);
    Scene_Config scene(&changer);
    scene.initialise();
    Run(scene, 51);
    Settings.bgmVolume = c.volume;
    headless::ClearCalls();
    Run(scene, 40, {c.key});
    EXPECT_EQ(Settings.bgmVolume, c.volume);
    EXPECT_EQ(CursorSounds(), 0);
  }
}

// The rows after the first two are on a second page (config_more_rows_test.cpp).
TEST_F(ConfigTest, CursorStaysOnItsRowsButAlwaysSounds) {
  // Up at row 0 stays at 0, Down moves to 1, and eight more Downs would reach 9 but stop at 7; all
  // ten presses sound, even those that did not move.
  Active();
  Tap(config, {Key::Up});
  EXPECT_EQ(config.Cursor(), 0);
  Tap(config, {Key::Down});
  EXPECT_EQ(config.Cursor(), 1);
  for (int i = 0; i < 8; ++i) Tap(config, {Key::Down});
  EXPECT_EQ(config.Cursor(), 7);
  EXPECT_EQ(CursorSounds(), 10);
  // Up then Down in one frame: the Down wins.
  Tap(config, {Key::Up, Key::Down});
  // At 7, Up gives 6 and Down brings it back, so ending on 7 shows that Down was read after Up.
  EXPECT_EQ(config.Cursor(), 7);
}

TEST_F(ConfigTest, WindowRowOnlyChangesTowardsTheOtherMode) {
  struct Case {
    uint8_t windowed;
    int key;
    bool changes;
  };
  const Case cases[] = {
      {1, Key::Right, true},   // windowed -> full screen
      {0, Key::Right, false},
      {0, Key::Left, true},    // full screen -> windowed
      {1, Key::Left, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.windowed) << " key " << c.key);
    Settings.windowed = c.windowed;
    Settings.bgmVolume = 50;
    // WindowModeChangePending is a global that outlives each scene, so it is cleared before every
    // case.
    WindowModeChangePending = false;
    Scene_Config scene(&changer);
    scene.initialise();
    Run(scene, 51);
    // One Down puts the cursor on the window row.
    Tap(scene, {Key::Down});
    headless::ClearCalls();
    Tap(scene, {c.key});
    EXPECT_EQ(WindowModeChangePending, c.changes);
    // 1 − windowed flips 0 and 1. An arrow toward the current mode changes nothing and plays no
    // sound, and the BGM volume is untouched either way.
    EXPECT_EQ(Settings.windowed, c.changes ? 1 - c.windowed : c.windowed);
    EXPECT_EQ(CursorSounds(), c.changes ? 1 : 0);
    EXPECT_EQ(Settings.bgmVolume, 50);
  }
}

TEST_F(ConfigTest, HoldingAnArrowOnTheWindowRowDoesNotRepeat) {
  Settings.windowed = 1;
  Active();
  Tap(config, {Key::Down});
  // The first held frame switches windowed 1 to full screen 0.
  Run(config, 1, {Key::Right});
  EXPECT_EQ(Settings.windowed, 0);
  WindowModeChangePending = false;
  Settings.windowed = 1;  // as if the player had switched back with Alt+Enter meanwhile
  // Forty more frames of the same held key leave the reset value and the flag alone, unlike the
  // BGM row, which repeats from the 31st frame.
  Run(config, 40, {Key::Right});
  EXPECT_EQ(Settings.windowed, 1);
  EXPECT_FALSE(WindowModeChangePending);
}

TEST_F(ConfigTest, EscapeFadesOutThenReturnsToTheOpener) {
  struct Case {
    int32_t configReturn;
    SceneId next;
  };
  // ConfigReturn 0 sends the scene back to the title and 1 to the lounge.
  for (const Case c : {Case{0, SceneId::Title}, Case{1, SceneId::Lounge}}) {
    SCOPED_TRACE(c.configReturn);
    ConfigReturn = c.configReturn;
    LoungeEntry = 0;
    changer.requests.clear();
    Scene_Config scene(&changer);
    scene.initialise();
    Run(scene, 51);
    // The Escape frame starts the fade; after 50 more frames it is still fading, and the 52nd
    // frame reaches Leave without asking for a scene.
    Run(scene, 1, {Key::Escape});
    Run(scene, 50, {Key::Escape});  // keeps fading; the held key does nothing more
    EXPECT_EQ(scene.State(), ConfigState::FadeOut);
    Run(scene, 1);
    EXPECT_EQ(scene.State(), ConfigState::Leave);
    EXPECT_TRUE(changer.requests.empty());
    // The next two frames each ask once, giving two identical requests; LoungeEntry becomes 4
    // whichever scene comes next.
    Run(scene, 2);
    EXPECT_EQ(changer.requests, std::vector<SceneId>(2, c.next));
    EXPECT_EQ(LoungeEntry, 4);
  }
}

TEST_F(ConfigTest, LeavingWritesTheSettingsEvenWhenNothingChanged) {
  // Default settings with one marked field and no file beforehand, so the bytes read back can only
  // come from this finalise.
  Settings = SystemSettings{};
  Settings.reserved6 = 9;
  std::filesystem::remove(kSettingsPath);
  Active();
  config.finalise();
  // Eight bytes, with the default volume 50 first and reserved6 at offset 6. Nothing was changed,
  // yet the file is written, and finalise also frees every image and font.
  EXPECT_EQ(SettingsFile(), (std::vector<unsigned char>{50, 0, 0, 0, 0, 0, 9, 0}));
  EXPECT_EQ(headless::LiveImages(), 0);
  EXPECT_EQ(headless::LiveFonts(), 0);
}

TEST_F(ConfigTest, KnobMovesFivePixelsPerStepAlongTheBar) {
  Active();
  for (int volume : {0, 53, 100}) {
    // The volume is set straight in Settings and read back at draw time, with no key frames
    // between.
    Settings.bgmVolume = volume;
    bool found = false;
    for (const headless::Call& c : Drawn()) {
      if (c.op == "Gfx_Draw" && c.text == "Images/Config/Config_Point.png") {
        found = true;
        // x = volume × 5 + 380, so 380 at 0, 645 at 53 and 880 at 100.
        EXPECT_EQ(c.args[0], volume * 5 + 380);
        EXPECT_EQ(c.args[1], 315);
      }
    }
    EXPECT_TRUE(found);
  }
}

// The chosen row stands out: the BGM row as black on a white box, the window row in
// brighter greys; the current mode is always the brighter choice.
TEST_F(ConfigTest, RowsShowWhichIsChosenAndWhichModeIsCurrent) {
  struct Case {
    int cursor;
    uint8_t windowed;
    int windowGrey;
    int fullGrey;
  };
  // Cases read {cursor, windowed, Window grey, Full Screen grey}. Unchosen, the row's greys are
  // 180 for the current mode and 80 for the other; chosen, they are 255 and 150.
  const Case cases[] = {{0, 1, 180, 80}, {0, 0, 80, 180}, {1, 1, 255, 150}, {1, 0, 150, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cursor << "/" << int(c.windowed));
    Settings.windowed = c.windowed;
    Scene_Config scene(&changer);
    scene.initialise();
    Run(scene, 51);
    if (c.cursor == 1) Tap(scene, {Key::Down});
    headless::ClearCalls();
    scene.draw();
    std::vector<std::string> order;
    for (const headless::Call& call : headless::Calls()) {
      if (call.op == "Gfx_DrawBox") {
        order.push_back("box");
        EXPECT_EQ(call.args, (std::vector<double>{100, 295, 300, 365, 0xFFFFFF, 1}));
      }
      if (call.op != "Font_Draw") continue;
      order.push_back(call.text);
      const unsigned colour = static_cast<unsigned>(call.args[2]);
      if (call.text == "BGM") {
        // BGM is black (0) when chosen, on the box, and white otherwise, always at 125,300.
        EXPECT_EQ(colour, c.cursor == 0 ? 0u : 0xFFFFFFu);
        EXPECT_EQ(call.args[0], 125);
        EXPECT_EQ(call.args[1], 300);
      }
      if (call.text == "Window") {
        EXPECT_EQ(colour, Gfx_Color(c.windowGrey, c.windowGrey, c.windowGrey));
      }
      if (call.text == "Full Screen") {
        EXPECT_EQ(colour, Gfx_Color(c.fullGrey, c.fullGrey, c.fullGrey));
      }
    }
    // Below the two rows, a line saying more follow on the next page.
    std::vector<std::string> expected = {"OPTIONS", "BGM", "Window", "Full Screen", Text("options.more")};
    // The box shows only with the cursor on BGM, drawn after the heading and before the BGM text.
    if (c.cursor == 0) expected.insert(expected.begin() + 1, "box");
    EXPECT_EQ(order, expected);
    // The black fade sheet is the second-to-last call and a blend switch is the last, so the sheet
    // covers every row.
    const headless::Call& last = headless::Calls().back();
    EXPECT_EQ(last.op, "Gfx_SetBlend");
    EXPECT_EQ(headless::Calls()[headless::Calls().size() - 2].text, "Images/Common/black.png");
  }
}

}  // namespace
