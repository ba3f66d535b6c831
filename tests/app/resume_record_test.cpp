// Which save CONTINUE resumes, which records it refuses, and when the lounge's resume
// record is written.
#include "app/resume_record.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "app/progress_file.h"
#include "app/save.h"
#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;
using ResumeRecordTest = HeadlessTest;

// A record the game could have written: the mission and magcells tell records apart.
SaveRecord GameRecord(int32_t mission, int32_t magcells) {
  SaveRecord r{};
  r.magcells = magcells;
  r.missionNumber = mission;
  r.missionDone = 1;
  r.eventNumber = 38;
  r.equippedSkills[0] = 4;
  r.ownedSkills[0] = r.ownedSkills[4] = 1;
  r.equippedPerks[1] = 27;
  r.ownedPerks[0] = r.ownedPerks[27] = 1;
  for (int i = 0; i < 4; ++i) r.statusLevel[i] = 1 + 3 * i;
  ComputeChecks(r);
  return r;
}

std::vector<uint8_t> Bytes(const SaveRecord& r) {
  const auto a = EncodeSaveRecord(r);
  return {a.begin(), a.end()};
}

enum class File { Missing, Valid, Damaged };

// Writes one of the two files as `state`, modified `age` seconds before `now`.
void Put(const char* name, File state, const SaveRecord& record, int age,
         fs::file_time_type now = fs::file_time_type::clock::now()) {
  if (state == File::Missing) return;
  std::vector<uint8_t> bytes = Bytes(record);
  if (state == File::Damaged) bytes[112] ^= 0x40;  // checkA no longer matches
  WriteBytes(name, bytes);
  fs::last_write_time(name, now - std::chrono::seconds(age));
}

TEST_F(ResumeRecordTest, TheNewerTrustworthyFileWins) {
  struct Case {
    const char* name;
    File saved;
    int savedAge;
    File resume;
    int resumeAge;
    const char* expect;  // the file chosen; nullptr: none
    size_t faults;
  };
  const Case cases[] = {
      {"no save at all", File::Missing, 0, File::Missing, 0, nullptr, 0},
      {"only the story's save", File::Valid, 5, File::Missing, 0, kSavePath, 0},
      {"only the resume record", File::Missing, 0, File::Valid, 5, kResumePath, 0},
      {"resume record newer", File::Valid, 50, File::Valid, 5, kResumePath, 0},
      {"story's save newer (the last event)", File::Valid, 5, File::Valid, 50, kSavePath, 0},
      {"same time: the lounge wrote both", File::Valid, 5, File::Valid, 5, kResumePath, 0},
      {"newer resume record damaged", File::Valid, 50, File::Damaged, 5, kSavePath, 1},
      {"newer story save damaged", File::Damaged, 5, File::Valid, 50, kResumePath, 1},
      {"both damaged", File::Damaged, 5, File::Damaged, 50, nullptr, 2},
      {"the only file damaged", File::Missing, 0, File::Damaged, 5, nullptr, 1},
  };
  const SaveRecord saved = GameRecord(6, 1200);
  const SaveRecord resume = GameRecord(7, 450);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(kSavePath);
    fs::remove(kResumePath);
    const auto now = fs::file_time_type::clock::now();  // one instant: equal ages are a tie
    Put(kSavePath, c.saved, saved, c.savedAge, now);
    Put(kResumePath, c.resume, resume, c.resumeAge, now);
    if (c.savedAge == c.resumeAge && c.saved != File::Missing) {
      ASSERT_EQ(fs::last_write_time(kSavePath), fs::last_write_time(kResumePath));
    }
    const std::vector<uint8_t> savedBefore = ReadBytes(kSavePath);
    const std::vector<uint8_t> resumeBefore = ReadBytes(kResumePath);

    const ResumeChoice choice = FindResumeRecord();
    EXPECT_EQ(choice.found, c.expect != nullptr);
    EXPECT_EQ(choice.faults.size(), c.faults);
    if (c.expect != nullptr) {
      EXPECT_EQ(choice.path, c.expect);
      EXPECT_EQ(Bytes(choice.record), Bytes(c.expect == kSavePath ? saved : resume));
    }
    // Looking never touches a file, damaged or not.
    EXPECT_EQ(ReadBytes(kSavePath), savedBefore);
    EXPECT_EQ(ReadBytes(kResumePath), resumeBefore);
    EXPECT_EQ(fs::exists(kSavePath), c.saved != File::Missing);
    EXPECT_EQ(fs::exists(kResumePath), c.resume != File::Missing);
  }
}

