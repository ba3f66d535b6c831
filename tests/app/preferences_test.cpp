/*
 * Checks the preferences text format and the file behind the global Prefs. EncodePreferences and
 * DecodePreferences convert between text and a Preferences value, and each bad line is reported
 * through a callback. SetPreferencesPath, LoadPreferences and SavePreferences tie Prefs to one
 * file.
 */
#include "app/preferences.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Receives every decode warning so that tests can count them.
std::vector<std::string> warnings;
void Collect(const std::string& line) { warnings.push_back(line); }

std::string ReadAll(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PreferencesText, RoundTripKeepsEverySetting) {
  Preferences p;
  p.language = "en";
  p.effectsVolume = 35;
  p.windowSize = WindowSize::Scale1_5;
  p.frameTime = true;
  p.offscreenArrows = true;
  p.bindings["key.dodge"] = "Left Shift";
  p.bindings["pad.attack"] = "b";
  warnings.clear();
  EXPECT_EQ(DecodePreferences(EncodePreferences(p), Collect), p);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(DecodePreferences(EncodePreferences(Preferences{}), Collect), Preferences{});
}

// The comment line and the padded, CRLF-ended offscreen_arrows line produce no warning. The other
// seven lines are each refused once: a value out of range, an unknown value, an unknown key, a
// missing '=' or an empty binding.
TEST(PreferencesText, BadLinesKeepTheirDefaultWithOneWarningEach) {
  warnings.clear();
  const Preferences p = DecodePreferences(
      "# comment\n"
      "effects_volume = 101\n"
      "window_size = 3\n"
      "frame_time = maybe\n"
      "language = English\n"
      "colour = blue\n"
      "no equals sign\n"
      "key.attack =\n"
      "  offscreen_arrows   =   on  \r\n",
      Collect);
  EXPECT_EQ(p.effectsVolume, 100);
  EXPECT_EQ(p.windowSize, WindowSize::Fit);
  EXPECT_FALSE(p.frameTime);
  EXPECT_EQ(p.language, "");
  EXPECT_TRUE(p.bindings.empty());
  EXPECT_TRUE(p.offscreenArrows);
  EXPECT_EQ(warnings.size(), 7u);
}

class PreferencesFile : public ::testing::Test {
 protected:
  // The folder name includes the process id and the test name so runs don't share files. The
  // "tiva" subfolder does not exist yet, so saving must create it.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("tiva_prefs_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    file = (folder / "tiva" / "settings.conf").string();
    SetPreferencesPath(file);
  }
  // The path and Prefs are globals, so they are reset to keep tests from affecting each other.
  void TearDown() override {
    SetPreferencesPath("");
    Prefs = Preferences{};
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::string file;
};

TEST_F(PreferencesFile, MissingFileGivesDefaultsAndIsNotCreatedUntilAChange) {
  LoadPreferences();
  EXPECT_EQ(Prefs, Preferences{});
  EXPECT_TRUE(SavePreferences());
  EXPECT_FALSE(std::filesystem::exists(file));
  Prefs.effectsVolume = 40;
  EXPECT_TRUE(SavePreferences());
  ASSERT_TRUE(std::filesystem::exists(file));
  Prefs = Preferences{};
  LoadPreferences();
  EXPECT_EQ(Prefs.effectsVolume, 40);
}

// Saving unchanged settings returns true without rewriting, so the hand-written comment and
// unknown key survive.
TEST_F(PreferencesFile, UnchangedSettingsNeverRewriteTheFile) {
  std::filesystem::create_directories(folder / "tiva");
  const std::string handWritten = "# mine\nframe_time=on\nunknown = 1\n";
  std::ofstream(file) << handWritten;
  LoadPreferences();
  EXPECT_TRUE(Prefs.frameTime);
  EXPECT_TRUE(SavePreferences());
  EXPECT_EQ(ReadAll(file), handWritten);
}

TEST_F(PreferencesFile, AFifoAtTheNameDoesNotBlock) {
  std::filesystem::create_directories(folder / "tiva");
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  LoadPreferences();  // would hang forever if the open waited for a writer
  EXPECT_EQ(Prefs, Preferences{});
}

// With an empty path, saving succeeds without writing anything, and loading resets Prefs to the
// defaults.
TEST_F(PreferencesFile, NoPathMeansNoFile) {
  SetPreferencesPath("");
  Prefs.frameTime = true;
  EXPECT_TRUE(SavePreferences());
  LoadPreferences();
  EXPECT_EQ(Prefs, Preferences{});
}

}  // namespace
