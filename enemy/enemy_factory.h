// One door to every enemy kind: the battle builds its waves by kind number and loads
// every kind's pictures and sounds through here.
#pragma once

#include <memory>

#include "enemy/enemy.h"

// Kind 0..11 at the world point (x, y) facing `direction`; `variant` goes to the kinds that
// have one (1, 4, 6, 8, 9) and is ignored by the others. nullptr for any other kind.
std::unique_ptr<Enemy> CreateEnemy(int kind, int x, int y, int direction, int variant);

// The shared enemy tables and those of kinds 4 to 11.
void LoadAllEnemyImages();
void LoadAllEnemySounds();
