/*
 * Builds an enemy from its kind number through a table of makers indexed 0 to 11, and chains the
 * two image and two sound loaders so one call loads every enemy's tables.
 */
#include "enemy/enemy_factory.h"

#include "enemy/enemy0.h"
#include "enemy/enemy1.h"
#include "enemy/enemy10.h"
#include "enemy/enemy11.h"
#include "enemy/enemy2.h"
#include "enemy/enemy3.h"
#include "enemy/enemy4.h"
#include "enemy/enemy5.h"
#include "enemy/enemy6.h"
#include "enemy/enemy7.h"
#include "enemy/enemy8.h"
#include "enemy/enemy9.h"
#include "enemy/enemy_sheets.h"

namespace {

using Maker = std::unique_ptr<Enemy> (*)(int x, int y, int direction, int variant);

// Plain drops the variant so every maker fits the one Maker signature.
template <typename Kind>
std::unique_ptr<Enemy> Plain(int x, int y, int direction, int) {
  return std::make_unique<Kind>(x, y, direction);
}
template <typename Kind>
std::unique_ptr<Enemy> WithVariant(int x, int y, int direction, int variant) {
  return std::make_unique<Kind>(x, y, direction, variant);
}

// The slot is the kind number.
constexpr Maker kMakers[12] = {
    Plain<Enemy0>, WithVariant<Enemy1>, Plain<Enemy2>,       Plain<Enemy3>,
    WithVariant<Enemy4>, Plain<Enemy5>, WithVariant<Enemy6>, Plain<Enemy7>,
    WithVariant<Enemy8>, WithVariant<Enemy9>, Plain<Enemy10>, Plain<Enemy11>,
};

}  // namespace

std::unique_ptr<Enemy> CreateEnemy(int kind, int x, int y, int direction, int variant) {
  // Out-of-range kinds return nullptr rather than indexing past the table.
  if (kind < 0 || kind >= 12) return nullptr;
  return kMakers[kind](x, y, direction, variant);
}

void LoadAllEnemyImages() {
  LoadEnemyImages();
  LoadLateEnemyImages();
}

void LoadAllEnemySounds() {
  LoadEnemySounds();
  LoadLateEnemySounds();
}
