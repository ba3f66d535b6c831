#include "app/save_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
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

// What `act` says on standard error when run in a child process (which keeps whatever
// limits it sets on itself).
std::string SaidByChild(const std::function<void()>& act) {
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 2);
    close(out[0]);
    act();
    _exit(0);
  }
  close(out[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  waitpid(child, nullptr, 0);
  return said;
}

// No file may grow past a few bytes, as on a full disk.
void FillTheDisk() {
  signal(SIGXFSZ, SIG_IGN);
  rlimit tiny{};
  getrlimit(RLIMIT_FSIZE, &tiny);
  tiny.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &tiny);
}

TEST_F(SaveFilesTest, AWriteThatCannotHappenIsSaidOnceAndKeepsTheOldFile) {
  for (const SaveFile& file : BothFiles()) {
    for (const bool diskFull : {false, true}) {
      SCOPED_TRACE(std::string(file.name) + (diskFull ? ", disk full" : ", a folder in the way"));
      ResetProgress();
      file.write(42);
      const auto before = ReadBytes(file.path);
      // The new file cannot take the place of a folder.
      const std::string inTheWay = std::string(file.path) + ".new";
      if (!diskFull) std::filesystem::create_directory(inTheWay);
      const std::string said = SaidByChild([&] {
        if (diskFull) FillTheDisk();
        file.write(7);
        file.write(8);
      });
      EXPECT_EQ(ReadBytes(file.path), before);
      EXPECT_NE(said.find(file.path), std::string::npos) << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << "said more than once: " << said;
      std::filesystem::remove(inTheWay);
      // Nothing half-written is left beside the file.
      const std::string name = std::filesystem::path(file.path).filename().string();
      for (const auto& entry : std::filesystem::directory_iterator("Save")) {
        const std::string other = entry.path().filename().string();
        EXPECT_TRUE(other == name || other.rfind(name, 0) != 0) << "left behind: " << other;
      }
    }
  }
}

// Whoever can put a link into the Save folder must not be able to make the game write
// through it: a link where the new file is made leaves the file it points to alone,
// and the save still lands.
TEST_F(SaveFilesTest, ALinkWhereTheNewFileIsMadeLeadsNowhere) {
  for (const SaveFile& file : BothFiles()) {
    SCOPED_TRACE(file.name);
    ResetProgress();
    const auto precious = std::filesystem::absolute("precious.txt");
    WriteBytes(precious, {'m', 'i', 'n', 'e'});
    const std::string link = std::string(file.path) + ".new";
    std::filesystem::create_symlink(precious, link);
    file.write(9);
    EXPECT_EQ(ReadBytes(precious), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    EXPECT_FALSE(std::filesystem::is_symlink(file.path));
    const auto bytes = ReadBytes(file.path);
    ASSERT_EQ(bytes.size(), file.size);
    EXPECT_EQ(bytes[0], 9);
    std::filesystem::remove(link);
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
