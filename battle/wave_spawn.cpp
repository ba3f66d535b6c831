// Turning the battle's script into enemies on the floor and the player at its start.
#include <algorithm>

#include "app/save.h"
#include "battle/scene_battle.h"
#include "battle/wave_script.h"
#include "chara/player.h"
#include "enemy/enemy_factory.h"

namespace {

constexpr int kBattleMode = 1;

}  // namespace

void Scene_Battle::SpawnWave() {
  // SpawnEnemyAt fills slots by spawnIndex, so it has to start from slot 0 on each wave.
  spawnIndex = 0;
  const BattleScript* script = FindBattleScript(battleNo);
  // With no script, or once the waves are used up, nothing is built, but waveIndex still advances.
  if (script != nullptr && waveIndex < script->waveCount) {
    // Set only on the first call, so waveCount cannot change during the battle.
    if (waveIndex == 0) waveCount = script->waveCount;
    const int wave = waveIndex + 1;
    const auto inWave = [wave](const WaveEntry& e) { return e.wave == wave; };
    // Slots are sized to the wave's entry count first, so each SpawnEnemyAt writes its own slot,
    // in script order.
    enemies.resize(std::count_if(script->entries.begin(), script->entries.end(), inWave));
    for (const WaveEntry& e : script->entries) {
      if (!inWave(e)) continue;
      if (e.point) {
        SpawnEnemyAt(e.kind, e.a, e.b, e.facing, e.parameter);
      } else {
        SpawnEnemyAtTile(e.kind, e.a, e.b, e.facing, e.parameter, e.dx, e.dy);
      }
    }
    // A slot whose kind has no class stays empty; nothing later may meet an empty slot.
    enemies.erase(std::remove(enemies.begin(), enemies.end(), nullptr), enemies.end());
    if (waveIndex == 0) {
      const PlayerStart& start = script->start;
      if (start.point) {
        PlacePlayerAt(start.a, start.b, start.facing);
      } else {
        PlacePlayerAtTile(start.a, start.b, start.facing);
      }
    }
  }
  // The count of calls made, which UpdateRunning compares with waveCount to decide between the
  // next wave and the clear.
  ++waveIndex;
}

void Scene_Battle::SpawnEnemyAtTile(int kind, int a, int b, int facing, int parameter, int dx, int dy) {
  const FloorPoint centre = TileCentre(a, b);
  SpawnEnemyAt(kind, centre.x + dx, centre.y + dy, facing, parameter);
}

void Scene_Battle::SpawnEnemyAt(int kind, int x, int y, int facing, int parameter) {
  // Stops an entry that has no slot from writing past the list.
  if (spawnIndex >= 0 && spawnIndex < static_cast<int>(enemies.size())) {
    enemies[spawnIndex] = CreateEnemy(kind, x, y, facing, parameter);
  }
  ++spawnIndex;
}

void Scene_Battle::PlacePlayerAtTile(int a, int b, int facing) {
  const FloorPoint at = TileCentre(a, b);
  PlacePlayerAt(at.x, at.y, facing);
}

// The player gets this wave's enemies, so it has to be called after they are built, and it takes
// the base stats too.
void Scene_Battle::PlacePlayerAt(int x, int y, int facing) {
  std::vector<Enemy*> list;
  for (const auto& enemy : enemies) list.push_back(enemy.get());
  const PlayerBaseStatsRecord& s = PlayerBaseStats;
  player->Initialise(x, y, facing, kBattleMode, std::move(list), s.hp, s.maxHp, s.sp, s.maxSp, s.attack, s.speed);
}
