/*
 * Writes trace lines for a running battle: one summary of the wave, scene state, magcells, player
 * and the pilot's intent, then one indented line for each enemy, tagged with its kind number.
 */
#include "tests/autoplay/pilot/battle_trace.h"

#include <algorithm>
#include <cstdlib>

#include "app/save.h"
#include "battle/drop_mgr.h"
#include "battle/scene_battle.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "tests/autoplay/pilot/battle_pilot.h"
#include "tests/autoplay/pilot/enemy_kind.h"

int BattleTraceInterval() {
  const char* v = std::getenv("TIVA_BATTLE_TRACE");
  // Any set value gives at least 1, so a non-numeric or zero value still yields an interval of 1.
  return v == nullptr ? 0 : std::max(1, std::atoi(v));
}

void TraceBattle(std::FILE* out, int frame, const Scene_Battle& battle, const BattlePilot& pilot) {
  const Player* p = battle.ThePlayer();
  if (p == nullptr) return;
  int items = 0;
  // Counts only the drops not yet picked up.
  for (const ItemDrop& i : DropMgr::Instance().items) items += i.picked ? 0 : 1;
  std::fprintf(out, "f%d w%d/%d st%d cells%d | P hp%d/%d sp%d st%d (%.0f,%.0f) items%d | %s\n", frame,
               battle.WaveIndex(), battle.WaveCount(), static_cast<int>(battle.State()), Progress.magcells, p->hp,
               p->maxHp, p->sp, p->state, p->posX, p->posY, items, pilot.Intent());
  for (const auto& e : battle.Enemies()) {
    std::fprintf(out, "    E%d st%d t%d hp%d/%d sides%d%d%d%d hit%d (%.0f,%.0f)\n", EnemyKindOf(*e), e->state,
                 e->stateTimer, e->hp, e->maxHp, e->sideMark[0], e->sideMark[1], e->sideMark[2], e->sideMark[3],
                 e->wasHit ? 1 : 0, e->posX, e->posY);
  }
}
