// The lounge scene: how each entry places the player and saves, the spots, talks, prompts,
// the help, the rest, the options round trip and the machine's tab choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/keys.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/text.h"
#include "app/sound_bank.h"
#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "event/dialogue_box.h"
#include "tests/lounge/lounge_fixture.h"
#include "tests/support/files.h"
#include "world/area_mgr.h"

namespace {

// Spots of the deck: the middle of the gate's, a rest-room door, the machine's.
constexpr float kGateX = 1970, kGateY = 685;
constexpr float kRestX = 1370, kRestY = 1288;
constexpr float kMachineX = 860, kMachineY = 767;

// One way into the lounge and what it must leave behind: the player's spot and facing, whether the
// save file was written, whether ProgressBackup was filled, and the area id. The area id also
// picks the layout: 0 means the deck and any other id the laboratory.
struct EntryCase {
  const char* name;
  int entry;
  int mission;
  bool chapterRun;
  int x, y, direction;
  bool saved;     // the record reached the file
  bool backedUp;  // ProgressBackup took a copy
  int area;
};

// Entry 4 expects 777, 1111, the LoungeReturnX and LoungeReturnY the test sets, so it comes back
// to the stored spot. Entry 0 is given mission 9 yet must end at mission 1 with 300 magcells. Only
// missions 6 and 15 on return, and resting outside a chapter run, write the file.
const EntryCase kEntries[] = {
    {"new game", 0, 9, false, 254, 1552, 3, false, true, 0},  // the new game starts at mission 1
    {"back from mission 3", 1, 3, false, 1970, 710, 1, false, false, 0},
    {"back from mission 6", 1, 6, false, 1970, 710, 1, true, true, 0},
    {"back from mission 8", 1, 8, false, 420, 560, 3, false, false, 2},
    {"back from mission 15", 1, 15, false, 420, 560, 3, true, true, 2},
    {"after losing mission 4", 2, 4, false, 254, 1552, 3, false, false, 0},
    {"after losing mission 9", 2, 9, false, 420, 560, 3, false, false, 2},
    {"after resting, mission 4", 3, 4, false, 254, 1552, 3, true, true, 0},
    {"after resting, mission 7", 3, 7, false, 420, 560, 3, true, true, 2},
    {"after resting in a chapter run", 3, 4, true, 254, 1552, 3, false, true, 0},
    {"back from the options", 4, 5, false, 777, 1111, 1, false, false, 0},
};

TEST_F(LoungeSceneTest, EachEntryPlacesThePlayerAndSavesAtItsFixedPoints) {
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(kSavePath);
    ChapterRun = c.chapterRun;
    // Set before every case, so entry 4 has a spot to return to; every other entry must place the
    // player at its own fixed point instead.
    LoungeReturnX = 777;
    LoungeReturnY = 1111;
    Progress.magcells = 1234;
    Progress.missionNumber = c.mission;
    Progress.missionDone = 0;
    Progress.eventNumber = 0;
    // Cleared so that ProgressBackup.magcells reads 1234 (or 300 after a new game) only when the
    // entry copied Progress into it, and 0 otherwise.
    ProgressBackup = SaveRecord{};
    // What the file must hold: the record as it stood when the lounge opened (the crew
    // script may pick a next event afterwards).
    SaveRecord before = Progress;
    // The checks go on the copy, so its bytes match what the save code writes; encoding before
    // Enter keeps the expected bytes fixed even if Progress changes later.
    ComputeChecks(before);
    const auto bytes = EncodeSaveRecord(before);
    Scene_Lounge& l = Enter(c.mission, 0, c.entry);
    EXPECT_EQ(l.player.posX, c.x);
    EXPECT_EQ(l.player.posY, c.y);
    EXPECT_EQ(l.player.direction, c.direction);
    EXPECT_EQ(l.player.mode, PlayerMode::Lounge);
    EXPECT_EQ(CurrentAreaId, c.area);
    EXPECT_EQ(l.props.layout, c.area == 0 ? LoungeLayout::Deck : LoungeLayout::Laboratory);
    // The camera follows the player through a pointer to its x field, so this compares addresses,
    // not positions.
    EXPECT_EQ(CameraTargetX, &l.player.posX);
    if (c.saved) {
      EXPECT_EQ(ReadBytes(kSavePath), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    } else {
      EXPECT_FALSE(std::filesystem::exists(kSavePath));
    }
    EXPECT_EQ(ProgressBackup.magcells, c.backedUp ? Progress.magcells : 0);
    // A new game resets the record whatever mission was set before it.
    if (c.entry == 0) {
      EXPECT_EQ(Progress.missionNumber, 1);
      EXPECT_EQ(Progress.magcells, 300);
    }
    // Reset here so a chapter-run case does not leak into the next case or test.
    ChapterRun = false;
  }
}

TEST_F(LoungeSceneTest, InitialiseStartsTheMusicAndTheStatusDisplayOnThePlayer) {
  Scene_Lounge& l = Enter(2, 0, 1);
  // Bgm[1] must be both playing and looping once the lounge is up.
  const int bgm = SoundBank::Instance().Bgm[1];
  EXPECT_EQ(Snd_IsPlaying(bgm), 1);
  EXPECT_TRUE(headless::SoundLooping(bgm));
  EXPECT_EQ(BattleHud::Instance().player, &l.player);
  // The lounge opens fully black in FadeIn. It is still fading after 50 frames and turns to Roam
  // on the 51st.
  EXPECT_EQ(l.mode, LoungeMode::FadeIn);
  EXPECT_EQ(l.fadeAlpha, 255);
  // At mission 2 the machine offers 5 perks and 5 skills, the same as the table in the next test
  // gives for missions 1 to 3.
  EXPECT_EQ(std::make_pair(l.perksOffered, l.skillsOffered), std::make_pair(5, 5));
  Run(l, 50);
  EXPECT_EQ(l.mode, LoungeMode::FadeIn);
  Run(l, 1);
  EXPECT_EQ(l.mode, LoungeMode::Roam);
}

// The offer steps up at missions 4, 8, 11, 14 and 17 and holds in between. Mission 10, for
// example, is in the step from 8, so it offers 12 perks and 11 skills. Mission 0 gets the largest
// offer, the same as 17 and 20.
TEST_F(LoungeSceneTest, MachineOfferGrowsWithTheMission) {
  const struct {
    int mission, perks, skills;
  } cases[] = {{1, 5, 5},   {3, 5, 5},   {4, 9, 8},   {7, 9, 8},   {8, 12, 11}, {10, 12, 11}, {11, 15, 14},
               {13, 15, 14}, {14, 18, 16}, {16, 18, 16}, {17, 28, 21}, {20, 28, 21}, {0, 28, 21}};
  for (const auto& c : cases) {
    const MachineOffer offer = MachineOfferFor(c.mission);
    EXPECT_EQ(offer.perks, c.perks) << c.mission;
    EXPECT_EQ(offer.skills, c.skills) << c.mission;
  }
}

TEST_F(LoungeSceneTest, EnterAtASpotBesideSomeoneStartsTheirTalk) {
  Scene_Lounge& l = Enter(1, 0, 1);
  FinishFadeIn();
  StandAt(kGateX, kGateY);
  ASSERT_EQ(l.props.FindSpot(kGateX, kGateY), LoungeSpot::Gate);
  // With the second character brought up to the gate, its talk wins over the spot's own question.
  l.characters[1]->x = 1990;  // the commander steps up to the gate
  l.characters[1]->y = 700;
  headless::ClearCalls();
  Tap(l, {Key::Enter});
  EXPECT_EQ(l.mode, LoungeMode::Talk);
  EXPECT_EQ(l.talkId, 1);
  // seRestWake plays when the question opens: 0 times for the talk, once for the prompt below.
  EXPECT_EQ(EffectPlays(l.seRestWake), 0);

  // With nobody beside it the same spot asks the question.
  Scene_Lounge& again = Enter(1, 0, 1);
  FinishFadeIn();
  StandAt(kGateX, kGateY);
  Tap(again, {Key::Enter});
  EXPECT_EQ(again.mode, LoungeMode::Prompt);
  EXPECT_EQ(again.promptKind, PromptKind::GoOrRest);
  EXPECT_EQ(EffectPlays(again.seRestWake), 1);
}

// Two characters are in range; the one earlier in the list wins, not the nearest. The one at index
// 1 stands 40 px away and the one at index 2 about 1.4 px away, yet talk 5 is chosen.
TEST_F(LoungeSceneTest, OfTwoInRangeTheOneCreatedFirstTalks) {
  Scene_Lounge& l = Enter(2, 0, 1);
  FinishFadeIn();
  StandAt(1000, 1000);
  // The third (talk 6) stands closer, but the second (talk 5) was created first.
  l.characters[1]->x = 1040;
  l.characters[1]->y = 1000;
  l.characters[2]->x = 1001;
  l.characters[2]->y = 1001;
  Tap(l, {Key::Enter});
  EXPECT_EQ(l.talkId, 5);
}

TEST_F(LoungeSceneTest, ATalkShowsEachPageAndReturnsToRoam) {
  // At mission 12 the first character holds talk 29; standing 10 px below it puts the player in
  // range.
  Scene_Lounge& l = Enter(12, 0, 1);  // zozu's two-page talk
  FinishFadeIn();
  StandAt(static_cast<float>(l.characters[0]->x), static_cast<float>(l.characters[0]->y) + 10);
  Tap(l, {Key::Enter});
  ASSERT_EQ(l.mode, LoungeMode::Talk);
  ASSERT_EQ(l.talkId, 29);
  headless::ClearCalls();
  Run(l, 80);
  // After 80 frames the talk has both pages loaded, shows the first speaker and has drawn text.
  EXPECT_EQ(l.talkLines, 2);
  EXPECT_EQ(DialogueBox::Instance().speaker, "zozu");
  EXPECT_FALSE(headless::CallsOf("Font_Draw").empty());
  Tap(l, {Key::Enter});  // turns the finished first page
  Run(l, 80);
  // talkLine counts from 0, so 1 is the second page, which has a different speaker.
  EXPECT_EQ(l.talkLine, 1);
  EXPECT_EQ(DialogueBox::Instance().speaker, "ティヴァ");
  Tap(l, {Key::Enter});
  // Enter on the last page ends the talk and clears its page count.
  EXPECT_EQ(l.mode, LoungeMode::Roam);
  EXPECT_EQ(l.talkLines, 0);
}

TEST_F(LoungeSceneTest, FirstVisitHelpOncePerNewGameAndNeverInAChapterRun) {
  Scene_Lounge& l = Enter(1, 0, 0);
  // Entry 0 sets the help as pending. The first Roam frame clears the flag and starts Opening, and
  // Help takes over on the 43rd frame after the fade, with its sound.
  ASSERT_EQ(Progress.loungeHelpPending, 1);
  FinishFadeIn();
  Run(l, 1);
  EXPECT_EQ(l.mode, LoungeMode::Opening);
  EXPECT_EQ(Progress.loungeHelpPending, 0);
  Run(l, 41);
  EXPECT_EQ(l.mode, LoungeMode::Opening);
  Run(l, 1);
  EXPECT_EQ(l.mode, LoungeMode::Help);
  EXPECT_EQ(EffectPlays(l.seHelpWake), 1);
  headless::ClearCalls();
  Run(l, 1);
  // The help's title text is drawn once on the frame after it opens.
  EXPECT_EQ(TextDraws("基本操作").size(), 1u);
  // Enter and Space together still close it.
  Run(l, 1, {Key::Enter, Key::Space});
  EXPECT_EQ(l.mode, LoungeMode::Roam);

  // Resting brings the lounge back without the help.
  Scene_Lounge& rested = Enter(2, 0, 3);
  FinishFadeIn();
  Run(rested, 5);
  EXPECT_EQ(rested.mode, LoungeMode::Roam);

  // In a chapter run the help never opens, and the pending flag stays at 1 instead of being used
  // up.
  ChapterRun = true;
  Progress.loungeHelpPending = 1;
  Scene_Lounge& chapter = Enter(1, 0, 3);
  FinishFadeIn();
  Run(chapter, 5);
  EXPECT_EQ(chapter.mode, LoungeMode::Roam);
  EXPECT_EQ(Progress.loungeHelpPending, 1);
}

TEST_F(LoungeSceneTest, TheFrameThatOpensTheHelpStillRunsTheWholeRoam) {
  Scene_Lounge& l = Enter(1, 0, 0);
  FinishFadeIn();
  const AreaMgr& area = AreaMgr::Instance();
  const int counted = area.frameCount;
  ASSERT_EQ(l.player.direction, 3);
  // W is held on the very frame that moves Roam to Opening; the checks below show that this frame
  // still advanced the area and turned the player from facing 3 to 0.
  Run(l, 1, {Key::W});
  ASSERT_EQ(l.mode, LoungeMode::Opening);
  EXPECT_EQ(area.frameCount, counted + 1) << "the area's animations keep their pace";
  EXPECT_EQ(l.player.direction, 0) << "the player read its keys";
}

TEST_F(LoungeSceneTest, TheMachineBarsSlideInAlongTheirCurve) {
  Scene_Lounge& l = Enter(2, 0, 1);
  FinishFadeIn();
  StandAt(kMachineX, kMachineY);
  Tap(l, {Key::Enter});
  struct Case {
    int t;
    int left, right;
  };
  // 15 + 50 sin(t pi / 40) on the left, cut to a pixel only at the end; its mirror on the right.
  const Case cases[] = {{0, 15, 1265}, {1, 18, 1261}, {10, 50, 1229}, {19, 64, 1215}, {20, 65, 1215}};
  // Only frames whose openTimer matches the next case are checked, and the loop stops when Opening
  // ends, so every listed t must come up before then.
  std::size_t next = 0;
  while (l.mode == LoungeMode::Opening && next < std::size(cases)) {
    headless::ClearCalls();
    Run(l, 1);
    if (l.openTimer != cases[next].t) continue;
    std::vector<double> xs;
    for (const headless::Call& c : headless::CallsOf("Gfx_DrawRotated")) {
      // args[0] is the draw's x and args[4] its image; only the two bar draws are kept, left
      // first. The right bar is 1280 minus the unrounded left: at t 1 the left is 18.92, drawn at
      // 18, and the right is 1261.08, drawn at 1261.
      if (c.args[4] == l.machineBarImage) xs.push_back(c.args[0]);
    }
    EXPECT_EQ(xs, (std::vector<double>{double(cases[next].left), double(cases[next].right)})) << "t " << cases[next].t;
    ++next;
  }
  // All five sample times must have been seen before Opening ended.
  EXPECT_EQ(next, std::size(cases));
}

TEST_F(LoungeSceneTest, RestingShowsTheBlackRestScreenThenTheLoungeAgain) {
  // Mission 3 with done 1 makes the lounge its own next scene, so resting here comes back to the
  // lounge.
  Scene_Lounge& l = Enter(3, 1, 1);
  ASSERT_EQ(l.nextScene, SceneId::Lounge);
  FinishFadeIn();
  StandAt(kRestX, kRestY);
  Tap(l, {Key::Enter});
  ASSERT_EQ(l.promptKind, PromptKind::GoOrRest);
  Tap(l, {Key::Enter});
  EXPECT_EQ(l.leaveTo, LoungeExit::ToRest);
  while (l.mode != LoungeMode::Leave) Run(l, 1);
  EXPECT_EQ(Progress.missionNumber, 3);
  headless::ClearCalls();
  // The black rest screen runs 100 frames before it asks for the lounge. Only then does the
  // mission move from 3 to 4, done drop to 0 and the entry become 3.
  EXPECT_EQ(FramesUntilRequest(200), 100);
  EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Lounge});
  EXPECT_EQ(Progress.missionNumber, 4);
  EXPECT_EQ(Progress.missionDone, 0);
  EXPECT_EQ(LoungeEntry, 3);
  // Resting also refills the player's hp.
  EXPECT_EQ(l.player.hp, l.player.maxHp);
  // The rest screen is black: the last thing drawn is the opaque sheet, no question on it.
  EXPECT_TRUE(TextDraws("休みますか？").empty());
  const auto& calls = headless::Calls();
  int last = static_cast<int>(calls.size()) - 1;
  while (last >= 0 && calls[last].op != "Gfx_Draw") --last;
  ASSERT_GE(last, 1);
  EXPECT_EQ(calls[last].args[2], l.blackImage);
  int blend = last - 1;
  while (blend >= 0 && calls[blend].op != "Gfx_SetBlend") --blend;
  EXPECT_EQ(calls[blend].args, (std::vector<double>{1, 255}));
}

