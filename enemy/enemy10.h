// The tougher soldier: the same moves as Enemy8 with fixed waits and a red bomb, no
// collecting, no drops and no perks.
#pragma once

#include "enemy/enemy8.h"

class Enemy10 : public Soldier {
 public:
  Enemy10(int x, int y, int direction);
  void Setup() override;

 protected:
  SoldierWaits Waits() const override;
};
