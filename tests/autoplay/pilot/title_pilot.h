// Starts play from the title: GAMESTART, then CONTINUE when a save is offered, else
// NEWGAME.
#pragma once

#include "tests/autoplay/pilot/key_plan.h"

class Scene_Title;

class TitlePilot {
 public:
  void Plan(const Scene_Title& title, KeyPlan& keys);
};
