// The first chapters: waking aboard the ship, the first mission's return, a fellow
// collector, and the first dream.
#include "app/platform.h"
#include "app/save.h"
#include "app/sound_bank.h"
#include "event/event_scripts.h"
#include "event/script_steps.h"

using namespace script;

namespace {
// Indices into the event's text images, one per 300 frames; eight entries hold step 1 until
// stepFrame 2400, where index 8 is past the end and the step ends.
constexpr int kOpeningImageOrder[] = {0, 1, 2, 3, 4, 5, 0, 6};
constexpr int kDreamImageOrder[] = {0, 1, 3, 4, 5, 2, 0, 6};
}  // namespace

void ScriptEvent0(Scene_Event& e) {
  switch (e.step) {
    case 0:
      e.PlayBgmIfStopped(3);
      Frames(e, 100);
      break;
    case 1:
      ShowTextImages(e, kOpeningImageOrder);
      break;
    case 2:
      Frames(e, 200);
      break;
    case 3:
      // Track 3 ramps from V to 0 over step frames 0 to 10 and is stopped at 10, while track 1
      // starts at Q unless it is already playing.
      e.RampBgm(0, 10, V(e), 0, 3);
      e.StopBgmAt(10, 3);
      StartBgmQuiet(e, 1);
      e.FadeInStep();
      Anim(e, 0, 20, 2, 0, 0);
      break;
    case 4:
      Frames(e, 100);
      break;
    case 5:
    case 8:
    case 12:
    case 14:
    case 16:
      Dialogue(e);
      break;
    case 6:
      // The pan and the walk run for frames 0 to 99; at frame 100 actor 1 gets cells from 0,
      // unmirrored, and the step ends.
      if (e.stepFrame < 100) {
        e.MoveSecondActor(930, 1200);
        e.MoveFollowPoint(930, 1200, 100);
        Anim(e, 1, 15, 2, 4, 1);
      } else {
        Anim(e, 1, 15, 2, 0, 0);
        e.NextStep();
      }
      break;
    case 7:
      Frames(e, 100);
      break;
    case 9:
      e.MoveFollowPoint(640, 1540, 100);
      e.MoveSecondActor(330, 1500);
      Anim(e, 1, 15, 2, 4, 0);
      // Ends at frame 100, matching the 100 frames given to MoveFollowPoint.
      Until(e, e.stepFrame == 100);
      break;
    case 10:
      Dialogue(e);
      Anim(e, 1, 15, 2, 0, 0);
      break;
    case 11:
      Anim(e, 0, 20, 2, 2, 0);
      // A one-frame step that only swaps actor 0's cells.
      e.NextStep();
      break;
    case 13:
      e.MoveFollowPoint(1988, 685, 150);
      Until(e, e.stepFrame == 150);
      break;
    case 15:
      e.MoveFollowPoint(640, 1540, 150);
      Until(e, e.stepFrame == 150);
      break;
    case 17:
      Dialogue(e);
      // Actor 1 moves (4,-2) each frame for as long as the dialogue stays on this step.
      Walk(e, 1, 4, -2);
      Anim(e, 1, 15, 2, 6, 0);
      break;
    case 18:
      e.FadeOutStep();
      // While the picture fades out, track 1 is raised back from Q to V over 20 frames.
      e.RampBgm(0, 20, Q(e), V(e), 1);
      break;
    case 19:
      LoungeEntry = 0;
      e.RequestScene(SceneId::Lounge);
      break;
  }
}

