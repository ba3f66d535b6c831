// The battle's player and enemy list, reachable from anything that acts in a battle
// (attack objects aim at them, the drop manager reads the player's position).
#pragma once

#include <vector>

class Player;
class Enemy;

extern Player* CurrentPlayer;
extern std::vector<Enemy*> BattleEnemies;
