/*
 * Checks SoundBank against the headless platform, which records each sound call and each handle's
 * volume. Before each test the fixture writes a placeholder for every path in SoundBank::kFiles.
 * The tests then cover loading order, the mapping from the 0 to 100 setting to the platform's 0 to
 * 255 volume, the stepped fade-out, and missing files.
 */
#include "app/sound_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/platform.h"
#include "app/settings.h"
#include "platform/headless/headless.h"
#include "tests/support/headless_fixture.h"

namespace {

class SoundBankTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The headless backend only needs the files to exist.
    for (const char* file : SoundBank::kFiles) {
      std::filesystem::create_directories(std::filesystem::path(file).parent_path());
      std::ofstream(file) << "ogg";
    }
  }
};

TEST_F(SoundBankTest, LoadsEverySlotInOrderAndSetsTheMusicToTheStoredVolume) {
  Settings.bgmVolume = 50;
  SoundBank& bank = SoundBank::Instance();
  const auto loads = headless::CallsOf("Snd_Load");
  ASSERT_EQ(loads.size(), 18u);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(loads[i].text, SoundBank::kFiles[i]);
  // A setting of 50 maps to 127, so every music handle starts there.
  for (int h : bank.Bgm) EXPECT_EQ(headless::SoundVolume(h), 127);
  EXPECT_EQ(headless::PathOf(bank.SysDecide), "Sounds/SYSTEM/System02.ogg");
  EXPECT_EQ(&SoundBank::Instance(), &bank);
  // A second Instance call returns the same bank without loading anything again.
  EXPECT_EQ(headless::CallsOf("Snd_Load").size(), 18u);  // created once
}

TEST_F(SoundBankTest, VolumeScale) {
  // Each pair is setting × 255 / 100 rounded down: 53 gives 13515 / 100 = 135, and 1 gives 2.
  const std::vector<std::pair<int, int>> table = {{0, 0}, {1, 2}, {50, 127}, {53, 135}, {99, 252}, {100, 255}};
  for (auto [setting, platform] : table) EXPECT_EQ(BgmVolumeToPlatform(setting), platform) << setting;
  SoundBank& bank = SoundBank::Instance();
  bank.SetAllBgmVolume(100);
  for (int h : bank.Bgm) EXPECT_EQ(headless::SoundVolume(h), 255);
  bank.SetBgmVolume(3, 0);
  EXPECT_EQ(headless::SoundVolume(bank.Bgm[3]), 0);
  EXPECT_EQ(headless::SoundVolume(bank.Bgm[4]), 255);
}

TEST_F(SoundBankTest, FadeStepsDownInTenthsAndStopsAtTheSettingsVolumeOnTheEleventhCall) {
  Settings.bgmVolume = 100;
  SoundBank& bank = SoundBank::Instance();
  Snd_Play(bank.Bgm[2], 3, 1);
  bank.fadeCounter = 10;
  bank.fadeLength = 10;
  std::vector<int> volumes;
  for (int i = 0; i < 10; ++i) {
    bank.FadeBgmStep(2);
    volumes.push_back(headless::SoundVolume(bank.Bgm[2]));
    EXPECT_EQ(Snd_IsPlaying(bank.Bgm[2]), 1);
  }
  // These are 255 × counter / 10 rounded down for counter 10 down to 1. For example, 255 × 7 / 10
  // = 178.
  EXPECT_EQ(volumes, (std::vector<int>{255, 229, 204, 178, 153, 127, 102, 76, 51, 25}));
  // The eleventh step stops the track, puts back the settings volume (100 maps to 255) and leaves
  // fadeCounter at -1.
  bank.FadeBgmStep(2);
  EXPECT_EQ(Snd_IsPlaying(bank.Bgm[2]), 0);
  EXPECT_EQ(headless::SoundVolume(bank.Bgm[2]), 255);
  EXPECT_EQ(bank.fadeCounter, -1);
}

TEST_F(SoundBankTest, SingleStepWithCounterZeroStopsAtOnce) {
  Settings.bgmVolume = 50;
  SoundBank& bank = SoundBank::Instance();
  Snd_Play(bank.Bgm[0], 3, 1);
  bank.fadeCounter = 0;
  bank.fadeLength = 1;
  // With the counter already at 0, the first step stops the track and restores the settings
  // volume, 127 for 50.
  bank.FadeBgmStep(0);
  EXPECT_EQ(Snd_IsPlaying(bank.Bgm[0]), 0);
  EXPECT_EQ(headless::SoundVolume(bank.Bgm[0]), 127);
}

TEST_F(SoundBankTest, MissingFilesGiveInvalidHandlesThatDoNothing) {
  std::filesystem::remove_all("Sounds");
  SoundBank& bank = SoundBank::Instance();
  // Missing files leave handle -1, and playing or fading that handle leaves nothing playing.
  EXPECT_EQ(bank.Bgm[0], -1);
  EXPECT_EQ(bank.SysCursor, -1);
  Snd_Play(bank.Bgm[0], 3, 1);
  bank.FadeBgmStep(0);
  EXPECT_EQ(Snd_IsPlaying(bank.Bgm[0]), 0);
}

}  // namespace
