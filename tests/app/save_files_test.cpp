#include "app/save_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "app/save.h"
#include "app/settings.h"
#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"

namespace {

using SaveFilesTest = HeadlessTest;

struct SaveFile {
  const char* name;
  const char* path;
  size_t size;
  std::function<void(int)> write;  // writes a file whose first byte is the argument
};

std::vector<SaveFile> BothFiles() {
  return {
      {"settings", kSettingsPath, 8,
       [](int v) {
         Settings.bgmVolume = v;
         WriteSettings();
       }},
      {"progress", kSavePath, 124,
       [](int v) {
         Progress.magcells = v;
         SaveProgress();
       }},
  };
}

// A process killed in the middle of writing must leave either the old file or the new
// one, never a short or empty one: a child rewrites the file as fast as it can and is
// killed at a different moment each round.
TEST_F(SaveFilesTest, AKillDuringAWriteLeavesAWholeFile) {
  for (const SaveFile& file : BothFiles()) {
    SCOPED_TRACE(file.name);
    ResetProgress();
    file.write(1);
    for (int round = 0; round < 25; ++round) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (int v = 0;; v = (v + 1) % 100) file.write(v);
      }
      usleep(static_cast<useconds_t>(2000 + round * 397));
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      const auto bytes = ReadBytes(file.path);
      ASSERT_EQ(bytes.size(), file.size) << "round " << round;
      EXPECT_LT(bytes[0], 100);
    }
  }
}

TEST_F(SaveFilesTest, AWriteThatCannotHappenIsSaidOnceAndKeepsTheOldFile) {
  for (const SaveFile& file : BothFiles()) {
    SCOPED_TRACE(file.name);
    ResetProgress();
    file.write(42);
    const auto before = ReadBytes(file.path);
    // The new file cannot be created in place of a folder.
    std::filesystem::create_directory(std::string(file.path) + ".new");
    testing::internal::CaptureStderr();
    file.write(7);
    file.write(8);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadBytes(file.path), before);
    EXPECT_NE(said.find(file.path), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said more than once: " << said;
    std::filesystem::remove(std::string(file.path) + ".new");
  }
}

TEST_F(SaveFilesTest, TheSaveRootHoldsBothFilesAndNothingIsWrittenElsewhere) {
  std::filesystem::create_directories("player/Save");
  SetSaveRoot((std::filesystem::current_path() / "player").string());
  LoadSettings();
  ResetProgress();
  SaveProgress();
  SetSaveRoot("");
  EXPECT_EQ(ReadBytes("player/Save/system.dat"), (std::vector<uint8_t>{0x32, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ReadBytes("player/Save/savedata.dat").size(), 124u);
  EXPECT_TRUE(std::filesystem::is_empty("Save"));
}

TEST_F(SaveFilesTest, SaveFilePathJoinsTheRootWithOrWithoutATrailingSlash) {
  SetSaveRoot("/home/a/.local/share/tiva");
  EXPECT_EQ(SaveFilePath(kSettingsPath), "/home/a/.local/share/tiva/Save/system.dat");
  SetSaveRoot("/home/a/.local/share/tiva/");
  EXPECT_EQ(SaveFilePath(kSettingsPath), "/home/a/.local/share/tiva/Save/system.dat");
  SetSaveRoot("");
  EXPECT_EQ(SaveFilePath(kSettingsPath), "Save/system.dat");
}

}  // namespace
