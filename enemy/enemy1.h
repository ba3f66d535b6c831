// A caster that keeps its distance, fires at the player and now and then unleashes a
// barrage; the variant sets how often.
#pragma once

#include "enemy/enemy.h"

namespace Enemy1State {
enum : int { Shoot = 2, Barrage = 3, Flee = 4 };
}

class Enemy1 : public Enemy {
 public:
  Enemy1(int x, int y, int direction, int variant) : Enemy(x, y, direction), variant(variant) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;
  void Release() override;

  int walkFrames = 0;
  int barrageTimer = 0;
  int fireLoop = -1;
  float aimX = 0.0f;
  float aimY = 0.0f;
  int variant = 0;

 private:
  void Fire(float x, float y, int power);
  void RequestSidesForState();
};
