// The event scene's machinery: set-up, the still first second, the skip, the draw and
// the step operations the scripts are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "event/dialogue_box.h"
#include "event/event_rows.h"
#include "event/scene_event.h"
#include "lounge/lounge_props.h"
#include "platform/headless/headless.h"
#include "tests/event/event_fixture.h"
#include "world/area_mgr.h"

namespace {

class SceneEventTest : public EventTest {
 protected:
  // Finds the first recorded call at or after `from` whose op matches and whose text contains
  // `text`; -1 if there is none. Used to compare draw order.
  static int IndexOfDraw(const std::string& op, const std::string& text, int from = 0) {
    const auto& calls = headless::Calls();
    for (int i = from; i < static_cast<int>(calls.size()); ++i) {
      if (calls[i].op == op && calls[i].text.find(text) != std::string::npos) return i;
    }
    return -1;
  }
  // The blend value in force when call `index` was made.
  static int BlendBefore(int index) {
    const auto& calls = headless::Calls();
    // Walks backwards so that the latest Gfx_SetBlend before the call wins. Its args[1] is the
    // blend value, and -1 means no blend was set before the call.
    for (int i = index - 1; i >= 0; --i) {
      if (calls[i].op == "Gfx_SetBlend") return static_cast<int>(calls[i].args[1]);
    }
    return -1;
  }
};

TEST_F(SceneEventTest, InitialiseSetsUpEachEventsRow) {
  struct Case {
    int event;
    int startStep;
    int area;
    size_t actors;
    float x0, y0;
    const char* sheet0;
    bool props;
    int restRoom;  // -1 unchanged
    size_t textImages;
  };
  const Case cases[] = {
      {0, 0, 0, 2, 250, 1550, "Player.png", true, 0, 7},
      {1, 0, 0, 2, 2000, 680, "Player.png", true, 1, 0},
      {2, 0, 3, 0, 0, 0, nullptr, false, -1, 7},
      {4, 52, 0, 2, 650, 1350, "Player.png", true, 0, 0},
      {5, 48, 0, 2, 1600, 900, "Npc1.png", true, -1, 0},
      {6, 49, 0, 2, 1040, 760, "Player.png", true, 1, 0},
      {12, 50, 3, 1, 690, 385, "doctor.png", false, -1, 0},
      {13, 49, 0, 1, 250, 1550, "Player.png", true, -1, 0},
      {38, 0, 0, 2, 650, 1350, "Player.png", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // Each event runs with RestRoomOpen both false and true, which tells an event that sets the
    // flag apart from one that leaves it alone.
    for (bool before : {false, true}) {
      RestRoomOpen = before;
      headless::ClearCalls();
      auto scene = Start(c.event);
      EXPECT_EQ(scene->step, c.startStep);
      EXPECT_EQ(CurrentAreaId, c.area);
      EXPECT_EQ(scene->blackAlpha, 255);
      EXPECT_EQ(CameraTargetX, &scene->followX);
      EXPECT_EQ(scene->props != nullptr, c.props);
      EXPECT_EQ(RestRoomOpen, c.restRoom == -1 ? before : c.restRoom == 1);
      EXPECT_EQ(scene->textImages.size(), c.textImages);
      for (int image : scene->textImages) EXPECT_TRUE(headless::IsLive(image));
      ASSERT_EQ(scene->actors.size(), c.actors);
      if (c.actors > 0) {
        const EventActor& actor = scene->actors[0];
        EXPECT_EQ(actor.x, c.x0);
        EXPECT_EQ(actor.y, c.y0);
        // Screen positions are derived from the world position with WorldToScreenX/Y when the
        // scene starts.
        EXPECT_EQ(actor.screenX, WorldToScreenX(static_cast<int>(c.x0)));
        EXPECT_EQ(actor.screenY, WorldToScreenY(static_cast<int>(c.y0)));
        EXPECT_EQ(actor.cellCount, 1);
        EXPECT_NE(headless::PathOf(actor.cells[0]).find(c.sheet0), std::string::npos)
            << headless::PathOf(actor.cells[0]);
      }
      scene->finalise();
    }
  }
}

TEST_F(SceneEventTest, VolumesAreTakenFromTheSettings) {
  Settings.bgmVolume = 55;
  auto scene = Start(0);
  EXPECT_EQ(scene->eventVolume, 55);
  // Three quarters truncated: 55 * 3 / 4 = 41.25, giving 41.
  EXPECT_EQ(scene->eventVolume3q, 41);
}

TEST_F(SceneEventTest, NothingMovesInTheFirstSecondAndSpaceThenDoesNothing) {
  // Presses on the first, a middle and the last frame of the still second.
  for (int pressAt : {0, 30, 59}) {
    SCOPED_TRACE(pressAt);
    // The sound bank is reset so that no track from the previous case is still playing.
    SoundBank::ResetForTests();
    auto scene = Start(0);
    for (int frame = 0; frame < 60; ++frame) Run(*scene, 1, frame == pressAt ? std::initializer_list<int>{Key::Space}
                                                                          : std::initializer_list<int>{});
    EXPECT_EQ(scene->step, 0);
    EXPECT_EQ(scene->stepFrame, 0);
    EXPECT_EQ(scene->skipAlpha, 0);
    EXPECT_EQ(AreaMgr::Instance().tickCount, 0);
    EXPECT_EQ(Snd_IsPlaying(SoundBank::Instance().Bgm[3]), 0);  // the script has not begun
    // Frame 61 is the first that moves: both the step counter and the area tick start counting
    // here.
    Run(*scene, 1);
    EXPECT_EQ(scene->stepFrame, 1);
    EXPECT_EQ(AreaMgr::Instance().tickCount, 1);
    scene->finalise();
  }
}

TEST_F(SceneEventTest, SpaceSkipsOnlyBelowTheEventsLimit) {
  struct Case {
    int event;
    int step;
    bool skips;
  };
  for (const Case c : {Case{0, 17, true}, Case{0, 18, false}, Case{0, 19, false}, Case{38, 10, true},
                       Case{38, 11, false}, Case{12, 53, true}, Case{12, 54, false}}) {
    SCOPED_TRACE(std::to_string(c.event) + " at step " + std::to_string(c.step));
    changer.requests.clear();
    auto scene = Start(c.event);
    // The still second passes before the step is forced.
    Run(*scene, 60);
    scene->step = c.step;
    Run(*scene, 1, {Key::Space});
    EXPECT_EQ(scene->step == Scene_Event::kSkipFading, c.skips) << scene->step;
    scene->finalise();
  }
}

TEST_F(SceneEventTest, ASkipWithoutMusicStillWaitsForTheSheetToDarken) {
  Progress.eventNumber = 1;
  auto scene = Start(1);
  Run(*scene, 60);
  Run(*scene, 1, {Key::Space});
  ASSERT_EQ(scene->step, Scene_Event::kSkipFading);
  // The sheet gains 5 a frame. Starting at 5 after the Space frame, 50 more frames reach 51 * 5 =
  // 255.
  EXPECT_EQ(scene->skipAlpha, 5);
  EXPECT_FALSE(DialogueBox::Instance().visible);
  int frames = 1;
  while (changer.requests.empty() && frames < 200) {
    Run(*scene, 1);
    ++frames;
  }
  // 51 frames darken the sheet, the 52nd asks for the next scene.
  EXPECT_EQ(frames, 52);
  EXPECT_EQ(scene->skipAlpha, 255);
  EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Lounge});
  // A skipped event leaves eventNumber 0.
  EXPECT_EQ(Progress.eventNumber, 0);
}

