// CONTINUE on the title: offered with a save to resume and then under the cursor,
// resuming in the lounge; NEWGAME asking first over a save; the notice for saves that
// cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/platform.h"
#include "app/resume_record.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "lounge/progress_entry.h"
#include "scenes/scene_title.h"
#include "tests/scenes/front_end_fixture.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

SaveRecord StoredRecord() {
  SaveRecord r{};
  r.magcells = 735;
  r.missionNumber = 1;
  r.missionDone = 1;
  r.equippedSkills[0] = 4;
  r.ownedSkills[0] = r.ownedSkills[4] = 1;
  r.ownedPerks[0] = 1;
  r.statusLevel[0] = 3;
  r.statusLevel[1] = 1;
  r.statusLevel[2] = 4;
  r.statusLevel[3] = 2;
  ComputeChecks(r);
  return r;
}

std::vector<uint8_t> Bytes(const SaveRecord& r) {
  const auto a = EncodeSaveRecord(r);
  return {a.begin(), a.end()};
}

class TitleContinueTest : public FrontEndTest {
 protected:
  // A title after its fade-in, with the save files as they are now.
  Scene_Title& MenuTitle() {
    title.initialise();
    Run(title, 51);
    EXPECT_EQ(title.State(), TitleState::Menu);
    return title;
  }
  // Font_Draw calls of one draw with this text.
  std::vector<headless::Call> Drawn(const std::string& text) {
    headless::ClearCalls();
    title.draw();
    std::vector<headless::Call> found;
    for (const headless::Call& c : headless::CallsOf("Font_Draw")) {
      if (c.text == text) found.push_back(c);
    }
    return found;
  }
  static bool TitleMusicPlaying() { return Snd_IsPlaying(SoundBank::Instance().Bgm[0]) == 1; }

  Scene_Title title{&changer};
};

TEST_F(TitleContinueTest, WithoutASaveNewGameIsAsItAlwaysWas) {
  MenuTitle();
  EXPECT_FALSE(title.ContinueOffered());
  Tap(title, {Key::Enter});
  ASSERT_EQ(title.State(), TitleState::NewGame);
  EXPECT_EQ(title.NewGameRow(), 0);
  EXPECT_TRUE(Drawn("CONTINUE").empty());
  Tap(title, {Key::Up});
  EXPECT_EQ(title.NewGameRow(), 0);  // one row: nothing to move to
  Tap(title, {Key::Enter});
  EXPECT_FALSE(title.AskingNewGame());
  EXPECT_EQ(title.Action(), TitleAction::StartStory);
}

TEST_F(TitleContinueTest, ContinueStandsAboveNewGameUnderTheCursorAndResumesInTheLounge) {
  const SaveRecord stored = StoredRecord();
  WriteBytes(kResumePath, Bytes(stored));
  LoungeEntry = 3;
  MenuTitle();
  ASSERT_TRUE(title.ContinueOffered());
  Tap(title, {Key::Enter});
  ASSERT_EQ(title.State(), TitleState::NewGame);
  EXPECT_EQ(title.NewGameRow(), -1);
  const auto rows = Drawn("CONTINUE");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].args[1], 410);  // one row above NEWGAME, in the same font and colour
  EXPECT_EQ(rows[0].args[2], 0xFFFFFFu);
  ASSERT_EQ(Drawn("NEWGAME").size(), 1u);
  EXPECT_EQ(Drawn("NEWGAME")[0].args[3], rows[0].args[3]);

  // Two rows wrap both ways; three once chapter mode is open.
  Tap(title, {Key::Down});
  EXPECT_EQ(title.NewGameRow(), 0);
  Tap(title, {Key::Down});
  EXPECT_EQ(title.NewGameRow(), -1);
  Tap(title, {Key::Up});
  EXPECT_EQ(title.NewGameRow(), 0);
  Tap(title, {Key::Up});
  EXPECT_EQ(title.NewGameRow(), -1);

  Tap(title, {Key::Enter});
  EXPECT_EQ(title.State(), TitleState::FadeOut);
  EXPECT_EQ(title.Action(), TitleAction::Continue);
  EXPECT_FALSE(TitleMusicPlaying());
  Run(title, 52);
  ASSERT_EQ(title.State(), TitleState::Leave);
  ASSERT_FALSE(changer.requests.empty());
  EXPECT_EQ(changer.requests.front(), SceneId::Lounge);
  EXPECT_EQ(Bytes(Progress), Bytes(stored));
  EXPECT_EQ(Bytes(ProgressBackup), Bytes(stored));
  EXPECT_EQ(LoungeEntry, kLoungeEntryAsStored);
  EXPECT_EQ(PlayerBaseStats.maxHp, HpSpForLevel(3));
  EXPECT_EQ(PlayerBaseStats.attack, AttackForLevel(4));
  EXPECT_EQ(PlayerBaseStats.speed, SpeedForLevel(2));
}

