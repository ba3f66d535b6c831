// Shared ground for the front-end scene tests: a data folder holding every picture
// and sound these scenes load, a scene changer that remembers requests, and key
// counters driven the way the main loop drives them.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "app/scene.h"
#include "platform/headless/headless.h"
#include "tests/support/headless_fixture.h"

class RecordingChanger : public ISceneChanger {
 public:
  void ChangeScene(SceneId next) override { requests.push_back(next); }
  std::vector<SceneId> requests;
};

class FrontEndTest : public HeadlessTest {
 protected:
  void SetUp() override;

  // One frame of the keyboard: the listed keys are down (their counters grow), all
  // others are up.
  static void Keys(std::initializer_list<int> down);
  // Frames of update and draw with the listed keys held for all of them.
  static void Run(Task& scene, int frames, std::initializer_list<int> down = {});
  // One frame with these keys just pressed, then a frame with every key up.
  static void Tap(Task& scene, std::initializer_list<int> keys);

  // Calls made since the last ClearCalls, by name.
  static int CountCalls(const std::string& op, double firstArg);
  // Plays of `sound` as a one-shot effect from the start (Snd_Play(sound, 1, 1)).
  static int EffectPlays(int sound);
  // Size of each font created so far, by handle.
  static std::map<int, int> FontSizes();

  RecordingChanger changer;
};
