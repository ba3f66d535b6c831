/*
 * Exercises the title scene through the fixture's frame driver. It covers what initialise resets
 * and starts, the 51-frame fade-in, the four-row menu with wrap-around, the order in which one
 * frame's keys are read, where each row leads after the fade-out, the NEWGAME submenu and its
 * chapter row, the chapter list and the chapter run it starts, the draw order and 200-frame
 * flicker, reload's fresh handles, and the one-time unlock notice. Many checks read shared globals
 * such as Settings, Progress, ChapterCursor and LoungeEntry, so tests set them before building or
 * driving a scene. TitleTest owns one Scene_Title; ChapterListTest extends it and opens the
 * chapter list in SetUp.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "scenes/scene_title.h"
#include "tests/scenes/front_end_fixture.h"

namespace {

// Compared with the colour arguments of Font_Draw, which are recorded as doubles.
constexpr unsigned kWhite = 0xFFFFFF;

class TitleTest : public FrontEndTest {
 protected:
  // A title that has finished its fade-in.
  Scene_Title& MenuTitle() {
    title.initialise();
    Run(title, 51);
    EXPECT_EQ(title.State(), TitleState::Menu);
    return title;
  }
  // The first BGM track is the title music.
  static int Bgm0() { return SoundBank::Instance().Bgm[0]; }
  static bool TitleMusicPlaying() { return Snd_IsPlaying(Bgm0()) == 1; }
  // Counts recorded Snd_Play calls for one sound.
  static int Plays(int sound) { return CountCalls("Snd_Play", sound); }
  static int CursorSounds() { return EffectPlays(SoundBank::Instance().SysCursor); }
  static int DecideSounds() { return EffectPlays(SoundBank::Instance().SysDecide); }

  // The drawing calls of one draw, in order.
  std::vector<headless::Call> DrawCalls() {
    headless::ClearCalls();
    title.draw();
    std::vector<headless::Call> calls;
    for (const headless::Call& c : headless::Calls()) {
      // Only these five ops are kept, so the indexes the tests use count drawing calls alone.
      if (c.op == "Gfx_SetBlend" || c.op == "Gfx_Draw" || c.op == "Gfx_DrawRotated" || c.op == "Font_Draw" ||
          c.op == "Font_DrawFormat") {
        calls.push_back(c);
      }
    }
    return calls;
  }

  Scene_Title title{&changer};
};

TEST_F(TitleTest, InitialiseStartsTheMusicAndResetsTheShellFlags) {
  // Each global is given a stale value that initialise is expected to reset, so a pass cannot come
  // from defaults.
  ChapterRun = true;
  ChapterCursor = 7;
  Settings.chapterUnlocked = 1;
  SoundBank::Instance().fadeCounter = 5;
  SoundBank::Instance().fadeLength = 10;
  title.initialise();

  EXPECT_TRUE(TitleMusicPlaying());
  EXPECT_TRUE(headless::SoundLooping(Bgm0()));
  EXPECT_EQ(headless::SoundVolume(Bgm0()), 127);  // the settings' volume 50
  EXPECT_FALSE(ChapterRun);
  EXPECT_EQ(ChapterCursor, 0);
  EXPECT_TRUE(title.ChapterUnlocked());
  EXPECT_EQ(SoundBank::Instance().fadeCounter, 0);
  // fadeLength goes to 1, not 0.
  EXPECT_EQ(SoundBank::Instance().fadeLength, 1);
  EXPECT_EQ(title.State(), TitleState::FadeIn);
  EXPECT_EQ(title.Action(), TitleAction::None);
}

TEST_F(TitleTest, FadeInTakesFiftyOneFramesAndIgnoresKeys) {
  title.initialise();
  for (int i = 0; i < 25; ++i) Tap(title, {Key::Enter, Key::Down});  // 50 frames
  EXPECT_EQ(title.State(), TitleState::FadeIn);
  // Alpha 5 after 50 frames fits 255 − 50 × 5, and no sound plays while fading.
  EXPECT_EQ(title.FadeAlpha(), 5);
  EXPECT_EQ(title.Cursor(), 0);
  EXPECT_EQ(DecideSounds() + CursorSounds(), 0);
  Run(title, 1);
  EXPECT_EQ(title.State(), TitleState::Menu);
}

TEST_F(TitleTest, ComingBackToTheTitleLeavesTheRunningMusicAlone) {
  title.initialise();
  // finalise frees the images and fonts but leaves the title music playing.
  title.finalise();
  EXPECT_EQ(headless::LiveImages(), 0);
  EXPECT_EQ(headless::LiveFonts(), 0);
  EXPECT_TRUE(TitleMusicPlaying());

  Scene_Title again(&changer);
  again.initialise();
  // The second initialise finds the music playing and does not start it again, so there is one
  // Snd_Play over both scenes.
  EXPECT_EQ(Plays(Bgm0()), 1);
  EXPECT_TRUE(TitleMusicPlaying());
}

TEST_F(TitleTest, CursorWrapsAroundTheFourRows) {
  struct Case {
    int downsFirst;
    int key;
    int expected;
  };
  const Case cases[] = {
      {0, Key::Up, 3},    // GAMESTART -> EXIT
      {3, Key::Down, 0},  // EXIT -> GAMESTART
      {0, Key::Down, 1},
      {2, Key::Up, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downsFirst);
    Scene_Title t(&changer);
    t.initialise();
    Run(t, 51);
    for (int i = 0; i < c.downsFirst; ++i) Tap(t, {Key::Down});
    headless::ClearCalls();
    Tap(t, {c.key});
    EXPECT_EQ(t.Cursor(), c.expected);
    // Each move, wrapping or not, plays one cursor sound.
    EXPECT_EQ(CursorSounds(), 1);
  }
}

TEST_F(TitleTest, KeysOfOneFrameAreReadUpThenDownThenEnter) {
  struct Case {
    std::initializer_list<int> keys;
    TitleState state;
    TitleAction action;
  };
  // Up from GAMESTART wraps to EXIT, and Enter quits. Down reaches OPTIONS. Up then Down comes
  // back to GAMESTART, whose Enter opens the NewGame submenu without an action yet.
  const Case cases[] = {
      {{Key::Up, Key::Enter}, TitleState::FadeOut, TitleAction::Quit},      // the row above GAMESTART: EXIT
      {{Key::Down, Key::Enter}, TitleState::FadeOut, TitleAction::Options},
      {{Key::Up, Key::Down, Key::Enter}, TitleState::NewGame, TitleAction::None},
  };
  for (const Case& c : cases) {
    Scene_Title t(&changer);
    t.initialise();
    Run(t, 51);
    Run(t, 1, c.keys);
    EXPECT_EQ(t.State(), c.state);
    EXPECT_EQ(t.Action(), c.action);
  }
}

// Where each row leads, after the 51 frames of fade-out.
TEST_F(TitleTest, EachChoiceFadesOutThenKeepsAskingForItsScene) {
  struct Case {
    int downs;
    bool viaNewGame;
    SceneId next;  // None: the program quits
    bool musicAfter;
  };
  const Case cases[] = {
      {0, true, SceneId::Event, false},
      {1, false, SceneId::Config, true},
      {2, false, SceneId::Credit, true},
      {3, false, SceneId::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downs);
    // Each case resets the sound bank and sets LoungeEntry, ConfigReturn and eventNumber to
    // non-zero values, so the checks see the scene's own resets.
    SoundBank::ResetForTests();
    QuitRequested = false;
    LoungeEntry = 3;
    ConfigReturn = 1;
    Progress.eventNumber = 5;
    changer.requests.clear();
    Scene_Title t(&changer);
    t.initialise();
    Run(t, 51);
    for (int i = 0; i < c.downs; ++i) Tap(t, {Key::Down});
    headless::ClearCalls();
    Tap(t, {Key::Enter});
    // GAMESTART needs a second Enter on NEWGAME, hence two decide sounds on that path.
    if (c.viaNewGame) {
      EXPECT_EQ(t.State(), TitleState::NewGame);
      Tap(t, {Key::Enter});
    }
    EXPECT_EQ(DecideSounds(), c.viaNewGame ? 2 : 1);
    // The music stops at once for the story and for quitting, and plays on into the options and
    // the credits.
    EXPECT_EQ(TitleMusicPlaying(), c.musicAfter);
    Run(t, 49);  // with the frame after Enter, 50 of fading
    EXPECT_EQ(t.State(), TitleState::FadeOut);
    Run(t, 1);
    EXPECT_EQ(t.State(), TitleState::Leave);
    EXPECT_TRUE(changer.requests.empty());
    EXPECT_FALSE(QuitRequested);

    // Two frames after Leave, LoungeEntry is 0 on every path; each scene choice has been requested
    // twice, while EXIT only sets QuitRequested.
    Run(t, 2);
    EXPECT_EQ(LoungeEntry, 0);
    if (c.next == SceneId::None) {
      EXPECT_TRUE(QuitRequested);
      EXPECT_TRUE(changer.requests.empty());
    } else {
      EXPECT_FALSE(QuitRequested);
      EXPECT_EQ(changer.requests, std::vector<SceneId>(2, c.next));
    }
    // ConfigReturn 0 is the value that sends the options scene back to the title.
    if (c.next == SceneId::Config) {
      EXPECT_EQ(ConfigReturn, 0);
    }
    if (c.next == SceneId::Event) {
      EXPECT_EQ(Progress.eventNumber, 0);
    }
    EXPECT_EQ(TitleMusicPlaying(), c.musicAfter);
  }
}

TEST_F(TitleTest, EnterAndEscapeTogetherInNewGameBackOutWithTheMusicStopped) {
  MenuTitle();
  Tap(title, {Key::Enter});
  headless::ClearCalls();
  // Enter and Escape in one frame on NEWGAME: the frame plays the decide sound twice and returns
  // to the menu with the music stopped.
  Tap(title, {Key::Enter, Key::Escape});
  EXPECT_EQ(title.State(), TitleState::Menu);
  EXPECT_FALSE(TitleMusicPlaying());
  EXPECT_EQ(DecideSounds(), 2);
  EXPECT_EQ(headless::SoundVolume(Bgm0()), 127);  // stopped, back at the settings' level
  // Sixty frames bring no scene request, so backing out does not start a fade-out.
  Run(title, 60);
  EXPECT_TRUE(changer.requests.empty());

  // Starting the story after all stops the music a second time; it must not be left
  // silenced for its next start.
  Tap(title, {Key::Enter});
  // The second Enter picks NEWGAME, which stops the music again.
  Tap(title, {Key::Enter});
  EXPECT_EQ(title.Action(), TitleAction::StartStory);
  EXPECT_EQ(headless::SoundVolume(Bgm0()), 127);
}

TEST_F(TitleTest, EscapeAloneInNewGameBacksOutWithTheMusicPlaying) {
  MenuTitle();
  Tap(title, {Key::Enter});
  Tap(title, {Key::Escape});
  EXPECT_EQ(title.State(), TitleState::Menu);
  EXPECT_TRUE(TitleMusicPlaying());
  // Backing out puts the menu cursor on GAMESTART, row 0.
  EXPECT_EQ(title.Cursor(), 0);
}

TEST_F(TitleTest, MenuTextsAndMarkerLieUnderTheTitlePicture) {
  MenuTitle();
  Tap(title, {Key::Down});
  Tap(title, {Key::Down});
  // 55 draws so far: frame 55 is in the second half of its ten-frame shimmer.
  std::map<int, int> fontSizes = FontSizes();
  const std::vector<headless::Call> calls = DrawCalls();
  ASSERT_EQ(calls.size(), 10u);
  EXPECT_EQ(calls[0].op, "Gfx_SetBlend");
  // 220 is the shimmer's second value: the flicker table gives 215 for the first five frames of
  // each ten and 220 for the next five, and draw 55 ends in 5.
  EXPECT_EQ(calls[0].args, (std::vector<double>{1, 220}));
  const struct {
    const char* text;
    int x, y;
  } rows[] = {{"GAMESTART", 500, 390}, {"OPTIONS", 539, 430}, {"CREDIT", 556, 470}, {"EXIT", 590, 510}};
  for (int i = 0; i < 4; ++i) {
    const headless::Call& c = calls[1 + i];
    EXPECT_EQ(c.op, "Font_Draw");
    EXPECT_EQ(c.text, rows[i].text);
    EXPECT_EQ(c.args[0], rows[i].x);
    EXPECT_EQ(c.args[1], rows[i].y);
    EXPECT_EQ(c.args[2], kWhite);
    EXPECT_EQ(fontSizes[static_cast<int>(c.args[3])], 40);
  }
  EXPECT_EQ(calls[5].args, (std::vector<double>{1, 220}));
  EXPECT_EQ(calls[6].text, "Images/Title/titleMarker.png");
  // With the cursor on row 2 the marker's y argument is 2 × 40 − 5 = 75, a step of 40 per row.
  EXPECT_EQ(calls[6].args[1], 2 * 40 - 5);
  // Blend is reset to 0 0 before the title picture, then DEMO is drawn at 10,10.
  EXPECT_EQ(calls[7].args, (std::vector<double>{0, 0}));
  EXPECT_EQ(calls[8].text, "Images/Title/title.png");
  EXPECT_EQ(calls[8].args[3], 1);  // transparent
  EXPECT_EQ(calls[9].text, "DEMO");
  EXPECT_EQ(calls[9].args[0], 10);
  EXPECT_EQ(calls[9].args[1], 10);
}

// The second row exists only once the story has been finished; before that the
// arrows do nothing there.
TEST_F(TitleTest, NewGameOffersTheChapterRowOnlyOnceUnlocked) {
  for (const bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked);
    Settings.chapterUnlocked = unlocked ? 1 : 0;
    Scene_Title t(&changer);
    t.initialise();
    Run(t, 51);
    Tap(t, {Key::Enter});
    ASSERT_EQ(t.State(), TitleState::NewGame);
    headless::ClearCalls();
    Tap(t, {Key::Down});
    // Without the chapter row, Down neither moves nor sounds.
    EXPECT_EQ(t.NewGameRow(), unlocked ? 1 : 0);
    EXPECT_EQ(CursorSounds(), unlocked ? 1 : 0);

    std::vector<std::string> rows;
    int markerY = -1;
    headless::ClearCalls();
    t.draw();
    for (const headless::Call& c : headless::Calls()) {
      if (c.op == "Font_Draw" && c.text != "DEMO") {
        rows.push_back(c.text + "@" + std::to_string(int(c.args[0])) + "," + std::to_string(int(c.args[1])));
      }
      if (c.op == "Gfx_Draw" && c.text == "Images/Title/titleMarker.png") markerY = int(c.args[1]);
    }
    if (unlocked) {
      // The rows are 40 apart, and the marker's y argument is 50 on row 0 and 90 on row 1, the
      // same 40 step.
      EXPECT_EQ(rows, (std::vector<std::string>{"NEWGAME@530,450", "CHAPTER@534,490"}));
      EXPECT_EQ(markerY, 90);
    } else {
      EXPECT_EQ(rows, std::vector<std::string>{"NEWGAME@530,450"});
      EXPECT_EQ(markerY, 50);
    }
    // Up wraps back to NEWGAME; without the second row it stays there.
    Tap(t, {Key::Up});
    EXPECT_EQ(t.NewGameRow(), 0);
  }
}

TEST_F(TitleTest, NewGameStartsOnItsFirstRowEachTime) {
  Settings.chapterUnlocked = 1;
  MenuTitle();
  // Leave the submenu from row 1, then reopen it.
  Tap(title, {Key::Enter});
  Tap(title, {Key::Down});
  Tap(title, {Key::Escape});
  EXPECT_EQ(title.State(), TitleState::Menu);
  Tap(title, {Key::Enter});
  // The submenu row is reset to 0 on entry, not kept from the last visit.
  EXPECT_EQ(title.NewGameRow(), 0);
  Tap(title, {Key::Enter});  // NEWGAME still starts the story
  EXPECT_EQ(title.Action(), TitleAction::StartStory);
}

TEST_F(TitleTest, FadesShowTheBlackSheetOverEverythingAndNoMenu) {
  title.initialise();
  Run(title, 10);
  std::vector<headless::Call> calls = DrawCalls();
  // Seven drawing calls and no menu text while fading: the title picture at index 2 and, at the
  // end, blend 1 205 (255 − 10 × 5), the opaque black sheet and a blend reset.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[2].text, "Images/Title/title.png");
  EXPECT_EQ(calls[4].args, (std::vector<double>{1, 205}));
  EXPECT_EQ(calls[5].text, "Images/Common/black.png");
  EXPECT_EQ(calls[5].args[3], 0);  // opaque
  EXPECT_EQ(calls[6].args, (std::vector<double>{0, 0}));

  Run(title, 41);
  Tap(title, {Key::Down});
  Tap(title, {Key::Enter});  // OPTIONS: two frames into the fade-out
  calls = DrawCalls();
  ASSERT_EQ(calls.size(), 7u);
  // Early in the fade-out the same seven calls return, with the sheet at a low blend value of 5
  // and no menu.
  EXPECT_EQ(calls[4].args, (std::vector<double>{1, 5}));
  EXPECT_EQ(calls[5].text, "Images/Common/black.png");
}

// Text and marker flicker over a cycle of 200 draws; the marker stutters first.
TEST_F(TitleTest, FlickerFollowsItsTwoHundredFrameCycle) {
  MenuTitle();  // 51 draws done
  // Frames 51 to 450 are 400 draws, and frame % 400 gives each residue from 0 to 399 exactly once,
  // so frames 400 to 450 land at 0 to 50.
  std::vector<int> text(400), marker(400);
  for (int frame = 51; frame < 451; ++frame) {
    std::vector<int> blends;
    for (const headless::Call& c : DrawCalls()) {
      if (c.op == "Gfx_SetBlend" && c.args[0] == 1) blends.push_back(static_cast<int>(c.args[1]));
    }
    // Each draw sets blend mode 1 twice, first for the texts and then for the marker.
    ASSERT_EQ(blends.size(), 2u);
    text[frame % 400] = blends[0];
    marker[frame % 400] = blends[1];
  }
  const struct {
    int p, text, marker;
  } expected[] = {{0, 215, 215},   {4, 215, 215},   {5, 220, 220},   {9, 220, 220},   {160, 215, 215},
                  {169, 220, 220}, {170, 215, 50},  {174, 215, 50},  {175, 220, 80},  {179, 220, 80},
                  {180, 50, 10},   {184, 50, 10},   {185, 80, 180},  {189, 80, 180},  {190, 10, 220},
                  {194, 10, 220},  {195, 180, 220}, {199, 180, 220}};
  // p is the position in the 200-frame cycle, and checking both p and p + 200 proves the repeat.
  // Both shimmer between 215 and 220 in five-frame halves until 170. The marker then drops to 50,
  // 80, 10 and 180, back at 220 from 190, and the text follows the same drops ten frames later.
  for (const auto& e : expected) {
    for (int p : {e.p, e.p + 200}) {
      SCOPED_TRACE(p);
      EXPECT_EQ(text[p], e.text);
      EXPECT_EQ(marker[p], e.marker);
    }
  }
}

TEST_F(TitleTest, ReloadMakesFreshImagesAndFontsThatTheDrawUses) {
  MenuTitle();
  const int imagesBefore = headless::LiveImages();
  const int fontsBefore = headless::LiveFonts();
  const std::vector<headless::Call> before = DrawCalls();
  // calls[8] is the title picture, whose args[2] is read as its image handle; calls[9] is DEMO,
  // whose args[3] is its font handle.
  const int oldTitle = static_cast<int>(before[8].args[2]);
  const int oldFont = static_cast<int>(before[9].args[3]);
  title.reload();
  // Reload adds four images and two fonts without freeing the old ones, so the live counts grow.
  EXPECT_EQ(headless::LiveImages(), imagesBefore + 4);
  EXPECT_EQ(headless::LiveFonts(), fontsBefore + 2);
  const std::vector<headless::Call> calls = DrawCalls();
  // The title picture is drawn from a new handle, with the same path.
  EXPECT_NE(static_cast<int>(calls[8].args[2]), oldTitle);
  EXPECT_EQ(calls[8].text, "Images/Title/title.png");
  // The old font is still alive after a reload, so only a new handle shows the draw took it.
  EXPECT_NE(static_cast<int>(calls[9].args[3]), oldFont);
  EXPECT_TRUE(headless::IsLive(static_cast<int>(calls[9].args[3])));
}

// The chapter list, reached from NEWGAME's second row.
class ChapterListTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    // Chapter mode is unlocked before the list is opened, as the chapter row exists only then.
    Settings.chapterUnlocked = 1;
    OpenChapterList(title);
  }
  // From a new title: the fade-in, GAMESTART, the second row, Enter.
  void OpenChapterList(Scene_Title& t) {
    t.initialise();
    Run(t, 51);
    Tap(t, {Key::Enter});
    Tap(t, {Key::Down});
    headless::ClearCalls();
    Tap(t, {Key::Enter});
    EXPECT_EQ(t.State(), TitleState::ChapterList);
    // Only the last Enter is counted, since the calls were cleared just before it; the list opens
    // with the music still on.
    EXPECT_EQ(DecideSounds(), 1);
    EXPECT_TRUE(TitleMusicPlaying());
  }
  std::vector<std::string> RowsShown() {
    std::vector<std::string> rows;
    for (const headless::Call& c : DrawCalls()) {
      // Each list row is a Font_DrawFormat call: its formatted text plus its y from args[1].
      if (c.op == "Font_DrawFormat") rows.push_back(c.text + "@" + std::to_string(static_cast<int>(c.args[1])));
    }
    return rows;
  }
};

TEST_F(ChapterListTest, ScrollsFourRowsAndWrapsAtBothEnds) {
  // Rows 40 apart from y 390 show four chapters, starting at BATTLE 1.
  EXPECT_EQ(RowsShown(), (std::vector<std::string>{"BATTLE 1@390", "BATTLE 2@430", "BATTLE 3@470", "BATTLE 4@510"}));
  Tap(title, {Key::Up});
  // Up from the first chapter wraps to the last, index 19, with the window top at 16 and the
  // marker on its row 3: 16 + 3 = 19.
  EXPECT_EQ(ChapterCursor, 19);
  EXPECT_EQ(title.ListTop(), 16);
  EXPECT_EQ(title.ListRow(), 3);
  EXPECT_EQ(RowsShown(),
            (std::vector<std::string>{"BATTLE 17@390", "BATTLE 18@430", "BATTLE 19@470", "BATTLE 20@510"}));
  Tap(title, {Key::Down});
  // Down from 19 wraps to 0 and scrolls back to the top.
  EXPECT_EQ(ChapterCursor, 0);
  EXPECT_EQ(title.ListTop(), 0);
  EXPECT_EQ(title.ListRow(), 0);

  // A long walk keeps the marker row on the chosen chapter.
  headless::ClearCalls();
  const int walk[] = {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Up, Key::Up,
                      Key::Up,   Key::Up,   Key::Up,   Key::Up,   Key::Down, Key::Up};
  for (int i = 0; i < 60; ++i) {
    Tap(title, {walk[i % 13]});
    // After every step the cursor equals window top plus row, with the top kept in 0..16 and the
    // row in 0..3.
    ASSERT_EQ(ChapterCursor, title.ListTop() + title.ListRow());
    ASSERT_GE(title.ListTop(), 0);
    ASSERT_LE(title.ListTop(), 16);
    ASSERT_GE(title.ListRow(), 0);
    ASSERT_LE(title.ListRow(), 3);
  }
  // All 60 presses sound, wraps included.
  EXPECT_EQ(CursorSounds(), 60);
}

// Whatever the player had before, a chapter is its battle from new-game progress.
TEST_F(ChapterListTest, EnterStartsAChapterRunOfThatBattleFromNewGameProgress) {
  for (const int battle : {1, 7, 20}) {
    SCOPED_TRACE(battle);
    ResetProgress();
    // The expected state is new-game progress with only the mission set to the battle, and
    // eventNumber 13 kept.
    SaveRecord expected = Progress;
    expected.missionNumber = battle;
    expected.eventNumber = 13;  // not a new-game field; no battle reads it
    // These dirtied fields of Progress, its backup and the base stats must all be replaced by
    // new-game values.
    Progress.magcells = 9999;
    Progress.statusLevel[0] = 8;
    Progress.eventNumber = 13;
    Progress.missionDone = 1;
    ProgressBackup = Progress;
    PlayerBaseStats.attack = 77;
    ChapterRun = false;
    changer.requests.clear();

    Scene_Title t(&changer);
    OpenChapterList(t);
    if (battle == 20) {
      Tap(t, {Key::Up});  // one step up from BATTLE 1
    } else {
      // battle − 1 Downs from BATTLE 1.
      for (int i = 1; i < battle; ++i) Tap(t, {Key::Down});
    }
    Tap(t, {Key::Enter, Key::Escape});  // Enter wins
    EXPECT_EQ(t.State(), TitleState::FadeOut);
    EXPECT_TRUE(ChapterRun);
    // Starting a chapter stops the title music at once.
    EXPECT_FALSE(TitleMusicPlaying());
    Run(t, 51);
    // After 51 frames there is a single Lounge request, unlike menu choices, which ask twice.
    EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Lounge});
    EXPECT_EQ(ChapterCursor, battle - 1);
    // Progress and its backup both match new-game progress for that battle, attack is back to 10,
    // LoungeEntry is 2 and no save file is written.
    EXPECT_EQ(EncodeSaveRecord(Progress), EncodeSaveRecord(expected));
    EXPECT_EQ(EncodeSaveRecord(ProgressBackup), EncodeSaveRecord(expected));
    EXPECT_EQ(PlayerBaseStats.attack, 10);
    EXPECT_EQ(LoungeEntry, 2);  // the lounge keeps that progress
    EXPECT_FALSE(std::filesystem::exists(kSavePath));
    t.finalise();
  }
}

TEST_F(ChapterListTest, EscapeGoesBackToNewGameOnTheChapterRow) {
  // Row 1 is BATTLE 2, so ChapterCursor is 1.
  Tap(title, {Key::Down});
  Tap(title, {Key::Escape});
  EXPECT_EQ(title.State(), TitleState::NewGame);
  // Escape returns to NewGame with its row on CHAPTER and no chapter run set.
  EXPECT_EQ(title.NewGameRow(), 1);
  EXPECT_FALSE(ChapterRun);
  EXPECT_TRUE(TitleMusicPlaying());
  // Back in, the list is where it was left.
  Tap(title, {Key::Enter});
  EXPECT_EQ(title.State(), TitleState::ChapterList);
  EXPECT_EQ(ChapterCursor, 1);
}

TEST_F(TitleTest, UnlockNoticeHoldsTheMenuUntilEnter) {
  MenuTitle();
  ChapterNoticePending = true;
  headless::ClearCalls();
  // Down and Enter together while the notice is up: only Enter is acted on, closing the notice
  // with one decide sound, and the cursor does not move.
  Tap(title, {Key::Down, Key::Enter});
  EXPECT_FALSE(ChapterNoticePending);
  EXPECT_EQ(title.Cursor(), 0);
  EXPECT_EQ(title.State(), TitleState::Menu);
  EXPECT_EQ(DecideSounds(), 1);
  EXPECT_EQ(CursorSounds(), 0);

  ChapterNoticePending = true;
  bool noticeDrawn = false;
  for (const headless::Call& c : DrawCalls()) {
    if (c.op == "Font_Draw" && c.text == "チャプターモードが解放されました") {
      noticeDrawn = true;
      // The notice is drawn at 473,347 in colour 0.
      EXPECT_EQ(c.args[0], 473);
      EXPECT_EQ(c.args[1], 347);
      EXPECT_EQ(c.args[2], 0u);
    }
  }
  EXPECT_TRUE(noticeDrawn);
}

// The end of the story unlocks chapter mode; the next title tells so once, after its
// fade-in, and a later visit (back from the options, say) does not.
TEST_F(TitleTest, TheUnlockNoticeShowsOnceOnTheNextVisit) {
  UnlockChapterMode();
  auto noticeDrawn = [this](Scene_Title& t) {
    headless::ClearCalls();
    t.draw();
    for (const headless::Call& c : headless::Calls()) {
      if (c.op == "Font_Draw" && c.text == "チャプターモードが解放されました") return true;
    }
    return false;
  };
  title.initialise();
  // Right after the unlock, the notice stays hidden over the fade-in.
  EXPECT_FALSE(noticeDrawn(title));  // not over the fade-in
  Run(title, 51);
  ASSERT_EQ(title.State(), TitleState::Menu);
  EXPECT_TRUE(noticeDrawn(title));
  Tap(title, {Key::Enter});
  EXPECT_FALSE(noticeDrawn(title));
  EXPECT_EQ(title.State(), TitleState::Menu);  // Enter only closed the notice
  title.finalise();

  Scene_Title again(&changer);
  again.initialise();
  Run(again, 51);
  // A new title after finalise shows no notice, and Enter there opens NewGame as usual.
  EXPECT_FALSE(noticeDrawn(again));
  Tap(again, {Key::Enter});
  EXPECT_EQ(again.State(), TitleState::NewGame);
}

}  // namespace