void ScriptEvent1(Scene_Event& e) {
  // Camera and actor 0 share the (-2,1) move, so actor 0 keeps its offset from the follow point
  // while actor 1 moves (3,1.5) a frame.
  const auto walkIn = [&e] {
    Camera(e, -2, 1);
    Walk(e, 0, -2, 1);
    Walk(e, 1, 3, 1.5f);
  };
  switch (e.step) {
    case 0:
      if (e.stepFrame == 50) StartBgmQuiet(e, 1);
      Frames(e, 100);
      break;
    case 1:
      walkIn();
      e.FadeInStep();
      Anim(e, 0, 10, 2, 4, 0);
      Anim(e, 1, 15, 2, 4, 1);
      break;
    case 2:
      walkIn();
      // Here walkIn runs in frames 0 to 56, 57 calls, on top of those made during the fade-in
      // step.
      Until(e, e.stepFrame == 56);
      break;
    case 3:
      Anim(e, 0, 10, 2, 0, 0);
      Anim(e, 1, 15, 2, 2, 0);
      Frames(e, 30);
      break;
    case 4:
    case 6:
    case 8:
      Dialogue(e);
      break;
    case 5:
      e.MoveFollowPoint(1664, 1135, 50);
      Until(e, e.stepFrame == 50);
      break;
    case 7:
      e.MoveFollowPoint(1800, 780, 50);
      Until(e, e.stepFrame == 50);
      break;
    case 9:
      // Actor 1 keeps moving (-3,1.5) each frame through steps 9 to 12, so its walk spans two
      // dialogues, a pause and the fade.
      Walk(e, 1, -3, 1.5f);
      Dialogue(e);
      Anim(e, 1, 15, 2, 4, 0);
      break;
    case 10:
      Walk(e, 1, -3, 1.5f);
      Anim(e, 0, 10, 2, 0, 1);
      Frames(e, 50);
      break;
    case 11:
      Walk(e, 1, -3, 1.5f);
      Dialogue(e);
      break;
    case 12:
      Walk(e, 1, -3, 1.5f);
      e.FadeOutStep();
      e.RampBgm(0, 40, Q(e), V(e), 1);
      break;
    case 13:
      e.RequestScene(SceneId::Lounge);
      break;
  }
}

void ScriptEvent38(Scene_Event& e) {
  switch (e.step) {
    case 0:
      StartBgmQuiet(e, 1);
      Camera(e, 2, -1);
      Walk(e, 0, 2, -1);
      e.FadeInStep();
      Anim(e, 0, 10, 2, 2, 0);
      Anim(e, 1, 15, 2, 2, 1);
      break;
    case 1:
      Camera(e, 2, -1);
      Walk(e, 0, 2, -1);
      Until(e, e.stepFrame == 130);
      break;
    case 2:
    case 4:
      Dialogue(e);
      Anim(e, 1, 15, 2, 0, 1);
      break;
    case 3:
      Walk(e, 1, 3, 1.5f);
      Anim(e, 1, 15, 2, 4, 1);
      Until(e, e.stepFrame == 20);
      break;
    case 5:
      Anim(e, 0, 10, 2, 2, 1);
      Frames(e, 30);
      break;
    case 6:
    case 8:
    case 10:
      Dialogue(e);
      break;
    case 7:
      e.MoveFollowPoint(780, 640, 100);
      Until(e, e.stepFrame == 100);
      break;
    case 9:
      e.MoveFollowPoint(960, 1170, 100);
      Until(e, e.stepFrame == 100);
      break;
    case 11:
      e.FadeOutStep();
      if (e.stepFrame >= 0 && e.stepFrame < 20) {
        // Integer steps of (V/4)*stepFrame/20 over frames 0 to 19: with V 100 and Q 75, frame 10
        // gives 87 and frame 19 gives 98, so Q + V/4 itself is never reached.
        SoundBank::Instance().SetBgmVolume(1, Q(e) + V(e) / 4 * e.stepFrame / 20);
      }
      break;
    case 12:
      e.RequestScene(SceneId::Lounge);
      break;
  }
}

void ScriptEvent2(Scene_Event& e) {
  if (e.step == 1 || e.step == 2) {
    // Near darkness that breathes: the words are the only thing clearly seen.
    const int p = (e.sceneFrame - 110) % 300;
    // Triangle wave on sceneFrame, so it runs on unbroken across steps 1 and 2: p=0 gives 255,
    // p=75 gives 230, p=150 gives 205, p=225 gives 230.
    e.blackAlpha = p < 150 ? 255 - p * 50 / 150 : (p - 150) * 50 / 150 + 205;
  }
  switch (e.step) {
    case 0:
      Frames(e, 50);
      break;
    case 1:
      if (e.stepFrame == 50) {
        SoundBank& bank = SoundBank::Instance();
        if (Snd_IsPlaying(bank.Bgm[3]) == 0) Snd_Play(bank.Bgm[3], 1, 1);
        bank.fadeCounter = 10;
        bank.fadeLength = 10;
      }
      Frames(e, 100);
      break;
    case 2:
      ShowTextImages(e, kDreamImageOrder);
      break;
    case 3:
      e.FadeOutStep();
      break;
    case 4:
      e.RampBgm(0, 50, V(e), 0, 3);
      // Track 3 is silent from frame 50; the step still runs to frame 100.
      e.StopBgmAt(50, 3);
      Frames(e, 100);
      break;
    case 5:
      e.RequestScene(SceneId::Lounge);
      break;
  }
}
