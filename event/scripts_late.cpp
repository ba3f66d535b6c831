// The later chapters: the laboratory dream and waking from it, the commander's promise,
// the alarm before the sixth mission, and the last event, which saves and ends the story.
#include "app/save.h"
#include "app/settings.h"
#include "event/event_scripts.h"
#include "event/script_steps.h"

using namespace script;

void ScriptEvent12(Scene_Event& e) {
  // As in event 2 but deeper: p=0 gives 255, p=150 gives 155, p=299 gives 254; applied only while
  // steps 51 to 53 run.
  if (e.step >= 51 && e.step <= 53) {
    // The dream flickers in and out of the dark.
    const int p = (e.sceneFrame - 160) % 300;
    e.blackAlpha = p < 150 ? 255 - p * 100 / 150 : (p - 150) * 100 / 150 + 155;
  }
  switch (e.step) {
    case 50:
      e.PlayBgmIfStopped(3);
      // Track 3 rises from 0 to Q over the first 100 frames, the whole of this step.
      e.RampBgm(0, 100, 0, Q(e), 3);
      Frames(e, 100);
      break;
    case 51:
      Dialogue(e);
      Anim(e, 0, 10, 2, 2, 0);
      break;
    case 52:
      Frames(e, 50);
      break;
    case 53:
      Dialogue(e);
      break;
    case 54:
      e.FadeOutStep();
      break;
    case 55:
      // Track 3 falls from Q to 0 by frame 40 and is stopped there, ten frames before the step
      // ends.
      e.RampBgm(0, 40, Q(e), 0, 3);
      e.StopBgmAt(40, 3);
      Frames(e, 50);
      break;
    case 56:
      // Chains straight into event 13 instead of returning to the lounge.
      Progress.eventNumber = 13;
      e.RequestScene(SceneId::Event);
      break;
  }
}

void ScriptEvent13(Scene_Event& e) {
  switch (e.step) {
    case 49:
      e.PlayBgmIfStopped(1);
      // Track 1 rises from 0 to Q between frames 30 and 100.
      e.RampBgm(30, 100, 0, Q(e), 1);
      Frames(e, 100);
      break;
    case 50:
      e.FadeInStep();
      Anim(e, 0, 10, 2, 2, 0);
      break;
    case 51:
      Frames(e, 100);
      break;
    case 52:
    case 54:
      Dialogue(e);
      break;
    case 53:
      Anim(e, 0, 10, 2, 0, 1);
      Frames(e, 100);
      break;
    case 55:
      Walk(e, 0, 2, -1);
      e.FadeOutStep();
      Anim(e, 0, 10, 2, 6, 0);
      break;
    case 56:
      e.RampBgm(50, 100, Q(e), V(e), 1);
      Frames(e, 100);
      break;
    case 57:
      e.RequestScene(SceneId::Lounge);
      break;
  }
}

void ScriptEvent4(Scene_Event& e) {
  // Camera and actor 0 move together, keeping actor 0 at a fixed offset from the follow point.
  const auto follow = [&e](float dx, float dy) {
    Camera(e, dx, dy);
    Walk(e, 0, dx, dy);
  };
  switch (e.step) {
    case 52:
      e.PlayBgmIfStopped(1);
      // Track 1 drops from V to Q over this 100-frame step.
      e.RampBgm(0, 100, V(e), Q(e), 1);
      Frames(e, 100);
      break;
    case 53:
      follow(2, -1);
      e.FadeInStep();
      Anim(e, 0, 10, 2, 6, 0);
      Anim(e, 1, 15, 2, 0, 0);
      break;
    case 54:
      follow(2, -1);
      // Ends on position, not time: at 2 a frame, the length depends on where actor 0 began.
      Until(e, e.actors[0].x >= 1000);
      break;
    case 55:
      Dialogue(e);
      Anim(e, 0, 10, 2, 2, 0);
      break;
    case 56:
      follow(6, -3);
      Anim(e, 0, 5, 4, 12, 0);
      // Three times the speed, with a four-cell cycle from cell 12; a walk from x 1000 reaches
      // 1475 on its 80th frame.
      Until(e, e.actors[0].x >= 1475);
      break;
    case 57:
      Dialogue(e);
      Anim(e, 0, 10, 2, 2, 1);
      break;
    case 58:
    case 60:
    case 62:
      Dialogue(e);
      break;
    case 59:
      Anim(e, 1, 15, 2, 0, 1);
      Frames(e, 50);
      break;
    case 61:
      Anim(e, 1, 15, 2, 0, 0);
      Frames(e, 100);
      break;
    case 63:
      // Actor 1 walks (-3,1.5) a frame across steps 63 to 66.
      Walk(e, 1, -3, 1.5f);
      Dialogue(e);
      Anim(e, 0, 10, 2, 0, 0);
      Anim(e, 1, 15, 2, 4, 0);
      break;
    case 64:
      Walk(e, 1, -3, 1.5f);
      Anim(e, 0, 10, 2, 2, 0);
      Frames(e, 100);
      break;
    case 65:
      Walk(e, 1, -3, 1.5f);
      Dialogue(e);
      break;
    case 66:
      Walk(e, 1, -3, 1.5f);
      e.FadeOutStep();
      break;
    case 67:
      e.RampBgm(0, 100, Q(e), V(e), 1);
      Frames(e, 100);
      break;
    case 68:
      e.RequestScene(SceneId::Lounge);
      break;
  }
}

