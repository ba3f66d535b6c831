/*
 * Sets up the Enemy8 soldier on the shared Soldier logic: fixed body and setup numbers, the traits
 * the Soldier code branches on, and a four-row table of shot and bomb waits picked by variant.
 */
#include "enemy/enemy8.h"

#include "enemy/enemy_sheets.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 20}, {0, 0}, {20, 11}, {-20, 11}};
constexpr EnemySetup kSetup = {250, 50, 11, 20, 30, kBody, {20, 0, 0, 0, 80}};

constexpr SoldierTraits kTraits = {enemy8Cells, &seEnemy8Attack, 6, true, true, 3, false};
constexpr SoldierWaits kWaits[4] = {{300, 500}, {300, 400}, {200, 600}, {700, 300}};

}  // namespace

SoldierWaits Enemy8WaitsOf(int variant) {
  return variant >= 0 && variant < 4 ? kWaits[variant] : SoldierWaits{0, 0};
}

Enemy8::Enemy8(int x, int y, int direction, int variant) : Soldier(x, y, direction, kTraits), variant(variant) {}

void Enemy8::Setup() { ApplySetup(kSetup); }

SoldierWaits Enemy8::Waits() const { return Enemy8WaitsOf(variant); }
