// A caster that warps from tile to tile, leaving a blast wherever it reappears; after
// every fifth warp it calls a storm of strikes over the whole floor or sits down to
// collect magcells, the more likely the more it is hurt.
#pragma once

#include "enemy/enemy.h"

namespace Enemy4State {
enum : int { Warp = 1, Storm = 2 };
}

class Enemy4 : public Enemy {
 public:
  // variant: extra frames of the first Idle.
  Enemy4(int x, int y, int direction, int variant) : Enemy(x, y, direction), waitCycles(variant) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;

  int warpCount = 0;
  int waitCycles = 0;
  bool stanceFlip = false;  // guards its flanks instead of front and back

 private:
  void ChooseStormOrCollect();
  void StormVolley();
  void CollectFrame();
};

// The storm-or-collect choice for a draw r of Sys_Random(4): true = collect.
bool Enemy4Collects(int hp, int maxHp, bool playerNear, int r);
