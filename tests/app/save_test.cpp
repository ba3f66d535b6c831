/*
 * Checks the 124-byte save record encoding, the new-game reset of Progress and PlayerBaseStats,
 * the per-level stat tables, and SaveProgress. SaveProgress computes the three check values on the
 * copy it writes and writes nothing during a chapter run, into a missing folder, or when the new
 * file cannot be made.
 */
#include "app/save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"

namespace {

using SaveTest = HeadlessTest;

// Reads a little-endian 32-bit value, for example bytes 04 03 02 01 give 0x01020304.
int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                              (static_cast<uint32_t>(b[at + 3]) << 24));
}

// Fields are packed in order. Bytes 49 to 51 pad the 21 owned-skill bytes up to offset 52, bytes
// 110 and 111 pad after the two help flags, and the checks take the last 12 bytes. Filling the
// struct with 0xEE first shows that padding comes out as zero.
TEST_F(SaveTest, RecordLayoutFieldByField) {
  SaveRecord r{};
  std::memset(&r, 0xEE, sizeof r);  // padding must still come out as zero
  r.magcells = 123456;
  r.missionNumber = 7;
  r.missionDone = 1;
  r.eventNumber = -3;
  for (int i = 0; i < 3; ++i) r.equippedSkills[i] = 10 + i;
  for (int i = 0; i < 21; ++i) r.ownedSkills[i] = static_cast<uint8_t>(i);
  for (int i = 0; i < 3; ++i) r.equippedPerks[i] = 20 + i;
  for (int i = 0; i < 28; ++i) r.ownedPerks[i] = static_cast<uint8_t>(100 + i);
  for (int i = 0; i < 4; ++i) r.statusLevel[i] = 1 + i;
  r.loungeHelpPending = 1;
  r.battleHelpPending = 0;
  r.checkA = 0x01020304;
  r.checkB = -1;
  r.checkC = 0x7FFFFFFF;
  const auto a = EncodeSaveRecord(r);
  const std::vector<uint8_t> b(a.begin(), a.end());
  ASSERT_EQ(b.size(), 124u);
  EXPECT_EQ(I32At(b, 0), 123456);
  EXPECT_EQ(I32At(b, 4), 7);
  EXPECT_EQ(I32At(b, 8), 1);
  EXPECT_EQ(I32At(b, 12), -3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(I32At(b, 16 + 4 * i), 10 + i);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(b[28 + i], i);
  EXPECT_EQ((std::vector<uint8_t>(b.begin() + 49, b.begin() + 52)), (std::vector<uint8_t>{0, 0, 0}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(I32At(b, 52 + 4 * i), 20 + i);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(b[64 + i], 100 + i);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(I32At(b, 92 + 4 * i), 1 + i);
  EXPECT_EQ(b[108], 1);
  EXPECT_EQ(b[109], 0);
  EXPECT_EQ(b[110], 0);
  EXPECT_EQ(b[111], 0);
  EXPECT_EQ(I32At(b, 112), 0x01020304);
  EXPECT_EQ(I32At(b, 116), -1);
  EXPECT_EQ(I32At(b, 120), 0x7FFFFFFF);
}

// Every field is overwritten first so that the test shows which values the reset sets and that
// eventNumber alone is left as it was.
TEST_F(SaveTest, ResetProgressGivesNewGameValuesButKeepsTheEventNumber) {
  std::memset(&Progress, 0x55, sizeof Progress);
  Progress.eventNumber = 4;
  PlayerBaseStats = {1, 2, 3, 4, 5, 6.0f};
  ResetProgress();
  EXPECT_EQ(Progress.magcells, 300);
  EXPECT_EQ(Progress.missionNumber, 1);
  EXPECT_EQ(Progress.missionDone, 0);
  EXPECT_EQ(Progress.eventNumber, 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Progress.equippedSkills[i], 0);
    EXPECT_EQ(Progress.equippedPerks[i], 0);
  }
  for (int i = 0; i < 21; ++i) EXPECT_EQ(Progress.ownedSkills[i], i == 0 ? 1 : 0);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(Progress.ownedPerks[i], i == 0 ? 1 : 0);
  for (int level : Progress.statusLevel) EXPECT_EQ(level, 1);
  EXPECT_EQ(Progress.loungeHelpPending, 1);
  EXPECT_EQ(Progress.battleHelpPending, 1);
  EXPECT_EQ(PlayerBaseStats.hp, 100);
  EXPECT_EQ(PlayerBaseStats.maxHp, 100);
  EXPECT_EQ(PlayerBaseStats.sp, 100);
  EXPECT_EQ(PlayerBaseStats.maxSp, 100);
  EXPECT_EQ(PlayerBaseStats.attack, 10);
  EXPECT_EQ(PlayerBaseStats.speed, 23.0f);
}

// Rows at levels below 1 and above 10 fix the values returned for levels outside 1 to 10.
TEST_F(SaveTest, LevelRules) {
  struct Row {
    int level, hpSp, attack;
    float speed;
  };
  const Row rows[] = {
      {-5, 100, 10, 35}, {0, 100, 10, 35}, {1, 100, 10, 23}, {2, 200, 12, 24}, {3, 300, 14, 25},
      {4, 400, 16, 26},  {5, 500, 18, 27}, {6, 600, 21, 28}, {7, 700, 23, 29}, {8, 800, 25, 31},
      {9, 900, 27, 33},  {10, 1000, 30, 35}, {12, 1000, 30, 35},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(HpSpForLevel(r.level), r.hpSp);
    EXPECT_EQ(AttackForLevel(r.level), r.attack);
    EXPECT_EQ(SpeedForLevel(r.level), r.speed);
  }
}

TEST_F(SaveTest, SaveProgressWritesTheRecordWithItsChecksAndLeavesNoTemporaryFile) {
  ResetProgress();
  Progress.magcells = 999;
  SaveProgress();
  const auto bytes = ReadBytes("Save/savedata.dat");
  ASSERT_EQ(bytes.size(), 124u);
  EXPECT_EQ(I32At(bytes, 0), 999);
  SaveRecord expected = Progress;
  ComputeChecks(expected);
  EXPECT_EQ(I32At(bytes, 112), expected.checkA);
  EXPECT_EQ(I32At(bytes, 116), expected.checkB);
  EXPECT_EQ(I32At(bytes, 120), expected.checkC);
  // The Save folder's listing shows savedata.dat and no leftover temporary file.
  EXPECT_EQ(std::filesystem::directory_iterator("Save")->path().filename(), "savedata.dat");
}

// Each change moves one check and leaves another alone: magcells moves checkA, equipped perks move
// checkB, and owned perks move checkC.
TEST_F(SaveTest, ChecksDependOnTheirOwnGroupOfFields) {
  ResetProgress();
  SaveRecord base = Progress;
  ComputeChecks(base);
  SaveRecord a = Progress, b = Progress, c = Progress;
  a.magcells += 3;
  b.equippedPerks[2] = 5;
  c.ownedPerks[27] = 1;
  ComputeChecks(a);
  ComputeChecks(b);
  ComputeChecks(c);
  EXPECT_NE(a.checkA, base.checkA);
  EXPECT_EQ(a.checkB, base.checkB);
  EXPECT_NE(b.checkB, base.checkB);
  EXPECT_EQ(b.checkC, base.checkC);
  EXPECT_NE(c.checkC, base.checkC);
  EXPECT_EQ(c.checkA, base.checkA);
}

TEST_F(SaveTest, ChapterRunLeavesTheFileUntouched) {
  WriteBytes("Save/savedata.dat", {1, 2, 3});
  ResetProgress();
  ChapterRun = true;
  SaveProgress();
  EXPECT_EQ(ReadBytes("Save/savedata.dat"), (std::vector<uint8_t>{1, 2, 3}));
}

// A folder at the temporary name blocks the write, so the old file stays, while the in-memory
// value is kept.
TEST_F(SaveTest, AFailedWriteKeepsTheOldFileWhole) {
  ResetProgress();
  SaveProgress();
  const auto before = ReadBytes("Save/savedata.dat");
  // The new file cannot be created: the old record must survive intact.
  std::filesystem::create_directory("Save/savedata.dat.new");
  Progress.magcells = 1;
  SaveProgress();
  EXPECT_EQ(ReadBytes("Save/savedata.dat"), before);
  EXPECT_EQ(Progress.magcells, 1);
}

// SaveProgress neither creates the folder nor changes Progress.
TEST_F(SaveTest, MissingSaveFolderWritesNothing) {
  std::filesystem::remove_all("Save");
  ResetProgress();
  SaveProgress();
  EXPECT_FALSE(std::filesystem::exists("Save"));
  EXPECT_EQ(Progress.magcells, 300);
}

}  // namespace
