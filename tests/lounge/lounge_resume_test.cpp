// The lounge's resume record: written on every way in, after the entry's own save, and
// when the player steps away from the update machine; never in a chapter run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "app/keys.h"
#include "app/resume_record.h"
#include "app/save.h"
#include "tests/lounge/lounge_fixture.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

constexpr float kMachineX = 860, kMachineY = 767;

std::vector<uint8_t> BytesWithChecks(SaveRecord r) {
  ComputeChecks(r);
  const auto a = EncodeSaveRecord(r);
  return {a.begin(), a.end()};
}

int64_t ModifiedNs(const char* path) {
  struct stat s {};
  if (stat(path, &s) != 0) return -1;
  return static_cast<int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
}

TEST_F(LoungeSceneTest, EveryEntryWritesTheResumeRecordAfterItsOwnSave) {
  struct Case {
    const char* name;
    int entry;
    int mission;
    int done;
    bool chapterRun;
    bool storySave;  // the entry also writes Save/savedata.dat
  };
  const Case cases[] = {
      {"new game", 0, 1, 0, false, false},         {"back from mission 3", 1, 3, 1, false, false},
      {"back from mission 6", 1, 6, 1, false, true}, {"after losing mission 4", 2, 4, 0, false, false},
      {"after resting", 3, 5, 0, false, true},       {"back from the options", 4, 5, 1, false, false},
      {"chapter run, after resting", 3, 4, 0, true, false},
      {"chapter run, back from its battle", 1, 6, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(kSavePath);
    fs::remove(kResumePath);
    ChapterRun = c.chapterRun;
    Progress.magcells = 1234;
    Progress.statusLevel[1] = 3;
    Enter(c.mission, c.done, c.entry);
    if (c.chapterRun) {
      EXPECT_FALSE(fs::exists(kResumePath));
    } else {
      // What the lounge holds once it is up, new-game values after entry 0 included.
      EXPECT_EQ(ReadBytes(kResumePath), BytesWithChecks(Progress));
      const ResumeChoice choice = FindResumeRecord();
      ASSERT_TRUE(choice.found);
      EXPECT_EQ(choice.path, kResumePath);
    }
    EXPECT_EQ(fs::exists(kSavePath), c.storySave);
    if (c.storySave) EXPECT_GE(ModifiedNs(kResumePath), ModifiedNs(kSavePath));
    ChapterRun = false;
  }
}

TEST_F(LoungeSceneTest, LeavingTheMachineWritesTheResumeRecord) {
  Scene_Lounge& l = Enter(2, 0, 1);
  FinishFadeIn();
  fs::remove(kResumePath);
  StandAt(kMachineX, kMachineY);
  Tap(l, {Key::Enter});
  while (l.mode == LoungeMode::Opening) Run(l, 1);
  ASSERT_EQ(l.mode, LoungeMode::Machine);
  Progress.magcells -= 150;  // as a purchase would
  Progress.statusLevel[2] = 2;
  Run(l, 5);
  EXPECT_FALSE(fs::exists(kResumePath));  // not while shopping

  Tap(l, {Key::Escape});
  ASSERT_EQ(l.mode, LoungeMode::Roam);
  EXPECT_EQ(ReadBytes(kResumePath), BytesWithChecks(Progress));
  EXPECT_FALSE(fs::exists(kSavePath));  // the story's own file keeps its save points
}

}  // namespace
