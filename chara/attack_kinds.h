// The behaviour of every attack-object kind, as one table of update and draw steps per
// kind, and the battle state the kinds share.
#pragma once

#include <span>

#include "chara/attack_object.h"

// Attack-up and speed-up boosts currently running on the player; the battle zeroes them
// at its start.
extern int AttackBoostCount;
extern int SpeedBoostCount;

// A kind's steps; nullptr means nothing (for an update: never ends by itself).
struct AttackKindSteps {
  bool (*update)(AttackObject& o);
  bool (*updateInLounge)(AttackObject& o);
  void (*draw)(AttackObject& o);
  int drawLayer;
};

// The row of a kind; an all-empty row outside the kinds in use.
const AttackKindSteps& StepsOfKind(int kind);

// Each family's rows, gathered into one table by kind number.
struct AttackKindRow {
  int kind;
  AttackKindSteps steps;
};
std::span<const AttackKindRow> EnemyBlastRows();   // 0, 1, 3, 5..8, 12, 13, 16
std::span<const AttackKindRow> EnemyMoverRows();   // 4, 9, 11, 18
std::span<const AttackKindRow> EnemyFieldRows();   // 2, 10, 14, 15, 17, 19
std::span<const AttackKindRow> PlayerSkillRows();  // 20, 22..25, 30, 34

// Kind 9 draws a new direction while its next step is blocked; after this many draws in
// one frame it gives up and stays where it is until the next frame.
constexpr int kMaxDirectionDraws = 32;