// Each case says where the player stands, then answers Yes. Mission 2's gate goes straight to
// battle. Mission 6's gate and mission 4's rest room (with done 1) go through events 5 and 12. At
// mission 20 the lounge has no characters, and its door at 995, 337 rests back into the lounge.
TEST_F(LoungeSceneTest, WhereTheGateAndTheRestRoomLead) {
  const struct {
    int mission, done;
    float x, y;
    LoungeExit leave;
    SceneId scene;
    int event;
  } cases[] = {
      {2, 0, kGateX, kGateY, LoungeExit::ToMission, SceneId::Battle, 0},
      {6, 0, kGateX, kGateY, LoungeExit::ToMission, SceneId::Event, 5},
      {4, 1, kRestX, kRestY, LoungeExit::ToRest, SceneId::Event, 12},
      {20, 1, 995, 337, LoungeExit::ToRest, SceneId::Lounge, 0},  // the laboratory's door
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.mission));
    // Cleared so each case's event number comes only from its own choice.
    Progress.eventNumber = 0;
    Scene_Lounge& l = Enter(c.mission, c.done, 1);
    FinishFadeIn();
    if (c.mission == 20) {
      EXPECT_TRUE(l.characters.empty());
    }
    StandAt(c.x, c.y);
    Tap(l, {Key::Enter});
    ASSERT_EQ(l.mode, LoungeMode::Prompt);
    Tap(l, {Key::Enter});
    EXPECT_EQ(l.leaveTo, c.leave);
    ASSERT_GT(FramesUntilRequest(200), 0);
    EXPECT_EQ(changer.requests.back(), c.scene);
    EXPECT_EQ(Progress.eventNumber, c.event);
  }
}

