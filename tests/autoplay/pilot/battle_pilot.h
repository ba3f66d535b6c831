// A steering player for a battle: it reads what a person would see on the screen (where
// everyone stands, which sides show a counter or a guard, what is winding up, what flies
// at it) and answers with keys only. It walks round the floor's holes at the enemy it
// chose (one that drains the magcells or heals the others first, else the nearest),
// turns to face it on a diagonal whose side does not counter, swings, dodges strikes it
// sees coming, picks up what falls, uses its equipped skills when they pay, and gets
// through the help screen and the game-over menu (RESTART) like anyone would.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tests/autoplay/pilot/battle_route.h"
#include "tests/autoplay/pilot/key_plan.h"
#include "tests/autoplay/pilot/threat_reading.h"

class Scene_Battle;
class Player;
class Enemy;

class BattlePilot {
 public:
  explicit BattlePilot(uint32_t seed = 1);
  // This frame's keys for a battle scene in any of its states: help, running, paused,
  // game over (RESTART through the menu), clear and fade-out.
  void Plan(const Scene_Battle& battle, KeyPlan& keys);

  // How many times the pilot chose RESTART on the game-over screen.
  int Restarts() const { return restarts; }
  // What the pilot set out to do on its last fight frame, in a word or two.
  const char* Intent() const { return intent; }

 private:
  void PlanFight(const Scene_Battle& battle, KeyPlan& keys);
  void PlanGameOver(const Scene_Battle& battle, KeyPlan& keys);
  // Walks toward (x, y); turns aside for a while when a wall holds the player.
  void TryAttackOrApproach(const Scene_Battle& battle, const Player& p, KeyPlan& keys);
  const Enemy* ChooseTarget(const Scene_Battle& battle, const Player& p);
  void WalkToward(const Player& p, float x, float y, KeyPlan& keys);
  bool TryDodge(const Player& p, KeyPlan& keys);

  std::mt19937 rng;
  BattleRoute route;
  // The enemy gone for, and the wave it belongs to (a new wave may reuse its memory).
  const Enemy* chosen = nullptr;
  int chosenWave = -1;
  int battleNo = 0;
  std::vector<Threat> floorThreats;  // read once per frame the player may act
  int restarts = 0;
  const char* intent = "";
  bool restartChosen = false;
  // Wall handling: frames the player has not moved while walking, and a detour.
  float lastX = 0.0f;
  float lastY = 0.0f;
  int stuckFrames = 0;
  int detourDir = -1;
  int detourFrames = 0;
  // Where the player is heading to get out of what is about to land.
  bool hasEscape = false;
  float escapeX = 0.0f;
  float escapeY = 0.0f;
};
