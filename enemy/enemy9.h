// A slow, guarded crawler that charges up and rains strikes near itself or on the player,
// and chants a heal for every enemy of the battle unless it is hit first. Every Enemy9
// plays the same two looping sounds.
#pragma once

#include "enemy/enemy.h"

namespace Enemy9State {
enum : int { Crawl = 1, RainNear = 2, HealAll = 3, RainFar = 4 };
}

// The rain and heal waits of a variant, in frames; 0 and 0 outside 0..3.
struct Enemy9Waits {
  int rain;
  int heal;
};
Enemy9Waits Enemy9WaitsOf(int variant);

class Enemy9 : public Enemy {
 public:
  Enemy9(int x, int y, int direction, int variant) : Enemy(x, y, direction), variant(variant) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;

  int loopA = -1;
  int loopB = -1;
  int fadeA = 10;
  int fadeB = 10;
  int variant = 0;
  int rainTimer = 0;
  int healTimer = 0;
  float aimX = 0.0f;
  float aimY = 0.0f;

 private:
  void Charge();
  void RainDrops(float x, float y);
  void PlayLoops();
  void Triggers(const Enemy9Waits& waits);
  void DrawChant(const int* cells, int releaseAt) const;
};