// Right moves the cursor to No. Choosing No and pressing Escape on the question both go back to
// Roam with the cursor at 0, and each plays seRestEnd once, twice in all.
TEST_F(LoungeSceneTest, NoOnTheQuestionOrEscapeGoesBackToRoam) {
  Scene_Lounge& l = Enter(2, 0, 1);
  FinishFadeIn();
  StandAt(kGateX, kGateY);
  Tap(l, {Key::Enter});
  Tap(l, {Key::Right});
  EXPECT_EQ(l.cursor, 1);
  Tap(l, {Key::Enter});
  EXPECT_EQ(l.mode, LoungeMode::Roam);
  EXPECT_EQ(l.cursor, 0);
  Tap(l, {Key::Enter});
  Tap(l, {Key::Escape});
  EXPECT_EQ(l.mode, LoungeMode::Roam);
  EXPECT_EQ(EffectPlays(l.seRestEnd), 2);
}

TEST_F(LoungeSceneTest, ToTheOptionsAndBackKeepsTheMusicAndTheSpot) {
  Scene_Lounge& l = Enter(2, 0, 1);
  const int bgm = SoundBank::Instance().Bgm[1];
  FinishFadeIn();
  // The spot is stored cut to whole pixels: 1500.7 and 900.2 come back as 1500 and 900.
  StandAt(1500.7f, 900.2f);
  // Facing 3 is set before leaving, yet entry 4 comes back facing 1, so the facing is not kept.
  l.player.direction = 3;
  Tap(l, {Key::Escape});
  ASSERT_EQ(l.promptKind, PromptKind::Pause);
  // Down moves the pause cursor to CONFIG.
  Tap(l, {Key::Down});
  Tap(l, {Key::Enter});
  headless::ClearCalls();
  ASSERT_GT(FramesUntilRequest(100), 0);
  EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Config});
  EXPECT_EQ(ConfigReturn, 1);
  EXPECT_EQ(std::make_pair(LoungeReturnX, LoungeReturnY), std::make_pair(1500, 900));
  EXPECT_EQ(Snd_IsPlaying(bgm), 1);
  EXPECT_TRUE(headless::CallsOf("Snd_SetVolume").empty());  // no fade

  headless::ClearCalls();
  Scene_Lounge& back = Enter(2, 0, 4);
  EXPECT_EQ(back.player.posX, 1500);
  EXPECT_EQ(back.player.posY, 900);
  EXPECT_EQ(back.player.direction, 1);
  // Coming back through entry 4 does not play the track again; it was never stopped.
  EXPECT_EQ(CountCalls("Snd_Play", bgm), 0);
}

