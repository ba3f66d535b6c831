// Spends a lounge visit as a player would: closes the first-visit help, talks to each of
// the crew in turn, shops at the update machine when it is open, then rests in the rest
// room once the mission is done or takes the gate to the next one, answering the prompt
// with YES. Walking goes through the floor walker, talking and reading through the keys.
#pragma once

#include <vector>

#include "lounge/scene_lounge.h"
#include "tests/autoplay/pilot/floor_walker.h"
#include "tests/autoplay/pilot/key_plan.h"
#include "tests/autoplay/pilot/machine_pilot.h"
#include "tests/autoplay/pilot/page_reader.h"

class LoungePilot {
 public:
  enum class Errand { Talk, Machine, Gate, Rest };
  struct Item {
    Errand errand;
    int character;  // index into the lounge's crew, for Talk
  };

  void Plan(const Scene_Lounge& lounge, KeyPlan& keys);

  // What this visit is for, in order; built on the visit's first frame.
  static std::vector<Item> Agenda(const Scene_Lounge& lounge);

  const MachinePilot& Machine() const { return machine; }
  // Errands finished over all visits, by kind: talks held, machine visits, gates, rests.
  int Done(Errand errand) const { return done[static_cast<int>(errand)]; }

 private:
  void StartVisit(const Scene_Lounge& lounge);
  void Roam(const Scene_Lounge& lounge, LoungeMode before, KeyPlan& keys);
  void Finish();
  // Where the current errand is carried out.
  FloorWalker::Goal GoalOf(const Scene_Lounge& lounge, const Item& item) const;

  const Scene_Lounge* visiting = nullptr;
  LoungeMode lastMode = LoungeMode::FadeIn;
  std::vector<Item> agenda;
  size_t next = 0;
  bool planned = false;  // the walker knows the way to agenda[next]
  bool engaged = false;  // Enter was pressed at the errand's place
  FloorWalker walker;
  MachinePilot machine;
  PageReader reader;
  int done[4] = {};
};
