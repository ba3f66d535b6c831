// Who stands in the lounge for each mission and mission state, what they say, which
// spots are open and where the gate and the rest room lead next.
#pragma once

#include <array>
#include <cstdint>

#include "app/scene.h"

class Scene_Lounge;

struct CrewPlace {
  int kind;
  int x, y;
  int direction;
  int talk;
};

// Everything the script decides for one lounge visit.
struct CrewPlan {
  static constexpr int kMaxCrew = 3;
  std::array<CrewPlace, kMaxCrew> crew{};
  int crewCount = 0;
  bool gateOpen = false;
  bool restRoomOpen = false;
  bool machineOpen = false;
  SceneId nextScene = SceneId::Battle;
  int32_t eventNumber = -1;  // the story event the next scene plays; -1 leaves it alone
  bool fadeBgm = true;
};

// The plan for (missionNumber, missionDone); a chapter run empties the lounge and sends
// the gate straight to a battle.
CrewPlan PlanCrew(int32_t missionNumber, int32_t missionDone, bool chapterRun);

// Builds the lounge's crew from the plan of the saved progress and applies the rest of it
// (open spots, next scene, event number, music fade).
void SetupLoungeCharacters(Scene_Lounge& lounge);