// Anything a damaged or edited file could hold that the game cannot: the record is
// refused, and an older good file is used instead.
TEST_F(ResumeRecordTest, RecordsTheGameCannotHoldAreRefused) {
  struct Case {
    const char* name;
    void (*damage)(SaveRecord&);
    bool recheck;  // give the damaged record matching check values, as an editor might
  };
  const Case cases[] = {
      {"check value off", [](SaveRecord& r) { r.checkC += 1; }, false},
      {"magcells changed without the checks", [](SaveRecord& r) { r.magcells = 99999; }, false},
      {"mission 0", [](SaveRecord& r) { r.missionNumber = 0; }, true},
      {"mission 21", [](SaveRecord& r) { r.missionNumber = 21; }, true},
      {"done 2", [](SaveRecord& r) { r.missionDone = 2; }, true},
      {"level 0", [](SaveRecord& r) { r.statusLevel[2] = 0; }, true},
      {"level 11", [](SaveRecord& r) { r.statusLevel[0] = 11; }, true},
      {"skill id 21", [](SaveRecord& r) { r.equippedSkills[2] = 21; }, true},
      {"skill id -1", [](SaveRecord& r) { r.equippedSkills[0] = -1; }, true},
      {"perk id 28", [](SaveRecord& r) { r.equippedPerks[0] = 28; }, true},
      {"negative magcells", [](SaveRecord& r) { r.magcells = -1; }, true},
  };
  const SaveRecord older = GameRecord(3, 800);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveRecord bad = GameRecord(9, 2000);
    c.damage(bad);
    if (c.recheck) ComputeChecks(bad);
    Put(kSavePath, File::Valid, older, 60);
    WriteBytes(kResumePath, Bytes(bad));

    const ResumeChoice choice = FindResumeRecord();
    ASSERT_TRUE(choice.found);
    EXPECT_EQ(choice.path, kSavePath);
    EXPECT_EQ(choice.record.missionNumber, 3);
    ASSERT_EQ(choice.faults.size(), 1u);
    EXPECT_NE(choice.faults[0].find(kResumePath), std::string::npos) << choice.faults[0];
  }
  // Wrong sizes, either way.
  for (size_t size : {0u, 123u, 125u}) {
    SCOPED_TRACE(size);
    std::vector<uint8_t> bytes = Bytes(GameRecord(9, 2000));
    bytes.resize(size, 0);
    WriteBytes(kResumePath, bytes);
    const ResumeChoice choice = FindResumeRecord();
    EXPECT_EQ(choice.path, kSavePath);
    EXPECT_EQ(choice.faults.size(), 1u);
  }
}

TEST_F(ResumeRecordTest, ProgressIsWrittenWithItsChecksExceptInAChapterRun) {
  Progress = GameRecord(4, 640);
  Progress.checkA = Progress.checkB = Progress.checkC = 0;  // memory need not hold them
  SaveResumeRecord();
  EXPECT_EQ(ReadBytes(kResumePath), Bytes(GameRecord(4, 640)));
  EXPECT_FALSE(fs::exists(kSavePath));
  EXPECT_EQ(Progress.checkA, 0);  // the live progress is left as it was

  ChapterRun = true;
  Progress.magcells = 1;
  SaveResumeRecord();
  EXPECT_EQ(ReadBytes(kResumePath), Bytes(GameRecord(4, 640)));
}

}  // namespace
