// A chapter run from end to end: chosen on the title's chapter list, through the empty
// lounge whose gate leads to the battle, and out of the battle back to the title,
// with the progress file left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/keys.h"
#include "app/save.h"
#include "app/settings.h"
#include "battle/scene_battle.h"
#include "lounge/scene_lounge.h"
#include "scenes/scene_title.h"
#include "tests/lounge/lounge_fixture.h"
#include "tests/support/files.h"
#include "world/area_mgr.h"

namespace {

class ChapterRunTest : public LoungeSceneTest {
 protected:
  // From a fresh title to the frame that asks for the next scene.
  void ChooseChapter(int battle) {
    Scene_Title title(&changer);
    title.initialise();
    Run(title, 51);
    // The stand-in progress file below is no record the game can read: its notice first.
    if (title.SaveNoticeShown()) Tap(title, {Key::Enter});
    Tap(title, {Key::Enter});
    Tap(title, {Key::Down});
    Tap(title, {Key::Enter});
    for (int i = 1; i < battle; ++i) Tap(title, {Key::Down});
    Tap(title, {Key::Enter});
    for (int i = 0; i < 60 && changer.requests.empty(); ++i) Run(title, 1);
    title.finalise();
  }
};

TEST_F(ChapterRunTest, ABattleChosenOnTheTitleIsPlayedAndLeadsBackWithoutSaving) {
  const std::vector<uint8_t> saved(124, 0x5A);
  for (const int battle : {1, 7, 20}) {
    SCOPED_TRACE(battle);
    WriteBytes(kSavePath, saved);
    Settings.chapterUnlocked = 1;
    Progress.magcells = 4321;
    Progress.missionNumber = 3;
    changer.requests.clear();
    ChooseChapter(battle);
    ASSERT_EQ(changer.requests, std::vector<SceneId>{SceneId::Lounge});

    // The lounge keeps the chosen battle, stays empty, and its gate leads there; from
    // the seventh battle on it is the laboratory, as in the story.
    changer.requests.clear();
    lounge = std::make_unique<Scene_Lounge>(&changer);
    lounge->initialise();
    EXPECT_EQ(Progress.missionNumber, battle);
    EXPECT_EQ(Progress.magcells, 300);
    EXPECT_EQ(lounge->nextScene, SceneId::Battle);
    EXPECT_TRUE(lounge->characters.empty());
    EXPECT_EQ(CurrentAreaId, battle <= 6 ? 0 : 2);
    Run(*lounge, 60);
    lounge->finalise();
    lounge.reset();

    // Left through the pause menu's EXIT, the battle goes to the title.
    Scene_Battle fight(&changer);
    fight.initialise();
    EXPECT_EQ(fight.BattleNo(), battle);
    Run(fight, 51);
    ASSERT_EQ(fight.State(), BattleState::Running);  // no help screen in a chapter run
    Tap(fight, {Key::Escape});
    Tap(fight, {Key::Up});
    Tap(fight, {Key::Enter});
    for (int i = 0; i < 120 && changer.requests.empty(); ++i) Run(fight, 1);
    fight.finalise();
    EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Title});
    EXPECT_EQ(ReadBytes(kSavePath), saved);

    Scene_Title back(&changer);
    back.initialise();
    EXPECT_FALSE(ChapterRun);
    back.finalise();
  }
}

}  // namespace