TEST_F(SceneEventTest, ASkipFadesThePlayingMusicOutOverFortyFrames) {
  Settings.bgmVolume = 80;
  auto scene = Start(0);
  // 60 still frames plus the first script frame.
  Run(*scene, 61);  // the first script frame started track 3
  const int track = SoundBank::Instance().Bgm[3];
  ASSERT_EQ(Snd_IsPlaying(track), 1);
  Run(*scene, 1, {Key::Space});
  std::vector<int> volumes;
  int stoppedAfter = -1;
  for (int frame = 1; frame <= 45; ++frame) {
    Run(*scene, 1);
    volumes.push_back(headless::SoundVolume(track));
    if (stoppedAfter < 0 && Snd_IsPlaying(track) == 0) stoppedAfter = frame;
  }
  // The ramp starts at three quarters of 80, which is 60, and by frame 20 it reaches 60 - 20 * 60
  // / 40 = 30.
  EXPECT_EQ(volumes[0], BgmVolumeToPlatform(60));                // 3/4 of 80 at the skip's frame 0
  EXPECT_EQ(volumes[20], BgmVolumeToPlatform(60 - 20 * 60 / 40));  // halfway
  EXPECT_EQ(stoppedAfter, 41);  // ramped over the skip's frames 0 to 39, stopped at 40
  // Stopped, it is put back at the player's volume for whoever plays it next.
  EXPECT_EQ(volumes.back(), BgmVolumeToPlatform(80));
  EXPECT_TRUE(changer.requests.empty());
  // The Space frame, the 45 frames and these 6 make 52, the same count as the silent skip, so the
  // request waits for the sheet and not for the music.
  Run(*scene, 6);
  EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Lounge});
}

