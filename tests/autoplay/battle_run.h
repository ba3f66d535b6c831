// One numbered battle played by the BattlePilot through the real main loop over the
// headless backend, started from a progress record as the lounge's gate would leave it.
#pragma once

#include <cstdint>

#include "app/scene.h"
#include "tests/autoplay/pilot/battle_start.h"

struct BattleRunResult {
  bool cleared = false;             // the battle reached its clear
  SceneId handedTo = SceneId::None;  // the scene it asked for afterwards
  int frames = 0;                   // loop iterations, restarts included
  int restarts = 0;
  int32_t magcellsAtClear = 0;
  int32_t magcellsAfter = 0;
  int32_t missionDoneAfter = 0;
  int32_t eventNumberAfter = 0;
  int clearReward = 0;
};

// Plays until the battle hands over to another scene, or until `maxRestarts` restarts
// have been used up, or `frameLimit` frames. Startup and shutdown of the loop included.
BattleRunResult PlayBattle(int battleNo, uint32_t seed, int maxRestarts, int frameLimit);
