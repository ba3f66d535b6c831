#include "app/controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/apply_preferences.h"
#include "app/platform.h"
#include "app/preferences.h"
#include "app/text.h"
#include "platform/headless/headless.h"
#include "tests/support/headless_fixture.h"

namespace {

constexpr int kF = 0x21;
constexpr int kF12 = 0x58;

// Every action is on a key of its own and a pad button of its own (the walks: none),
// and Escape still reaches the pause counter: nothing a player does can lose either.
void ExpectSound(const Controls& c) {
  std::set<int> keys;
  std::set<PadButton> pads;
  for (int a = 0; a < kActionCount; ++a) {
    EXPECT_TRUE(keys.insert(c.key[a]).second) << "key " << c.key[a] << " twice";
    if (c.pad[a] != PadButton::None) {
      EXPECT_TRUE(pads.insert(c.pad[a]).second);
    }
    EXPECT_EQ(CounterForKey(c, c.key[a]), kActions[a].counter);
  }
  EXPECT_EQ(CounterForKey(c, Key::Escape), Key::Escape);
  EXPECT_EQ(CounterForPad(c, static_cast<int>(PadButton::Start)), Key::Escape);
}

TEST(Controls, DefaultsFeedEveryKeyItsOwnCounter) {
  const Controls c = DefaultControls();
  for (int key = 0; key < 256; ++key) EXPECT_EQ(CounterForKey(c, key), key);
  EXPECT_EQ(CounterForKey(c, -1), -1);
  EXPECT_EQ(CounterForKey(c, 256), -1);
  const struct {
    PadButton button;
    int counter;
  } pads[] = {{PadButton::South, Key::Enter}, {PadButton::East, Key::Escape}, {PadButton::West, Key::E},
              {PadButton::North, Key::O},     {PadButton::LeftShoulder, Key::I},
              {PadButton::RightShoulder, Key::P}, {PadButton::Back, Key::Space}, {PadButton::Start, Key::Escape}};
  for (const auto& p : pads) EXPECT_EQ(CounterForPad(c, static_cast<int>(p.button)), p.counter);
  EXPECT_EQ(CounterForPad(c, 5), -1);  // the guide button
  ExpectSound(c);
}

TEST(Controls, AFreeKeyTakesTheActionAndTheOldKeyFallsSilent) {
  Controls c = DefaultControls();
  ASSERT_TRUE(BindKey(c, Action::Dodge, kF));
  EXPECT_EQ(CounterForKey(c, kF), Key::E);
  EXPECT_EQ(CounterForKey(c, Key::E), -1);  // E dodges no more
  EXPECT_EQ(CounterForKey(c, Key::W), Key::W);
  ExpectSound(c);
}

TEST(Controls, AKeyInUseSwapsPlaces) {
  Controls c = DefaultControls();
  ASSERT_TRUE(BindKey(c, Action::Dodge, Key::W));
  EXPECT_EQ(c.key[static_cast<int>(Action::Dodge)], Key::W);
  EXPECT_EQ(c.key[static_cast<int>(Action::WalkUpLeft)], Key::E);
  EXPECT_EQ(CounterForKey(c, Key::W), Key::E);
  EXPECT_EQ(CounterForKey(c, Key::E), Key::W);
  ExpectSound(c);
  // Binding an action to its own key changes nothing.
  const Controls before = c;
  ASSERT_TRUE(BindKey(c, Action::Dodge, Key::W));
  EXPECT_EQ(c, before);
}

TEST(Controls, EscapeTheArrowsAltAndF12CannotBeTakenAndPauseStaysOnEscape) {
  for (int a = 0; a < kActionCount; ++a) {
    for (int key : {Key::Escape, Key::Up, Key::Down, Key::Left, Key::Right, Key::LeftAlt, Key::RightAlt, kF12, -1, 300}) {
      Controls c = DefaultControls();
      EXPECT_FALSE(BindKey(c, static_cast<Action>(a), key)) << a << " " << key;
      EXPECT_EQ(c, DefaultControls());
    }
  }
  Controls c = DefaultControls();
  EXPECT_FALSE(BindKey(c, Action::Pause, kF));
  // Taking pause's key is refused too, since Escape is reserved: it cannot be swapped away.
  EXPECT_FALSE(BindKey(c, Action::Act, Key::Escape));
  EXPECT_EQ(c, DefaultControls());
}

TEST(Controls, PadButtonsSwapTooButTheWalksAndStartAreFixed) {
  Controls c = DefaultControls();
  ASSERT_TRUE(BindPad(c, Action::Act, PadButton::East));
  EXPECT_EQ(CounterForPad(c, static_cast<int>(PadButton::East)), Key::Enter);
  EXPECT_EQ(CounterForPad(c, static_cast<int>(PadButton::South)), Key::Escape);
  ExpectSound(c);
  EXPECT_FALSE(BindPad(c, Action::WalkUpLeft, PadButton::North));
  EXPECT_FALSE(BindPad(c, Action::Dodge, PadButton::Start));
  EXPECT_FALSE(BindPad(c, Action::Dodge, PadButton::None));
  // Pause may leave East for another button; Start still pauses.
  ASSERT_TRUE(BindPad(c, Action::Pause, PadButton::Back));
  EXPECT_EQ(CounterForPad(c, static_cast<int>(PadButton::Back)), Key::Escape);
  EXPECT_EQ(CounterForPad(c, static_cast<int>(PadButton::South)), Key::Space);
  ExpectSound(c);
}

class ControlsFile : public HeadlessTest {};

TEST_F(ControlsFile, StoredControlsComeBackAndDefaultsStoreNothing) {
  Controls c = DefaultControls();
  StoreControls(c, &Prefs);
  EXPECT_TRUE(Prefs.bindings.empty());
  ASSERT_TRUE(BindKey(c, Action::Skill1, Key::W));
  ASSERT_TRUE(BindPad(c, Action::Dodge, PadButton::North));
  StoreControls(c, &Prefs);
  EXPECT_EQ(Prefs.bindings.size(), 4u);  // two keys and two buttons swapped
  EXPECT_EQ(Prefs.bindings["pad.dodge"], "North");
  // Through the file's text and back.
  const Preferences read = DecodePreferences(EncodePreferences(Prefs), [](const std::string&) {});
  EXPECT_EQ(ControlsFromPreferences(read), c);
}

TEST_F(ControlsFile, BadOrClashingBindingsInTheFileStillLeaveEveryActionAKey) {
  Prefs.bindings = {{"key.dodge", "no such key"},   {"key.nothing", "K21"}, {"pad.walk_up_left", "North"},
                    {"key.pause", "K21"},           {"key.skill1", Sys_KeyName(Key::W)},
                    {"key.skill2", Sys_KeyName(Key::W)}, {"pad.act", "Start"}};
  const Controls c = ControlsFromPreferences(Prefs);
  ExpectSound(c);
  EXPECT_EQ(c.key[static_cast<int>(Action::Dodge)], Key::E);
  EXPECT_EQ(c.key[static_cast<int>(Action::Pause)], Key::Escape);
  EXPECT_EQ(c.pad[static_cast<int>(Action::Act)], PadButton::South);
  // Read in the map's order: skill1 took W, then skill2 took it from skill1.
  EXPECT_EQ(c.key[static_cast<int>(Action::Skill2)], Key::W);
  EXPECT_EQ(c.key[static_cast<int>(Action::Skill1)], Key::O);
}

TEST_F(ControlsFile, ApplyingTheFilePutsEverySettingIntoEffect) {
  Prefs.effectsVolume = 30;
  Prefs.windowSize = WindowSize::Scale1_5;
  Prefs.language = "en";
  Prefs.bindings["key.dodge"] = "K21";
  ApplyPreferences();
  EXPECT_EQ(headless::EffectsVolume(), 30);
  EXPECT_EQ(headless::WindowSizeChoice(), 2);
  EXPECT_STREQ(CurrentLanguage(), "en");
  EXPECT_EQ(Sys_GetControls().key[static_cast<int>(Action::Dodge)], kF);
  // Help texts name what is bound, the pad's button once the pad was used.
  EXPECT_STREQ(BoundName(Action::Dodge), "K21");
  headless::SetPadUsedLast(true);
  EXPECT_STREQ(BoundName(Action::Dodge), "West");
  EXPECT_STREQ(BoundName(Action::WalkUpLeft), "Stick");
}

}  // namespace
