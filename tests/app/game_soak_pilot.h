// The soak's hands on the keyboard: random keys weighted by what is on the screen, which
// after a while in one place lean towards the way out, so a long run passes through every
// scene. It only reads the scenes; everything it does goes through the keys.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "app/scene.h"

// What the soak counts: the scenes and the states of them that matter to a player.
enum class SoakKind : int {
  Title, Options, Credits, Event, Lounge, Machine, Battle, GameOver, Pause, AltEnter, Count
};
const char* SoakKindName(SoakKind kind);

// The kind shown by the current scene (never AltEnter, which is an act, not a place).
SoakKind KindOf(const Task* scene);

class SoakPilot {
 public:
  explicit SoakPilot(uint32_t seed) : random(seed) {}

  // A new scene object has started: its clock restarts and it gets a fresh plan.
  void SceneStarted();
  // Decides the keys of the next frame and holds them on the headless keyboard.
  void Press(const Task* scene);
  // True when the keys just pressed make the Alt+Enter combination.
  bool SwitchingWindow() const { return altEnterStep == 2; }

 private:
  // What the stay in the current scene is for, chosen when it starts.
  enum class Goal { Wander, Machine, Mission, Options, Title };
  struct StayPlan {
    bool chosen = false;
    bool fight = false;  // in a battle: goes for the enemies instead of pressing at random
    bool machineFirst = false;
    Goal exit = Goal::Title;
    Goal current = Goal::Wander;
    int steerFrames = 0;
    int machineFrames = 0;
    int stuckFrames = 0;
    int detourFrames = 0;
    int detourKey = 0;
    int targetSpot = -2;
    bool hasTarget = false;
    int targetX = 0;
    int targetY = 0;
    float lastX = 0.0f;
    float lastY = 0.0f;
  };
  struct Mix {
    int key;
    double toggle;  // chance per frame that the key changes between up and down
  };

  void Randomly(const std::vector<Mix>& mix);
  void Tap(int key);
  void Hold(int key) { want[key] = true; }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
  int Budget(int shortest, int longest) { return std::uniform_int_distribution<int>(shortest, longest)(random); }

  void TitleKeys(const Task* scene);
  void BattleKeys(const Task* scene);
  void LoungeKeys(const Task* scene);
  void EventKeys();
  void PromptKeys(int cursor, int wantedCursor);
  void WalkTo(const Task* scene, int spot);
  void StepToward(float x, float y, float targetX, float targetY);
  void Fight(const Task* scene);
  void AltEnter();

  std::mt19937 random;
  std::array<bool, 256> want{};
  std::array<bool, 256> down{};
  int sceneFrames = 0;
  int budget = 0;
  int altEnterStep = 0;
  StayPlan plan;
};
