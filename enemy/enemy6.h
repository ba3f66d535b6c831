// A heavy melee brute: it stalks the player along the diagonals and strikes once or three
// times, and on its own clocks raises an aura of wandering hazards or a triple ring blast.
#pragma once

#include "enemy/enemy.h"

namespace Enemy6State {
enum : int { Walk = 1, Prowl = 2, Heavy = 3, Triple = 4, Aura = 5, Blast = 6 };
}

// The aura and blast periods of a variant, in frames; 0 for variants outside 0..2.
struct Enemy6Periods {
  int aura;
  int blast;
};
Enemy6Periods Enemy6PeriodsOf(int variant);

class Enemy6 : public Enemy {
 public:
  Enemy6(int x, int y, int direction, int variant) : Enemy(x, y, direction), variant(variant) {}
  void Setup() override;
  void Update() override;
  void Animate() override;
  void Draw() override;
  void Release() override;

  int walkLoop = -1;
  int auraSound = -1;
  int blastSound = -1;
  int auraFade = 10;
  int blastFade = 10;
  int auraTimer = 0;
  int blastTimer = 0;
  // Strikes: a window hits only while it is clear. Aura: the touch needs it set.
  bool hitFlag = false;
  int variant = 0;

 private:
  void Stalk();
  void StrikeCheck(float reachSq, int onSeven);
  void Strike(int damage);
  void AuraFrame();
  void PlaySounds();
  void Pace(const Enemy6Periods& periods);
  void RequestSidesForState();
  bool Roaming() const;
};
