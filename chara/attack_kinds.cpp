// The table of kinds, gathered from the families' rows.
#include "chara/attack_kinds.h"

#include <array>

int AttackBoostCount = 0;
int SpeedBoostCount = 0;

namespace {

using KindTable = std::array<AttackKindSteps, kAttackKindCount>;

// Each family's rows fill the slot of their kind; a kind no row names keeps empty steps, and a
// kind named twice keeps the row of the later family.
KindTable BuildTable() {
  KindTable table{};
  for (auto rows : {EnemyBlastRows(), EnemyMoverRows(), EnemyFieldRows(), PlayerSkillRows()}) {
    for (const AttackKindRow& row : rows) table[row.kind] = row.steps;
  }
  return table;
}

}  // namespace

// The table is built on the first call only; a kind out of range, such as -1, gets the shared
// empty steps.
const AttackKindSteps& StepsOfKind(int kind) {
  static const KindTable table = BuildTable();
  static const AttackKindSteps none{};
  return kind >= 0 && kind < kAttackKindCount ? table[kind] : none;
}
