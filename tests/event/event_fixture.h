// Ground for the story event tests: every picture and sound an event loads (as fakes the
// headless backend can size), a scene changer that remembers requests, and key counters
// driven the way the main loop drives them.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "app/scene.h"
#include "event/scene_event.h"
#include "tests/world/area_fixture.h"

class RecordingSceneChanger : public ISceneChanger {
 public:
  void ChangeScene(SceneId next) override { requests.push_back(next); }
  std::vector<SceneId> requests;
};

class EventTest : public AreaTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One frame of the keyboard: the listed keys are down, all others up.
  static void Keys(std::initializer_list<int> down);
  // A fresh event scene for `eventNumber`, initialised.
  std::unique_ptr<Scene_Event> Start(int eventNumber);
  // Frames of update and draw with the listed keys held for all of them.
  static void Run(Scene_Event& scene, int frames, std::initializer_list<int> down = {});
  // Runs until the scene asks for another or the frames run out, pressing Enter every
  // second frame; the frames it took, or -1 if it never asked.
  int RunToEndWithEnter(Scene_Event& scene, int maxFrames);
  // Runs frames, Enter every second one, until the scene reaches `step` (false if it
  // never does).
  static bool RunToStep(Scene_Event& scene, int step, int maxFrames = 20000);
  // One frame of update and draw, Enter down on even frames.
  static void PressEnterEveryOtherFrame(Scene_Event& scene, int frame);

  RecordingSceneChanger changer;
};