TEST_F(SceneEventTest, TheLastEventShowsNoSkipPromptAndIgnoresSpace) {
  auto scene = Start(6);
  for (int frame = 0; frame < 400; ++frame) Run(*scene, 1, frame % 2 == 0 ? std::initializer_list<int>{Key::Space}
                                                                          : std::initializer_list<int>{});
  EXPECT_LT(scene->step, Scene_Event::kSkipFading);
  EXPECT_EQ(scene->skipAlpha, 0);
  EXPECT_EQ(IndexOfDraw("Font_Draw", "press space to skip"), -1);
  scene->finalise();
  // A second scene for event 0 draws the prompt on its first frame, which shows that its absence
  // above belongs to event 6.
  auto other = Start(0);
  headless::ClearCalls();
  Run(*other, 1);
  EXPECT_NE(IndexOfDraw("Font_Draw", "press space to skip"), -1);
}

TEST_F(SceneEventTest, TheSkipPromptBreathesOverFiveSeconds) {
  auto scene = Start(0);
  struct Case {
    int sceneFrame;
    int alpha;
  };
  for (const Case c : {Case{0, 0}, Case{75, 127}, Case{149, 253}, Case{150, 255}, Case{225, 127},
                       Case{299, 1}, Case{375, 127}}) {
    scene->sceneFrame = c.sceneFrame;
    headless::ClearCalls();
    scene->draw();
    const int prompt = IndexOfDraw("Font_Draw", "press space to skip");
    ASSERT_GE(prompt, 0);
    EXPECT_EQ(BlendBefore(prompt), c.alpha) << c.sceneFrame;
    // The prompt is drawn at the top-left corner.
    EXPECT_EQ(headless::Calls()[prompt].args[0], 0);
    EXPECT_EQ(headless::Calls()[prompt].args[1], 0);
  }
}

