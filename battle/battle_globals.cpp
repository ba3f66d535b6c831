/*
 * Defines the battle's shared player pointer, null until set, and enemy list.
 */
#include "battle/battle_globals.h"

Player* CurrentPlayer = nullptr;
std::vector<Enemy*> BattleEnemies;
