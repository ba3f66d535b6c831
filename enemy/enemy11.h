// The last boss: it walks and fires a beam along its diagonals, and on three clocks
// enrages or shields every enemy, drains the player's magcells under a marked strike, or
// releases four rolling hazards. It never collects and never drops anything.
#pragma once

#include "enemy/enemy.h"

namespace Enemy11State {
enum : int { Walk = 1, Enrage = 3, Drain = 4, Shield = 5, Rollers = 6, Beam = 7 };
}

class Enemy11 : public Enemy {
 public:
  Enemy11(int x, int y, int direction) : Enemy(x, y, direction) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;

  int specialClock = 1500;
  int drainClock = 0;
  int rollerClock = 800;

 private:
  void WalkFrame();
  void DrainFrame();
  void ReleaseRollers();
  void FireBeam();
  void Clocks();
  void ChargeSounds();
  void RequestSidesForState();
  void DrawOrbs(const int* cells, int first, int last) const;
  bool Casting() const;
};
