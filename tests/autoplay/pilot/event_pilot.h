// Watches a story event as a player would: reads each page of dialogue and turns it with
// Enter, or, for the events it was told to skip, watches the opening for a little while
// and then presses Space.
#pragma once

#include <set>

#include "tests/autoplay/pilot/key_plan.h"
#include "tests/autoplay/pilot/page_reader.h"

class Scene_Event;

class EventPilot {
 public:
  explicit EventPilot(std::set<int> skipped = {}) : skipped(std::move(skipped)) {}

  void Plan(const Scene_Event& event, KeyPlan& keys);
  bool Skips(int eventNumber) const { return skipped.count(eventNumber) != 0; }

  // Frames of the event watched before Space, counted from the first that can move.
  static constexpr int kWatchFrames = 90;

 private:
  std::set<int> skipped;
  PageReader reader;
};
