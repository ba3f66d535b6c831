// Starting a numbered battle the way the lounge's gate does, from a progress record a
// player could have reached by then, for any backend.
#pragma once

#include "app/scene_mgr.h"
#include "tests/autoplay/pilot/battle_loadouts.h"

// Fills Progress, its backup and the base stats for mission `battleNo` with this loadout:
// everything it names owned and worn, the rest of the budget kept as magcells. Battle 1
// keeps the help screen a new player sees.
void SetUpProgress(int battleNo, const BattleLoadout& loadout);

// The game's own scenes, except that the first one is the battle of Progress's mission.
SceneFactory StartInBattle();
