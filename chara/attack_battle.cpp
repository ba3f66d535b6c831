// Where the attack kinds meet the battle's characters.
#include "battle/battle_globals.h"
#include "chara/attack_kinds.h"
#include "chara/player.h"
#include "enemy/enemy.h"

CharaCommon* BattlePlayer() { return CurrentPlayer; }

int BattleEnemyCount() { return static_cast<int>(BattleEnemies.size()); }

CharaCommon* BattleEnemy(int i) { return BattleEnemies[i]; }