TEST_F(LoungeSceneTest, PauseMenuContinuesOrReturnsToTheTitle) {
  Scene_Lounge& l = Enter(2, 0, 1);
  FinishFadeIn();
  Tap(l, {Key::Escape});
  headless::ClearCalls();
  Run(l, 1);
  for (const char* item : {"CONTINUE", "CONFIG", "EXIT"}) EXPECT_EQ(TextDraws(item).size(), 1u) << item;
  EXPECT_EQ(TextDraws("CONTINUE")[0].args[0], 147);
  EXPECT_EQ(TextDraws("EXIT")[0].args[0], 127);
  Tap(l, {Key::Up});  // wraps to EXIT
  EXPECT_EQ(l.cursor, 2);
  // Escape closes the pause menu and puts the cursor back at 0.
  Tap(l, {Key::Escape});
  EXPECT_EQ(l.mode, LoungeMode::Roam);
  EXPECT_EQ(l.cursor, 0);
  Tap(l, {Key::Escape});
  Tap(l, {Key::Enter});  // CONTINUE
  EXPECT_EQ(l.mode, LoungeMode::Roam);
  Tap(l, {Key::Escape});
  // Up wraps to EXIT again, and Enter on it asks for the title.
  Tap(l, {Key::Up});
  Tap(l, {Key::Enter});
  ASSERT_GT(FramesUntilRequest(100), 0);
  EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Title});
  EXPECT_EQ(Snd_IsPlaying(SoundBank::Instance().Bgm[1]), 0);  // faded out on the way
}

