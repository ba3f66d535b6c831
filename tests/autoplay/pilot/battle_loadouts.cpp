/*
 * Holds a loadout for each of the twenty missions and the two sums a test needs to check them: the
 * magcells a player could hold before a mission, and what a loadout cost at the machine.
 * MagcellBudget adds clear rewards to the starting count, and LoadoutCost prices every level step
 * and every owned item through the upgrade tables. A loadout is within reach when its cost does
 * not pass the budget of its mission.
 */
#include "tests/autoplay/pilot/battle_loadouts.h"

#include "battle/scene_battle_rules.h"
#include "lounge/upgrade_tables.h"

namespace {

// The three free shadows in slot order, worn by missions 1 to 9.
constexpr std::array<int32_t, 3> kShadows = {SkillId::ShadowB, SkillId::ShadowR, SkillId::ShadowL};
// From mission 10 the arrow takes the middle slot from シャドウＲ, which stays owned.
constexpr std::array<int32_t, 3> kArrowR = {SkillId::ShadowB, SkillId::Arrow, SkillId::ShadowL};

}  // namespace

// Levels HP, SP, ATTACK, SPEED; equipped skills; equipped perks; perks and skills owned
// but not worn.
const std::array<BattleLoadout, 20> kBattleLoadouts = {{
    /* 1 */ {{1, 1, 2, 1}, kShadows, {PerkId::DropUpHp, 0, 0}, {}},
    /* 2 */ {{2, 1, 2, 1}, kShadows, {PerkId::DropUpHp, 0, 0}, {}},
    /* 3 */ {{2, 1, 3, 1}, kShadows, {PerkId::DropUpHp, 0, 0}, {}},
    /* 4 */ {{3, 1, 3, 1}, kShadows, {PerkId::AtkUp, PerkId::HpUp, PerkId::DropUpHp}, {}},
    /* 5 */ {{3, 1, 4, 2}, kShadows, {PerkId::AtkUp, PerkId::HpUp, PerkId::DropUpHp}, {}},
    /* 6 */ {{4, 1, 4, 2}, kShadows, {PerkId::AtkUp, PerkId::HpUp, PerkId::DropUpHp}, {}},
    /* 7 */ {{4, 1, 4, 2}, kShadows, {PerkId::AtkUp, PerkId::HpUp, PerkId::DropUpHp}, {}},
    /* 8 */ {{5, 1, 5, 2}, kShadows, {PerkId::AtkUp, PerkId::HpUp, PerkId::QuarterRecover}, {PerkId::DropUpHp}},
    /* 9 */ {{5, 1, 6, 2}, kShadows, {PerkId::AtkUp, PerkId::CellGuard, PerkId::QuarterRecover},
             {PerkId::HpUp, PerkId::DropUpHp}},
    /* 10 */ {{6, 1, 6, 2}, kArrowR, {PerkId::AtkUp, PerkId::CellGuard, PerkId::QuarterRecover},
              {PerkId::HpUp, PerkId::DropUpHp}, {SkillId::ShadowR}},
    /* 11 */ {{6, 1, 7, 2}, kArrowR, {PerkId::AtkUp, PerkId::CellGuard, PerkId::QuarterRecover},
              {PerkId::HpUp, PerkId::DropUpHp}, {SkillId::ShadowR}},
    /* 12 */ {{7, 4, 7, 2}, kArrowR, {PerkId::AtkUp, PerkId::CellGuard, PerkId::QuarterRecover},
              {PerkId::HpUp, PerkId::DropUpHp}, {SkillId::ShadowR}},
    /* 13 */ {{7, 4, 8, 2}, kArrowR, {PerkId::AtkUp, PerkId::CellGuard, PerkId::QuarterRecover},
              {PerkId::HpUp, PerkId::DropUpHp}, {SkillId::ShadowR}},
    /* 14 */ {{8, 4, 8, 3}, kArrowR, {PerkId::AtkUp, PerkId::ForceThrough, PerkId::CellGuard},
              {PerkId::HpUp, PerkId::DropUpHp, PerkId::QuarterRecover}, {SkillId::ShadowR}},
    /* 15 */ {{9, 4, 9, 3}, kArrowR, {PerkId::AtkUp, PerkId::ForceThrough, PerkId::LastStand},
              {PerkId::HpUp, PerkId::DropUpHp, PerkId::QuarterRecover, PerkId::CellGuard}, {SkillId::ShadowR}},
    /* 16 */ {{10, 4, 9, 4}, kArrowR, {PerkId::AtkUp, PerkId::ForceThrough, PerkId::LastStand},
              {PerkId::HpUp, PerkId::DropUpHp, PerkId::QuarterRecover, PerkId::CellGuard}, {SkillId::ShadowR}},
    /* 17 */ {{10, 4, 10, 5}, kArrowR, {PerkId::AtkUp2, PerkId::ForceThrough, PerkId::CellGuard},
              {PerkId::AtkUp, PerkId::HpUp, PerkId::DropUpHp, PerkId::QuarterRecover, PerkId::LastStand},
              {SkillId::ShadowR}},
    /* 18 */ {{10, 5, 10, 7}, kArrowR, {PerkId::AtkUp2, PerkId::ForceThrough, PerkId::LastStand},
              {PerkId::AtkUp, PerkId::HpUp, PerkId::DropUpHp, PerkId::QuarterRecover, PerkId::CellGuard},
              {SkillId::ShadowR}},
    /* 19 */ {{10, 5, 10, 9}, kArrowR, {PerkId::AtkUp2, PerkId::ForceThrough, PerkId::LastStand},
              {PerkId::AtkUp, PerkId::HpUp, PerkId::DropUpHp, PerkId::QuarterRecover, PerkId::CellGuard},
              {SkillId::ShadowR}},
    /* 20 */ {{10, 5, 10, 10}, kArrowR, {PerkId::AtkUp2, PerkId::ForceThrough, PerkId::LastStand},
              {PerkId::AtkUp, PerkId::HpUp, PerkId::DropUpHp, PerkId::QuarterRecover, PerkId::CellGuard},
              {SkillId::ShadowR}},
}};

