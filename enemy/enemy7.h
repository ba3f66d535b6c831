// A stationary crystal boss: it sends out waves in set patterns, calls strikes on the
// player, and changes its patterns (raising a barrier each time) at 750 and 300 hit points.
#pragma once

#include "enemy/enemy.h"

// It has no Idle: its start state is PhaseA1.
namespace Enemy7State {
enum : int { PhaseA1 = 0, PhaseB1 = 1, PhaseA2 = 2, PhaseB2 = 3, PhaseA3 = 4, PhaseB3 = 5 };
}

class Enemy7 : public Enemy {
 public:
  Enemy7(int x, int y, int direction) : Enemy(x, y, direction) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;

  int waveDir = 0;
  int volleyMode = 0;
  int quadrant = 0;
  bool contactHit = false;
  int contactCooldown = 0;
  bool barrierReady1 = true;
  bool barrierReady2 = true;

 private:
  void FireWave(int dir);
  void CallStrike();
  void StrikeEvery(int period);
  void PhaseB2Frame(int t);
  void PhaseB3Frame(int t);
  void Contact();
  bool Humming() const;
};