TEST_F(LoungeSceneTest, PromptsKeepTheirFontsAfterAWindowModeSwitch) {
  Sys_Init();
  const struct {
    int mission, done;
    float x, y;
    const char* question;
    int size;
  } cases[] = {
      {2, 0, kGateX, kGateY, "回収地に向かいますか？", 25},
      {6, 1, kRestX, kRestY, "嫌な予感がする……", 25},
      {3, 1, kRestX, kRestY, "休みますか？", 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    Scene_Lounge& l = Enter(c.mission, c.done, 1);
    FinishFadeIn();
    StandAt(c.x, c.y);
    Tap(l, {Key::Enter});
    ASSERT_EQ(l.mode, LoungeMode::Prompt);
    // Switching to full screen while a prompt is open, then calling reload(), must rebuild the
    // fonts. The question must be drawn with a live font from the reload: size 25 for the gate
    // question and the foreboding line, 30 for the rest question.
    Sys_SetWindowed(0);
    headless::ClearCalls();
    l.reload();
    const std::map<int, int> sizes = FontSizes();  // the fonts the reload made
    headless::ClearCalls();
    Run(l, 1);
    const auto drawn = TextDraws(c.question);
    ASSERT_EQ(drawn.size(), 1u);
    const int font = static_cast<int>(drawn[0].args[3]);
    EXPECT_TRUE(headless::IsLive(font));
    ASSERT_EQ(sizes.count(font), 1u);
    EXPECT_EQ(sizes.at(font), c.size);
    // Every image drawn after the reload must be live too; Gfx_Draw holds it in args[2] and
    // Gfx_DrawRotated in args[4].
    for (const headless::Call& d : headless::CallsOf("Gfx_Draw")) {
      EXPECT_TRUE(headless::IsLive(static_cast<int>(d.args[2]))) << d.text;
    }
    for (const headless::Call& d : headless::CallsOf("Gfx_DrawRotated")) {
      EXPECT_TRUE(headless::IsLive(static_cast<int>(d.args[4]))) << d.text;
    }
  }
}

TEST_F(LoungeSceneTest, MachineOpensItsFrameAndTheTabCursorRepeats) {
  Scene_Lounge& l = Enter(2, 0, 1);
  FinishFadeIn();
  StandAt(kMachineX, kMachineY);
  Tap(l, {Key::Enter});
  ASSERT_EQ(l.mode, LoungeMode::Opening);
  EXPECT_TRUE(l.props.machineActive);
  EXPECT_EQ(EffectPlays(l.seStatusUp), 1);
  // 45 frames of the machine waking in the world, then 61 of the menu opening.
  while (l.mode == LoungeMode::Opening) Run(l, 1);
  EXPECT_EQ(l.mode, LoungeMode::Machine);
  EXPECT_EQ(EffectPlays(l.seMachineWake), 1);

  // Held Up: a move on the press, then on counters 30, 35, 40, 45.
  std::vector<int> movedAt;
  int tab = l.machineTab;
  // Up held for 45 frames moves on frame 1, then every 5 frames from 30. Each Up moves the tab by
  // 2 modulo 3, which is one step back, so five moves from 0 end at 1.
  for (int frame = 1; frame <= 45; ++frame) {
    Run(l, 1, {Key::Up});
    if (l.machineTab != tab) movedAt.push_back(frame);
    tab = l.machineTab;
  }
  EXPECT_EQ(movedAt, (std::vector<int>{1, 30, 35, 40, 45}));
  EXPECT_EQ(l.machineTab, (0 + 2 * 5) % 3);
  Run(l, 1);
  // Down from tab 1 moves to 2.
  Tap(l, {Key::Down});
  EXPECT_EQ(l.machineTab, 2);

  headless::ClearCalls();
  Run(l, 1);
  const auto label = TextDraws("マグセル");
  ASSERT_FALSE(label.empty());
  EXPECT_EQ(label[0].args[0], 110);  // the frame's label, before the page's own
  EXPECT_EQ(label[0].args[1], 560);

  // Escape leaves the machine, shuts it and puts the tab back at 0.
  Tap(l, {Key::Escape});
  EXPECT_EQ(l.mode, LoungeMode::Roam);
  EXPECT_FALSE(l.props.machineActive);
  EXPECT_EQ(l.machineTab, 0);
  EXPECT_EQ(EffectPlays(l.seStatusUpEnd), 1);
}

TEST_F(LoungeSceneTest, AShutMachineSaysSoInOneLineClosedWithEnter) {
  // At mission 1 the machine spot starts a one-page talk with no speaker instead of Opening, and
  // seStatusUp does not play.
  Scene_Lounge& l = Enter(1, 0, 1);  // the first mission keeps the machine shut
  FinishFadeIn();
  StandAt(kMachineX, kMachineY);
  Tap(l, {Key::Enter});
  EXPECT_EQ(l.mode, LoungeMode::Talk);
  EXPECT_FALSE(l.props.machineActive);
  EXPECT_EQ(EffectPlays(l.seStatusUp), 0);
  headless::ClearCalls();
  Run(l, 120);
  EXPECT_EQ(l.talkLines, 1);
  EXPECT_EQ(DialogueBox::Instance().speaker, "");
  EXPECT_EQ(DialogueBox::Instance().message, Text("lounge.machine.not_running"));
  EXPECT_FALSE(headless::CallsOf("Font_Draw").empty());
  Tap(l, {Key::Enter});
  EXPECT_EQ(l.mode, LoungeMode::Roam);
  EXPECT_FALSE(l.props.machineActive);

  // From the second mission on the same spot opens the machine.
  Scene_Lounge& open = Enter(2, 0, 1);
  FinishFadeIn();
  StandAt(kMachineX, kMachineY);
  Tap(open, {Key::Enter});
  EXPECT_EQ(open.mode, LoungeMode::Opening);
}

TEST_F(LoungeSceneTest, FinaliseReleasesWhatTheLoungeLoaded) {
  // After Enter, finalise and reset, the live image and font counts must be back where they were,
  // and CurrentPlayer must be null.
  const int imagesBefore = headless::LiveImages();
  const int fontsBefore = headless::LiveFonts();
  Scene_Lounge& l = Enter(2, 0, 1);
  FinishFadeIn();
  Run(l, 5, {Key::D});
  l.finalise();
  lounge.reset();
  EXPECT_EQ(headless::LiveFonts(), fontsBefore);
  EXPECT_EQ(headless::LiveImages(), imagesBefore);
  EXPECT_EQ(CurrentPlayer, nullptr);
}

}  // namespace
