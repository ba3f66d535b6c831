// The front end played through the real main loop, frame by frame, as a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "scenes/scene_config.h"
#include "scenes/scene_credit.h"
#include "scenes/scene_title.h"
#include "tests/scenes/front_end_fixture.h"

namespace {

class FrontEndJourneyTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    // Windowed, volume 50: the state a player's earlier run may have left.
    std::ofstream(kSettingsPath, std::ios::binary).write("\x32\0\0\0\x01\0\0\0", 8);
    ASSERT_TRUE(loop.Startup());
  }
  void TearDown() override {
    loop.Shutdown();
    FrontEndTest::TearDown();
  }

  // Runs frames with the given keys down in each; false once the loop ends.
  bool Frames(int count, std::initializer_list<int> keys = {}) {
    for (int i = 0; i < count; ++i) {
      headless::ReleaseAllKeys();
      for (int k : keys) headless::SetKey(k, true);
      if (loop.RunIteration() != MainLoop::Result::Continue) return false;
    }
    headless::ReleaseAllKeys();
    return true;
  }
  bool Press(std::initializer_list<int> keys) { return Frames(1, keys) && Frames(1); }

  template <typename T>
  T* Current() {
    return dynamic_cast<T*>(loop.Scenes()->Current());
  }
  static std::vector<unsigned char> SettingsFile() {
    std::ifstream in(kSettingsPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  MainLoop loop;
};

TEST_F(FrontEndJourneyTest, OptionsCreditAndExitFromTheTitle) {
  const int bgm = SoundBank::Instance().Bgm[0];
  ASSERT_TRUE(Frames(51));
  ASSERT_TRUE(Press({Key::Down}));
  ASSERT_TRUE(Press({Key::Enter}));
  ASSERT_TRUE(Frames(52));
  auto* config = Current<Scene_Config>();
  ASSERT_NE(config, nullptr);
  ASSERT_TRUE(Frames(50));
  EXPECT_EQ(config->State(), ConfigState::Active);

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press({Key::Right}));
  EXPECT_EQ(headless::SoundVolume(bgm), 135);  // truncate(53 / 100 x 255), heard at once

  // Left on the window row does nothing while windowed; Right goes full screen in the
  // next frame, with fresh images and the file rewritten, and the scene stays put.
  ASSERT_TRUE(Press({Key::Down}));
  ASSERT_TRUE(Press({Key::Left}));
  EXPECT_TRUE(headless::Windowed());
  ASSERT_TRUE(Frames(1, {Key::Right}));
  EXPECT_TRUE(WindowModeChangePending);
  ASSERT_TRUE(Frames(1));
  EXPECT_FALSE(headless::Windowed());
  headless::ClearCalls();
  ASSERT_TRUE(Frames(1));
  const std::vector<headless::Call> draws = headless::CallsOf("Gfx_Draw");
  ASSERT_EQ(draws.size(), 4u);
  for (const headless::Call& draw : draws) EXPECT_TRUE(headless::IsLive(static_cast<int>(draw.args[2]))) << draw.text;
  for (const headless::Call& text : headless::CallsOf("Font_Draw")) {
    EXPECT_TRUE(headless::IsLive(static_cast<int>(text.args[3]))) << text.text;
  }
  EXPECT_EQ(SettingsFile(), (std::vector<unsigned char>{53, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Current<Scene_Config>(), config);
  EXPECT_EQ(config->State(), ConfigState::Active);

  // Alt+Enter flips it back from anywhere.
  ASSERT_TRUE(Frames(1, {Key::LeftAlt}));
  ASSERT_TRUE(Frames(1, {Key::LeftAlt, Key::Enter}));
  EXPECT_TRUE(headless::Windowed());
  EXPECT_EQ(SettingsFile()[4], 1);
  ASSERT_TRUE(Frames(1));

  ASSERT_TRUE(Press({Key::Escape}));
  ASSERT_TRUE(Frames(52));
  auto* title = Current<Scene_Title>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(SettingsFile(), (std::vector<unsigned char>{53, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Snd_IsPlaying(bgm), 1);

  // CREDIT and back.
  ASSERT_TRUE(Frames(51));
  ASSERT_TRUE(Press({Key::Down}));
  ASSERT_TRUE(Press({Key::Down}));
  ASSERT_TRUE(Press({Key::Enter}));
  ASSERT_TRUE(Frames(52));
  ASSERT_NE(Current<Scene_Credit>(), nullptr);
  ASSERT_TRUE(Frames(51));
  ASSERT_TRUE(Press({Key::Escape}));
  ASSERT_TRUE(Frames(51));
  ASSERT_NE(Current<Scene_Title>(), nullptr);

  // EXIT: the music stops and the loop ends once the fade is done.
  ASSERT_TRUE(Frames(51));
  ASSERT_TRUE(Press({Key::Up}));
  ASSERT_TRUE(Press({Key::Enter}));
  EXPECT_EQ(Snd_IsPlaying(bgm), 0);
  EXPECT_TRUE(Frames(50));
  EXPECT_FALSE(Frames(1));
  EXPECT_TRUE(QuitRequested);
}

}  // namespace
