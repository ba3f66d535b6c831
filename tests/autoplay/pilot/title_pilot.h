// Starts a new game from the title: GAMESTART, then NEWGAME.
#pragma once

#include "tests/autoplay/pilot/key_plan.h"

class Scene_Title;

class TitlePilot {
 public:
  void Plan(const Scene_Title& title, KeyPlan& keys);
};
