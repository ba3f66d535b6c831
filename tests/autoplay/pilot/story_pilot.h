// Plays the story from the title: looks at the scene on screen and hands the frame to the
// pilot for it. Battles go to the battle hands given at construction, so the same story
// pilot plays with whichever battle player a test or tool brings.
#pragma once

#include <functional>
#include <set>

#include "tests/autoplay/pilot/event_pilot.h"
#include "tests/autoplay/pilot/key_plan.h"
#include "tests/autoplay/pilot/lounge_pilot.h"
#include "tests/autoplay/pilot/title_pilot.h"

class Task;
class Scene_Battle;

class StoryPilot {
 public:
  using BattleHands = std::function<void(const Scene_Battle&, KeyPlan&)>;

  // `skippedEvents`: the story events watched only until Space skips them.
  StoryPilot(BattleHands battle, std::set<int> skippedEvents);

  // This frame's keys for whatever scene is current (nullptr: none yet).
  void Plan(const Task* scene, KeyPlan& keys);

  const LoungePilot& Lounge() const { return lounge; }
  const EventPilot& Events() const { return events; }

 private:
  BattleHands battle;
  TitlePilot title;
  EventPilot events;
  LoungePilot lounge;
};