// Mission 1 runs no loop and gets the bare 300, and for mission 3 the sum is 300 plus
// BattleClearReward(1) and BattleClearReward(2). A mission of 0 or below also gives 300.
int32_t MagcellBudget(int mission) {
  int32_t budget = 300;
  for (int b = 1; b < mission; ++b) budget += BattleClearReward(b);
  return budget;
}

int32_t LoadoutCost(const BattleLoadout& loadout) {
  int32_t cost = 0;
  // Each level step is priced by the level it starts from: ATTACK at 3 adds kLevelUpCost[1] and
  // kLevelUpCost[2], level 1 adds nothing, and kLevelUpCost[0] is never read.
  for (int32_t level : loadout.levels) {
    for (int32_t l = 1; l < level; ++l) cost += upgrade::kLevelUpCost[l];
  }
  // Equipped and merely owned items are counted alike, each at its menu price. An id of 0 marks an
  // empty slot and adds nothing, and any other id indexes the menu table directly.
  for (int32_t id : loadout.skills) {
    if (id > 0) cost += upgrade::kSkillMenu[id].price;
  }
  for (int32_t id : loadout.perks) {
    if (id > 0) cost += upgrade::kPerkMenu[id].price;
  }
  // The owned-but-not-worn lists are padded with 0 to their fixed sizes of five and two, so the
  // same id check skips the padding.
  for (int32_t id : loadout.extraOwnedPerks) {
    if (id > 0) cost += upgrade::kPerkMenu[id].price;
  }
  for (int32_t id : loadout.extraOwnedSkills) {
    if (id > 0) cost += upgrade::kSkillMenu[id].price;
  }
  return cost;
}
