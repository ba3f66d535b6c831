// A line of text every few frames about a running battle, for finding out why the pilot
// does not finish one: the wave, the player, the magcells, the pilot's intent and every
// enemy by kind, state, hit points, side marks and position. Off unless asked for.
#pragma once

#include <cstdio>

class Scene_Battle;
class BattlePilot;

// The interval in frames named by TIVA_BATTLE_TRACE, or 0 when it is unset.
int BattleTraceInterval();

void TraceBattle(std::FILE* out, int frame, const Scene_Battle& battle, const BattlePilot& pilot);
