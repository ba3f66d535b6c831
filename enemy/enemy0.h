// A small melee walker: it roams, retreats now and then, and strikes along its facing
// diagonal when the player comes close.
#pragma once

#include "enemy/enemy.h"

namespace Enemy0State {
enum : int { Retreat = 2, Attack = 4 };
}

class Enemy0 : public Enemy {
 public:
  Enemy0(int x, int y, int direction) : Enemy(x, y, direction) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;

  bool strikeDone = false;

 private:
  void StrikeIfClose();
  void StrikeFrame();
  void RequestSidesForState();
};
