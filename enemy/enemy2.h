// A slow brute guarded on every side, with a ground slam and a one-time smoke attack
// when badly hurt.
#pragma once

#include "enemy/enemy.h"

namespace Enemy2State {
enum : int { Pause = 2, Chase = 3, Brace = 4, Slam = 5, Smog = 6 };
}

class Enemy2 : public Enemy {
 public:
  Enemy2(int x, int y, int direction) : Enemy(x, y, direction) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;
  void Release() override;

  int walkSound = -1;
  int slamSound = -1;
  int impactSound = -1;
  int walkFade = 3;
  bool smogUsed = false;

 private:
  void StartSlam();
  void SlamIfClose();
  void StepWalkSound();
};