TEST_F(SceneEventTest, DrawsTheWorldThenTheSheetsThenTheBox) {
  auto scene = Start(0);
  // Every layer is switched on at once so that a single draw shows their order.
  scene->textImage = 2;
  scene->textImageAlpha = 120;
  scene->blackAlpha = 90;
  scene->skipAlpha = 40;
  scene->textBoxShown = true;
  scene->actors[1].cell = 3;
  scene->actors[1].mirror = 1;
  headless::ClearCalls();
  scene->draw();
  const auto& calls = headless::Calls();
  const int background = IndexOfDraw("Gfx_DrawRotated", "Lounge_AllBack");
  const int commander = IndexOfDraw("Gfx_DrawRotated", "Npc1.png#3");
  const int fog = IndexOfDraw("Gfx_Draw", "Background_Lounge2_fog2");
  const int black = IndexOfDraw("Gfx_Draw", "black.png");
  const int words = IndexOfDraw("Gfx_Draw", "TextImg_kareniha");
  const int prompt = IndexOfDraw("Font_Draw", "press space");
  // The search starts after the first black sheet to find the second one, the skip sheet drawn at
  // skipAlpha.
  const int skipSheet = IndexOfDraw("Gfx_Draw", "black.png", black + 1);
  const int box = IndexOfDraw("Gfx_Draw", "textbox3");
  for (int index : {background, commander, fog, black, words, prompt, skipSheet, box}) ASSERT_GE(index, 0);
  EXPECT_LT(background, commander);
  EXPECT_LT(commander, fog);
  EXPECT_LT(fog, black);
  EXPECT_LT(black, words);
  EXPECT_LT(words, prompt);
  EXPECT_LT(prompt, skipSheet);
  EXPECT_LT(skipSheet, box);
  // args[6] carries the mirror flag set on the actor.
  EXPECT_EQ(calls[commander].args[6], 1);  // mirrored
  EXPECT_EQ(BlendBefore(commander), 255);
  EXPECT_EQ(calls[black].args[3], 0);  // the sheet is opaque black
  // The first black sheet is blended at blackAlpha.
  EXPECT_EQ(BlendBefore(black), 90);
  EXPECT_EQ(BlendBefore(words), 120);
  EXPECT_EQ(BlendBefore(skipSheet), 40);

  scene->textBoxShown = false;
  scene->textImage = -1;
  headless::ClearCalls();
  scene->draw();
  EXPECT_EQ(IndexOfDraw("Gfx_Draw", "textbox3"), -1);
  EXPECT_EQ(IndexOfDraw("Gfx_Draw", "TextImg"), -1);
}

TEST_F(SceneEventTest, FinaliseReleasesPicturesFontsAndTheArea) {
  auto scene = Start(0);
  Run(*scene, 200);
  // The box is hidden before finalise to check that finalise makes it visible again.
  DialogueBox::Instance().visible = false;
  const int sounds = headless::LiveSounds();
  scene->finalise();
  EXPECT_EQ(headless::LiveImages(), 0);
  EXPECT_EQ(headless::LiveFonts(), 0);
  // Images and fonts are all released, but the number of live sounds is unchanged.
  EXPECT_EQ(headless::LiveSounds(), sounds);
  EXPECT_TRUE(DialogueBox::Instance().visible);
  EXPECT_EQ(AreaMgr::Instance().tickCount, 0);  // a fresh area object
}

TEST_F(SceneEventTest, ReloadMakesFreshPicturesAndFonts) {
  auto scene = Start(0);
  Run(*scene, 70);
  // Frees every image and font so that any handle the scene still held would be dead; reload must
  // replace all of them.
  Gfx_FreeAllImages(0);
  Font_FreeAll();
  scene->reload();
  scene->textBoxShown = true;
  scene->textImage = 0;
  headless::ClearCalls();
  scene->draw();
  for (const headless::Call& call : headless::Calls()) {
    if (call.op == "Gfx_Draw" || call.op == "Gfx_DrawRotated") {
      // The image handle is args[2] for Gfx_Draw and args[4] for Gfx_DrawRotated.
      const int image = static_cast<int>(call.op == "Gfx_Draw" ? call.args[2] : call.args[4]);
      EXPECT_TRUE(headless::IsLive(image)) << call.op << " " << call.text;
    }
    if (call.op == "Font_Draw") {
      EXPECT_TRUE(headless::IsLive(static_cast<int>(call.args[3]))) << call.text;
    }
  }
}

TEST_F(SceneEventTest, AnEventNumberWithoutAScriptGoesToTheLounge) {
  // 20 is not one of the scripted events, so the scene leaves on its first script frame.
  auto scene = Start(20);
  Run(*scene, 60);
  EXPECT_TRUE(changer.requests.empty());
  Run(*scene, 1);
  EXPECT_EQ(changer.requests, std::vector<SceneId>{SceneId::Lounge});
  EXPECT_TRUE(scene->actors.empty());
}