TEST_F(TitleContinueTest, ThreeRowsWrapWithTheChapterListOpen) {
  WriteBytes(kSavePath, Bytes(StoredRecord()));
  Settings.chapterUnlocked = 1;
  MenuTitle();
  Tap(title, {Key::Enter});
  std::vector<int> rows;
  for (int i = 0; i < 4; ++i) {
    Tap(title, {Key::Down});
    rows.push_back(title.NewGameRow());
  }
  EXPECT_EQ(rows, (std::vector<int>{0, 1, -1, 0}));
  Tap(title, {Key::Up});
  Tap(title, {Key::Up});
  EXPECT_EQ(title.NewGameRow(), 1);
  Tap(title, {Key::Enter});
  EXPECT_EQ(title.State(), TitleState::ChapterList);
}

TEST_F(TitleContinueTest, NewGameOverASaveAsksOnceFirst) {
  WriteBytes(kResumePath, Bytes(StoredRecord()));
  MenuTitle();
  Tap(title, {Key::Enter});
  Tap(title, {Key::Down});
  ASSERT_EQ(title.NewGameRow(), 0);
  Tap(title, {Key::Enter});
  EXPECT_TRUE(title.AskingNewGame());
  EXPECT_TRUE(TitleMusicPlaying());
  EXPECT_EQ(Drawn("はじめから始めますか？").size(), 1u);
  Tap(title, {Key::Up});  // the question takes no cursor keys
  EXPECT_EQ(title.NewGameRow(), 0);

  // Escape goes back to the rows, on NEWGAME, not to the menu.
  Tap(title, {Key::Escape});
  EXPECT_FALSE(title.AskingNewGame());
  EXPECT_EQ(title.State(), TitleState::NewGame);
  EXPECT_EQ(title.NewGameRow(), 0);
  EXPECT_TRUE(Drawn("はじめから始めますか？").empty());

  Tap(title, {Key::Enter});
  ASSERT_TRUE(title.AskingNewGame());
  Tap(title, {Key::Enter});
  EXPECT_EQ(title.Action(), TitleAction::StartStory);
  EXPECT_EQ(title.State(), TitleState::FadeOut);
  EXPECT_FALSE(TitleMusicPlaying());
  Run(title, 52);
  ASSERT_FALSE(changer.requests.empty());
  EXPECT_EQ(changer.requests.front(), SceneId::Event);
  EXPECT_EQ(LoungeEntry, 0);
  // Nothing on disk changes until the story's own save point.
  EXPECT_EQ(ReadBytes(kResumePath), Bytes(StoredRecord()));
}

TEST_F(TitleContinueTest, UnreadableSavesGiveOneNoticeAndStayOnDisk) {
  std::vector<uint8_t> shortFile = Bytes(StoredRecord());
  shortFile.resize(100);
  std::vector<uint8_t> edited = Bytes(StoredRecord());
  edited[0] = 0xFF;  // magcells no longer match the checks
  WriteBytes(kSavePath, shortFile);
  WriteBytes(kResumePath, edited);

  testing::internal::CaptureStderr();
  MenuTitle();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(kSavePath), std::string::npos) << said;
  EXPECT_NE(said.find(kResumePath), std::string::npos) << said;
  EXPECT_FALSE(title.ContinueOffered());
  EXPECT_TRUE(title.SaveNoticeShown());
  EXPECT_EQ(Drawn("セーブデータを読み込めませんでした").size(), 1u);
  // The folder (here the bare name: no save root is set) on the line below its label.
  const std::vector<headless::Call> label = Drawn("保存先：");
  const std::vector<headless::Call> folder = Drawn("Save");
  ASSERT_EQ(label.size(), 1u);
  ASSERT_EQ(folder.size(), 1u);
  EXPECT_EQ(folder[0].args[0], label[0].args[0]);
  EXPECT_GT(folder[0].args[1], label[0].args[1]);

  // It holds the menu until Enter, like the chapter notice.
  Tap(title, {Key::Down});
  EXPECT_EQ(title.Cursor(), 0);
  Tap(title, {Key::Enter});
  EXPECT_FALSE(title.SaveNoticeShown());
  EXPECT_EQ(title.State(), TitleState::Menu);
  EXPECT_TRUE(Drawn("セーブデータを読み込めませんでした").empty());

  // No CONTINUE, and NEWGAME starts at once.
  Tap(title, {Key::Enter});
  EXPECT_TRUE(Drawn("CONTINUE").empty());
  Tap(title, {Key::Enter});
  EXPECT_EQ(title.Action(), TitleAction::StartStory);
  EXPECT_EQ(ReadBytes(kSavePath), shortFile);
  EXPECT_EQ(ReadBytes(kResumePath), edited);
}

}  // namespace
