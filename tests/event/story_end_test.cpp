// The end of the last event unlocks chapter mode in the settings file, before the
// title is even asked for, and only the first time the story is finished.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/save.h"
#include "app/settings.h"
#include "event/scene_event.h"
#include "tests/event/event_fixture.h"
#include "tests/support/files.h"

namespace {

class StoryEndTest : public EventTest {
 protected:
  // Plays the last event to its end; the settings file as it stood in the frame the
  // title was asked for.
  std::vector<uint8_t> PlayLastEvent() {
    changer.requests.clear();
    auto scene = Start(6);
    EXPECT_GT(RunToEndWithEnter(*scene, 20000), 0);
    const std::vector<uint8_t> atEnd = ReadBytes(kSettingsPath);
    EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Title});
    // The scene runs on until the switch: nothing more may be written.
    WriteBytes(kSettingsPath, {0x14, 0, 0, 0, 1, 1, 0, 0});
    Run(*scene, 3);
    EXPECT_EQ(ReadBytes(kSettingsPath), (std::vector<uint8_t>{0x14, 0, 0, 0, 1, 1, 0, 0}));
    scene->finalise();
    return atEnd;
  }
};

TEST_F(StoryEndTest, FinishingTheStoryUnlocksChapterModeOnDiskAtOnce) {
  Settings.bgmVolume = 70;
  Settings.windowed = 1;
  Settings.reserved6 = 9;
  WriteSettings();
  EXPECT_EQ(PlayLastEvent(), (std::vector<uint8_t>{70, 0, 0, 0, 1, 1, 9, 0}));
  EXPECT_EQ(Settings.chapterUnlocked, 1);
  EXPECT_TRUE(ChapterNoticePending);
  EXPECT_EQ(std::filesystem::file_size(kSavePath), 124u);  // the progress is saved as before
}

TEST_F(StoryEndTest, FinishingItAgainWritesNothingAndRaisesNoNotice) {
  Settings.chapterUnlocked = 1;
  EXPECT_TRUE(PlayLastEvent().empty());  // no file was written
  EXPECT_FALSE(ChapterNoticePending);
}

// A disk that refuses the write costs the player nothing in this run: the chapter row
// is there at the next title, and the failure is said on the terminal once.
TEST_F(StoryEndTest, AFailedWriteIsSaidAndTheUnlockStillHolds) {
  WriteSettings();
  const std::vector<uint8_t> before = ReadBytes(kSettingsPath);
  std::filesystem::create_directory(std::string(kSettingsPath) + ".new");
  testing::internal::CaptureStderr();
  EXPECT_EQ(PlayLastEvent(), before);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("system.dat"), std::string::npos) << said;
  EXPECT_EQ(Settings.chapterUnlocked, 1);
  EXPECT_TRUE(ChapterNoticePending);
}

}  // namespace