TEST_F(SceneEventTest, RampBgmSetsTheVolumeAlongItsFrames) {
  auto scene = Start(0);
  const int track = SoundBank::Instance().Bgm[1];
  struct Case {
    int stepFrame;
    int volume;  // -1: left alone
  };
  for (const Case c : {Case{-1, -1}, Case{0, 50}, Case{5, 35}, Case{9, 23}, Case{10, 20}, Case{11, -1}}) {
    SCOPED_TRACE(c.stepFrame);
    // Volume 7 marks the track as untouched whenever RampBgm is called outside its frames.
    Snd_SetVolume(7, track);
    scene->stepFrame = c.stepFrame;
    // From 50 to 20 across frames 0 to 10: frame 5 gives 50 - 30 * 5 / 10 = 35, and frame 9 gives
    // 50 - 27 = 23.
    scene->RampBgm(0, 10, 50, 20, 1);
    EXPECT_EQ(headless::SoundVolume(track), c.volume < 0 ? 7 : BgmVolumeToPlatform(c.volume));
  }
}

TEST_F(SceneEventTest, StopBgmAtStopsOnlyAPlayingTrackAtItsFrame) {
  Settings.bgmVolume = 70;
  auto scene = Start(0);
  const int track = SoundBank::Instance().Bgm[4];
  scene->PlayBgmIfStopped(4);
  Snd_SetVolume(12, track);
  // StopBgmAt acts only when stepFrame equals its frame. Stopping also puts the track back at the
  // settings volume.
  scene->stepFrame = 29;
  scene->StopBgmAt(30, 4);
  EXPECT_EQ(Snd_IsPlaying(track), 1);
  scene->stepFrame = 30;
  scene->StopBgmAt(30, 4);
  EXPECT_EQ(Snd_IsPlaying(track), 0);
  EXPECT_EQ(headless::SoundVolume(track), BgmVolumeToPlatform(70));
}

TEST_F(SceneEventTest, MovesStepByWholePixelsFromWhereTheyStarted) {
  auto scene = Start(0);
  scene->stepFrame = 0;
  scene->MoveSecondActor(930, 1200);  // from (720, 1095): 210 / 100 and 105 / 100
  // 210 / 100 truncates to 2, so x goes from 720 to 722.
  EXPECT_EQ(scene->actors[1].x, 722.0f);
  EXPECT_EQ(scene->actors[1].y, 1096.0f);
  scene->followX = 640.5f;
  scene->MoveFollowPoint(1988, 685, 150);  // from (640, 1540): 1348 / 150, -855 / 150
  EXPECT_EQ(scene->followX, 648.5f);
  // -855 / 150 truncates to -5, so 1540 becomes 1535. The x step of 8 is added to the current
  // 640.5, which keeps its half.
  EXPECT_EQ(scene->followY, 1535.0f);
  scene->stepFrame = 7;
  scene->MoveFollowPoint(0, 0, 150);  // the start and target stay those of frame 0
  // At frame 7 the step of 8 still comes from frame 0's start and target, so x advances to 656.5
  // even though the target passed is (0, 0).
  EXPECT_EQ(scene->followX, 656.5f);
}

TEST_F(SceneEventTest, ActorsAnimateThroughTheirCells) {
  auto scene = Start(0);
  Run(*scene, 60);
  scene->stepFrame = 0;
  scene->SetActorAnim(1, 3, 2, 4, 1);
  EXPECT_EQ(scene->actors[1].animCounter, 0);
  std::vector<int> cells;
  for (int frame = 0; frame < 8; ++frame) {
    Run(*scene, 1);
    cells.push_back(scene->actors[1].cell);
  }
  // Cells 4 and 5 alternate, each held for three frames.
  EXPECT_EQ(cells, (std::vector<int>{4, 4, 4, 5, 5, 5, 4, 4}));
  EXPECT_EQ(scene->actors[1].mirror, 1);
}

}  // namespace
