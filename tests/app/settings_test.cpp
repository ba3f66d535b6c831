/*
 * Exercises LoadSettings and WriteSettings against the eight-byte Save/system.dat. The volume
 * takes the first four bytes, low byte first. windowed, chapterUnlocked and reserved6 take one
 * byte each, and the last byte is always written as zero. Missing or short files and out-of-range
 * volumes fall back to defaults field by field, and the next write replaces them.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"

namespace {

using SettingsTest = HeadlessTest;
using Bytes = std::vector<uint8_t>;

TEST_F(SettingsTest, MissingFileGivesDefaultsAndCreatesIt) {
  LoadSettings();
  EXPECT_EQ(Settings.bgmVolume, 50);
  EXPECT_EQ(Settings.windowed, 0);
  EXPECT_EQ(ReadBytes("Save/system.dat"), (Bytes{0x32, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SettingsTest, ReadsEveryFieldAndWritesThemBackWithZeroPadding) {
  WriteBytes("Save/system.dat", {75, 0, 0, 0, 1, 1, 0xAB, 0xCD});
  LoadSettings();
  EXPECT_EQ(Settings.bgmVolume, 75);
  EXPECT_EQ(Settings.windowed, 1);
  EXPECT_EQ(Settings.chapterUnlocked, 1);
  EXPECT_EQ(Settings.reserved6, 0xAB);
  WriteSettings();
  EXPECT_EQ(ReadBytes("Save/system.dat"), (Bytes{75, 0, 0, 0, 1, 1, 0xAB, 0}));
}

struct BadFile {
  const char* name;
  Bytes bytes;
  int volume;
  int windowed;
};

TEST_F(SettingsTest, BadFilesFallBackToDefaultsForWhatIsBadAndTheNextWriteRepairsThem) {
  // A field is read only when the file reaches its byte: four bytes give the volume, and a fifth
  // gives windowed. A rejected volume does not stop windowed being read.
  const std::vector<BadFile> cases = {
      {"empty", {}, 50, 0},
      {"three bytes", {80, 0, 0}, 50, 0},
      {"volume only", {80, 0, 0, 0}, 80, 0},
      {"five bytes", {80, 0, 0, 0, 1}, 80, 1},
      {"volume above 100", {101, 0, 0, 0, 1, 0, 0, 0}, 50, 1},
      {"negative volume", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, 50, 0},
      {"huge volume", {0, 0, 0, 0x7F, 1, 0, 0, 0}, 50, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("Save/system.dat", c.bytes);
    LoadSettings();
    EXPECT_EQ(Settings.bgmVolume, c.volume);
    EXPECT_EQ(Settings.windowed, c.windowed);
    WriteSettings();
    const Bytes repaired = ReadBytes("Save/system.dat");
    ASSERT_EQ(repaired.size(), 8u);
    // Only byte 0 is compared, since every expected volume is below 256 and its low byte comes
    // first.
    EXPECT_EQ(repaired[0], c.volume);
  }
}

// With the Save folder gone the file is not created, yet loading still leaves the defaults in
// Settings.
TEST_F(SettingsTest, UnwritableFolderKeepsTheDefaultsInMemory) {
  std::filesystem::remove_all("Save");
  LoadSettings();
  EXPECT_EQ(Settings.bgmVolume, 50);
  EXPECT_FALSE(std::filesystem::exists("Save/system.dat"));
}

}  // namespace
