// The soldiers: they strike at close range, shoot along their diagonals and call bombs
// on the player. Enemy8 also collects magcells when left far alone; Enemy10, its tougher
// sibling, never collects, never drops and takes no perks.
#pragma once

#include "enemy/enemy.h"

namespace SoldierState {
enum : int { Walk = 1, Retreat = 2, Strike = 3, Shoot = 4, Bomb = 5 };
}

// How long a soldier waits between shots and between bombs, in frames.
struct SoldierWaits {
  int shot;
  int bomb;
};

// What differs between the two soldier kinds.
struct SoldierTraits {
  const int* cells;
  const int* attackSound;
  int bombKind;
  bool collects;
  bool crossesToPlayer;  // crosses to the player's diagonal every 50 frames while walking
  int retreatDraw;       // Walk turns to Retreat on Sys_Random(retreatDraw) == 1
  bool retreatsByClock;  // Retreat ends on the life clock instead of after 60 frames
};

class Soldier : public Enemy {
 public:
  Soldier(int x, int y, int direction, const SoldierTraits& traits) : Enemy(x, y, direction), traits(traits) {}
  void Update() override;
  void Animate() override;
  void Draw() override;

  int shotTimer = 0;
  int bombTimer = 0;
  bool strikeDone = false;

 protected:
  virtual SoldierWaits Waits() const = 0;

 private:
  void WalkFrame();
  void RetreatFrame();
  void StrikeFrame();
  void AttackTriggers(const SoldierWaits& waits);
  void RequestSidesForState();
  bool Roaming() const;

  const SoldierTraits& traits;
};

class Enemy8 : public Soldier {
 public:
  Enemy8(int x, int y, int direction, int variant);
  void Setup() override;

  int variant = 0;

 protected:
  SoldierWaits Waits() const override;
};

// The shot and bomb waits of an Enemy8 variant; 0 and 0 outside 0..3.
SoldierWaits Enemy8WaitsOf(int variant);
