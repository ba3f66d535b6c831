// A harmless wanderer that keeps away from the player and, left alone far away, kneels
// and drains magcells quickly.
#pragma once

#include "enemy/enemy.h"

namespace Enemy5State {
enum : int { Wander = 1, Drift = 2, Kneel = 3 };
}

class Enemy5 : public Enemy {
 public:
  Enemy5(int x, int y, int direction) : Enemy(x, y, direction) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;

 private:
  void CollectFrame();
};
