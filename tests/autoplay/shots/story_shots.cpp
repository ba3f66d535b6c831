// The whole story played by the story pilot, from the title's NEWGAME to the last event's
// return to the title, reading every event: one picture at each point of the story, taken
// once the new scene has something to show (the title's menu, the lounge floor, a battle
// under way, an event's first finished page or text picture), and one each of the first
// crew talk and the first visit to the update machine.
#include <cstdio>
#include <string>

#include "app/save.h"
#include "battle/scene_battle.h"
#include "event/dialogue_box.h"
#include "event/scene_event.h"
#include "lounge/scene_lounge.h"
#include "scenes/scene_title.h"
#include "tests/autoplay/pilot/story_pilot.h"
#include "tests/autoplay/shots/shot_modes.h"
#include "tests/autoplay/shots/shot_session.h"

namespace {

// Far more than the story takes with every event read (about 90,000 frames).
constexpr int kFrameLimit = 60 * 60 * 120;
// Frames a lounge or battle is left to settle before its picture.
constexpr int kLoungeSettle = 70;
constexpr int kBattleSettle = 150;

// Whether the scene shows what its picture is for.
bool Ready(const Task* scene, int framesIn) {
  if (const auto* t = dynamic_cast<const Scene_Title*>(scene)) {
    // The pilot chooses GAMESTART as soon as the menu is up: its first frame is the picture.
    return t->State() == TitleState::Menu;
  }
  if (const auto* l = dynamic_cast<const Scene_Lounge*>(scene)) {
    return l->mode != LoungeMode::FadeIn && framesIn >= kLoungeSettle;
  }
  if (const auto* b = dynamic_cast<const Scene_Battle*>(scene)) {
    return (b->State() == BattleState::Running || b->State() == BattleState::Help) && framesIn >= kBattleSettle;
  }
  if (const auto* e = dynamic_cast<const Scene_Event*>(scene)) {
    return (e->textBoxShown && DialogueBox::Instance().MessageComplete()) ||
           (e->textImage >= 0 && e->textImageAlpha == 255);
  }
  return false;
}

std::string PointName(SceneId id, const Task* scene) {
  switch (id) {
    case SceneId::Title: return "title";
    case SceneId::Event: return "event" + std::to_string(dynamic_cast<const Scene_Event&>(*scene).eventNumber);
    case SceneId::Battle: return "battle" + std::to_string(Progress.missionNumber);
    case SceneId::Lounge:
      return "lounge_m" + std::to_string(Progress.missionNumber) + (Progress.missionDone != 0 ? "_done" : "");
    default: return "scene" + std::to_string(static_cast<int>(id));
  }
}

}  // namespace

int RunStoryShots(const ShotOptions& options) {
  SceneId built = SceneId::None;
  ShotSession session;
  if (!session.Start(options.seed, [&built](SceneId id, ISceneChanger* changer) {
        built = id;
        return CreateScene(id, changer);
      })) {
    return 1;
  }
  StoryPilot pilot(options.seed, {});
  KeyPlan keys;

  int point = 0;
  int titles = 0;
  int framesIn = 0;
  int missing = 0;
  std::string wanted;  // the picture owed to the current point, "" once taken
  bool talkShot = false;
  bool machineShot = false;
  auto save = [&](const std::string& name) {
    char file[96];
    std::snprintf(file, sizeof file, "story_%02d_%s.png", point, name.c_str());
    const bool ok = session.Save(options.out / file);
    std::printf("%6d  %s%s\n", session.FrameCount(), file, ok ? "" : " (not written)");
    if (!ok) ++missing;
  };
  while (session.FrameCount() < kFrameLimit) {
    pilot.Plan(session.Current(), keys);
    if (!session.Frame(keys.Finish())) break;
    ++framesIn;
    const Task* scene = session.Current();
    if (built != SceneId::None) {
      if (!wanted.empty()) {
        std::printf("%6d  no picture of %s before it ended\n", session.FrameCount(), wanted.c_str());
        ++missing;
      }
      ++point;
      framesIn = 0;
      wanted = PointName(built, scene);
      if (built == SceneId::Title) ++titles;
      built = SceneId::None;
    }
    if (!wanted.empty() && Ready(scene, framesIn)) {
      save(wanted);
      wanted.clear();
      // Back at the title after the last event: the story is over.
      if (titles == 2) break;
    }
    if (const auto* l = dynamic_cast<const Scene_Lounge*>(scene)) {
      if (!talkShot && l->mode == LoungeMode::Talk && DialogueBox::Instance().MessageComplete()) {
        save(PointName(SceneId::Lounge, scene) + "_talk");
        talkShot = true;
      }
      if (!machineShot && l->mode == LoungeMode::Machine && l->machineDepth == 2) {
        save(PointName(SceneId::Lounge, scene) + "_machine");
        machineShot = true;
      }
    }
  }
  std::printf("story: %d frames, %d points, %d battle restarts%s\n", session.FrameCount(), point,
              pilot.Battles().Restarts(), titles == 2 ? "" : ", NOT back at the title");
  session.Stop();
  return missing == 0 && titles == 2 ? 0 : 1;
}
