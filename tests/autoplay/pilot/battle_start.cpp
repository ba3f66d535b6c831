#include "tests/autoplay/pilot/battle_start.h"

#include "app/save.h"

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
  Progress.magcells = MagcellBudget(battleNo) - LoadoutCost(loadout);
  PlayerBaseStats.hp = PlayerBaseStats.maxHp = HpSpForLevel(loadout.levels[0]);
  PlayerBaseStats.sp = PlayerBaseStats.maxSp = HpSpForLevel(loadout.levels[1]);
  PlayerBaseStats.attack = AttackForLevel(loadout.levels[2]);
  PlayerBaseStats.speed = SpeedForLevel(loadout.levels[3]);
  ProgressBackup = Progress;
}

SceneFactory StartInBattle() {
  return [first = true](SceneId id, ISceneChanger* changer) mutable {
    if (first) {
      first = false;
      id = SceneId::Battle;
    }
    return CreateScene(id, changer);
  };
}
