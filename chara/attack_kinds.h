// The behaviour of every attack-object kind, as one table of update and draw steps per
// kind, and the battle state the kinds share.
#pragma once

#include <cstddef>
#include <span>

#include "chara/attack_object.h"
#include "chara/chara_common.h"

// Attack-up and speed-up boosts currently running on the player; the battle zeroes them
// at its start.
extern int AttackBoostCount;
extern int SpeedBoostCount;

// The battle's characters as the kinds see them: its player (null outside a battle or
// the lounge) and its live enemies in list order.
CharaCommon* BattlePlayer();
int BattleEnemyCount();
CharaCommon* BattleEnemy(int i);

// A kind's steps; nullptr means nothing (for an update: never ends by itself).
struct AttackKindSteps {
  bool (*update)(AttackObject& o);
  bool (*updateInLounge)(AttackObject& o);
  void (*draw)(AttackObject& o);
  int drawLayer;
  // Frames after its last hit a target can be hit again; 0: once per object.
  int rearm = 0;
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

// Hits every armed target for which touches(target) holds: the object's damage, its
// facing as the attacker's direction.
template <typename Touches>
void HitArmed(AttackObject& o, int hitKind, int effectKind, CharaCommon* attacker, Touches touches) {
  for (std::size_t i = 0; i < o.targets.size(); ++i) {
    if (o.canHit[i] && touches(*o.targets[i])) {
      o.HitTarget(static_cast<int>(i), o.damage, o.facing, hitKind, effectKind, attacker);
    }
  }
}

// The enemy kinds' hit: guards do not apply and nobody can be countered.
template <typename Touches>
void EnemyHit(AttackObject& o, int effectKind, Touches touches) {
  HitArmed(o, HitKind::Unguarded, effectKind, nullptr, touches);
}

// The enemy kinds' usual shape: an ellipse around the object.
inline void EnemyHitEllipse(AttackObject& o, int effectKind, int ry, int rx) {
  EnemyHit(o, effectKind, [&](const CharaCommon& c) { return c.HitEllipse(o.posX, o.posY, ry, rx); });
}

// A cell index that runs on one cell every `ticks` frames of the object's life.
inline int CycleCell(int t, int ticks, int cells) { return t / ticks % cells; }

// The signs of a diagonal facing's step: 0 (-, -), 1 (-, +), 2 (+, +), 3 (+, -).
inline constexpr int kFacingSignX[4] = {-1, -1, 1, 1};
inline constexpr int kFacingSignY[4] = {-1, 1, 1, -1};

// Kind 9 draws a new direction while its next step is blocked; after this many draws in
// one frame it gives up and stays where it is until the next frame.
constexpr int kMaxDirectionDraws = 32;
