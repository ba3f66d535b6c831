/*
 * Prepares a battle start: SetUpProgress resets Progress and fills it from a loadout, and
 * StartInBattle wraps the scene factory so that only its first call is turned into the battle
 * scene.
 */
#include "tests/autoplay/pilot/battle_start.h"

#include "app/save.h"
#include "lounge/upgrade_menu.h"

void SetUpProgress(int battleNo, const BattleLoadout& loadout) {
  ResetProgress();
  Progress.missionNumber = battleNo;
  Progress.battleHelpPending = battleNo == 1 ? 1 : 0;
  Progress.loungeHelpPending = 0;
  for (int i = 0; i < 4; ++i) Progress.statusLevel[i] = loadout.levels[i];
  for (int i = 0; i < 3; ++i) {
    Progress.equippedSkills[i] = loadout.skills[i];
    Progress.ownedSkills[loadout.skills[i]] = 1;
    Progress.equippedPerks[i] = loadout.perks[i];
    Progress.ownedPerks[loadout.perks[i]] = 1;
  }
  for (int32_t id : loadout.extraOwnedPerks) Progress.ownedPerks[id] = 1;
  for (int32_t id : loadout.extraOwnedSkills) Progress.ownedSkills[id] = 1;
  Progress.magcells = MagcellBudget(battleNo) - LoadoutCost(loadout);
  RecomputeBaseStats();
  // Copied after the stats are recomputed, so the backup holds the finished record.
  ProgressBackup = Progress;
}

SceneFactory StartInBattle() {
  // The mutable flag lives in this lambda object, so later ids pass through unchanged.
  return [first = true](SceneId id, ISceneChanger* changer) mutable {
    if (first) {
      first = false;
      id = SceneId::Battle;
    }
    return CreateScene(id, changer);
  };
}
