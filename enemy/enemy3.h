// A dasher that charges along the diagonal it shares with the player and, once old
// enough, summons strikes around the area.
#pragma once

#include "enemy/enemy.h"

namespace Enemy3State {
enum : int { Pause = 2, Wander2 = 3, Watch = 4, Stalk = 5, Dash = 6, Summon = 7 };
}

class Enemy3 : public Enemy {
 public:
  Enemy3(int x, int y, int direction) : Enemy(x, y, direction) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;
  void Release() override;

  int dashSound = -1;
  bool dashReady = true;
  int summonTimer = 0;
  bool summonReady = true;

 private:
  void Roam();
  void DashFrame();
  void SummonStrikes();
  void TickSummonClock();
  void RequestSidesForState();
};