void ScriptEvent5(Scene_Event& e) {
  switch (e.step) {
    case 48:
      e.PlayBgmIfStopped(4);
      e.RampBgm(0, 100, 0, Q(e), 4);
      Frames(e, 100);
      break;
    case 49:
      Camera(e, -2, 1);
      e.FadeInStep();
      Anim(e, 0, 15, 2, 0, 1);
      break;
    case 50:
      Camera(e, -2, 1);
      // Ends once the camera has panned to 1600 at 2 a frame; actor 0 is not moved with it.
      Until(e, e.followX <= 1600);
      break;
    case 51:
    case 56:
      Frames(e, 100);
      break;
    case 52:
    case 55:
    case 57:
      Dialogue(e);
      break;
    case 53:
      Walk(e, 1, 6, -3);
      Anim(e, 0, 15, 2, 0, 0);
      Anim(e, 1, 8, 2, 12, 0);
      // Actor 1 moves (6,-3) a frame until x 1500, while actor 0 turns back unmirrored.
      Until(e, e.actors[1].x >= 1500);
      break;
    case 54:
      Anim(e, 1, 14, 2, 5, 0);
      Frames(e, 80);
      break;
    case 58:
      Walk(e, 0, 6, -3);
      Walk(e, 1, 6, -3);
      e.FadeOutStep();
      Anim(e, 0, 5, 2, 6, 0);
      Anim(e, 1, 8, 2, 12, 0);
      break;
    case 59:
      e.RampBgm(0, 90, Q(e), 0, 4);
      e.StopBgmAt(90, 4);
      Frames(e, 100);
      break;
    case 60:
      // Unlike the other events here, this one leads into a battle.
      e.RequestScene(SceneId::Battle);
      break;
  }
}

namespace {

// Event 6 walks the two of them up the deck in stages, a few words at each.
void WalkTogether(Scene_Event& e, float untilFollowX) {
  Camera(e, 2, -1);
  Walk(e, 0, 2, -1);
  Walk(e, 1, 2, -1);
  Until(e, e.followX >= untilFollowX);
}

}  // namespace

void ScriptEvent6(Scene_Event& e) {
  const auto follow = [&e](float dx, float dy) {
    Camera(e, dx, dy);
    Walk(e, 0, dx, dy);
  };
  switch (e.step) {
    case 49:
      // Track 1 drops from V to Q over 90 frames; the crew table's row for mission 6 done, which
      // leads here, keeps the music rather than fading it.
      e.RampBgm(0, 90, V(e), Q(e), 1);
      Frames(e, 100);
      break;
    case 50:
      follow(2, 1);
      e.FadeInStep();
      Anim(e, 0, 10, 2, 4, 1);
      break;
    case 51:
      follow(2, 1);
      Until(e, e.actors[0].x >= 1240);
      break;
    case 52:
      Anim(e, 0, 10, 2, 0, 1);
      Frames(e, 80);
      break;
    case 53:
    case 58:
    case 60:
    case 62:
    case 64:
    case 66:
    case 68:
    case 70:
      Dialogue(e);
      break;
    case 54:
      // Track 1 fades to 0 and is stopped within 30 frames while actor 0 walks on to x 1440.
      e.RampBgm(0, 30, Q(e), 0, 1);
      e.StopBgmAt(30, 1);
      follow(2, 1);
      Anim(e, 0, 10, 2, 4, 1);
      Until(e, e.actors[0].x >= 1440);
      break;
    case 55:
      Dialogue(e);
      Anim(e, 0, 10, 2, 0, 1);
      break;
    case 56:
      Walk(e, 1, 2, -1);
      Anim(e, 0, 10, 2, 0, 0);
      Anim(e, 1, 15, 2, 6, 0);
      Until(e, e.actors[1].x >= 1340);
      break;
    case 57:
      Anim(e, 1, 15, 2, 2, 0);
      Frames(e, 100);
      break;
    case 59:
      Frames(e, 100);
      break;
    case 61:
      e.PlayBgmIfStopped(5);
      // A ramp from frame 0 to 1 sets track 5 to Q at once.
      e.RampBgm(0, 1, 0, Q(e), 5);
      // Each WalkTogether stage ends 60 further along followX; at 2 a frame, the stages after the
      // first last about 30 frames.
      WalkTogether(e, 1500);
      break;
    case 63:
      WalkTogether(e, 1560);
      break;
    case 65:
      WalkTogether(e, 1620);
      break;
    case 67:
      WalkTogether(e, 1680);
      break;
    case 69:
      e.RampBgm(0, 90, Q(e), 0, 5);
      e.StopBgmAt(90, 5);
      Frames(e, 100);
      break;
    case 71:
      Frames(e, 60);
      break;
    case 72:
      e.PlayBgmIfStopped(6);
      e.RampBgm(0, 1, 0, Q(e), 6);
      Dialogue(e);
      break;
    case 73:
      follow(6, -3);
      // Actor 1 starts 10 frames late, so it trails actor 0 by 10 × (6,-3) = (60,-30).
      if (e.stepFrame >= 10) Walk(e, 1, 6, -3);
      e.FadeOutStep();
      Anim(e, 0, 5, 2, 6, 0);
      break;
    case 74:
      e.RampBgm(0, 90, Q(e), 0, 6);
      e.StopBgmAt(90, 6);
      Frames(e, 300);
      break;
    case 75:
      // Progress is set to mission 6 done before SaveProgress so that the saved record holds it;
      // chapter mode is then unlocked and the title follows.
      Progress.missionNumber = 6;
      Progress.missionDone = 1;
      SaveProgress();
      UnlockChapterMode();
      e.RequestScene(SceneId::Title);
      break;
  }
}
