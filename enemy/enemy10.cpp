/*
 * A Soldier with its own traits and constant waits. ApplySetup with Perks::Ignored gives it 500
 * hit points, guard 50 per side and all-zero drop weights.
 */
#include "enemy/enemy10.h"

#include "enemy/enemy_kit.h"
#include "enemy/enemy_sheets.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 20}, {0, 0}, {20, 11}, {-20, 11}};
constexpr EnemySetup kSetup = {500, 50, 11, 20, 50, kBody, {0, 0, 0, 0, 0}};

constexpr SoldierTraits kTraits = {enemy10Cells, &seEnemy10Attack, 5, false, false, 2, true};

}  // namespace

Enemy10::Enemy10(int x, int y, int direction) : Soldier(x, y, direction, kTraits) {}

void Enemy10::Setup() { ApplySetup(kSetup, Perks::Ignored); }

SoldierWaits Enemy10::Waits() const { return {300, 500}; }
