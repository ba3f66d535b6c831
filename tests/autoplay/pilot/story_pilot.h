// Plays the story from the title: looks at the scene on screen and hands the frame to the
// pilot for it.
#pragma once

#include <cstdint>
#include <set>

#include "tests/autoplay/pilot/battle_pilot.h"
#include "tests/autoplay/pilot/event_pilot.h"
#include "tests/autoplay/pilot/key_plan.h"
#include "tests/autoplay/pilot/lounge_pilot.h"
#include "tests/autoplay/pilot/title_pilot.h"

class Task;

class StoryPilot {
 public:
  // `seed` drives the battle pilot; `skippedEvents`: the story events watched only until
  // Space skips them.
  StoryPilot(uint32_t seed, std::set<int> skippedEvents);

  // This frame's keys for whatever scene is current (nullptr: none yet).
  void Plan(const Task* scene, KeyPlan& keys);

  const LoungePilot& Lounge() const { return lounge; }
  const EventPilot& Events() const { return events; }
  const BattlePilot& Battles() const { return battle; }

 private:
  BattlePilot battle;
  TitlePilot title;
  EventPilot events;
  LoungePilot lounge;
};
