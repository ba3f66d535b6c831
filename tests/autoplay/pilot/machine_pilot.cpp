/*
 * Turns the shopping policy into key presses on the update machine. Decide simulates each purchase
 * on a copy of the progress record and returns the ordered list. Plan builds the queue once per
 * visit and feeds its front to StepToward one frame at a time. StepToward moves the cursors and
 * backs out of wrong menus until Enter buys. Each purchase is logged once its press lands.
 */
#include "tests/autoplay/pilot/machine_pilot.h"

#include <array>

#include "app/keys.h"
#include "app/save.h"
#include "lounge/scene_lounge.h"
#include "lounge/upgrade_menu.h"

namespace {

struct SlotWish {
  int32_t tab;
  int32_t slot;
  int32_t id;
};
// In the order the policy fills them.
constexpr std::array<SlotWish, 6> kSlotWishes = {{
    {MachineTab::Skill, 0, 1},  // シャドウＢ, free
    {MachineTab::Skill, 1, 2},  // シャドウＲ, free
    {MachineTab::Skill, 2, 3},  // シャドウＬ, free
    {MachineTab::Perk, 0, 7},   // ＡＴＫアップ
    {MachineTab::Perk, 1, 5},   // ＨＰアップ
    {MachineTab::Perk, 2, 1},   // ドロップアップＨＰ
}};
// STATUS rows the policy raises, in the order a tie is broken: ATTACK, then HP.
constexpr std::array<int32_t, 2> kLevelOrder = {2, 0};

// Which way round a wrapping cursor of `count` places is shorter.
int CursorKey(int from, int to, int count, int forward, int backward) {
  // C++ % keeps the sign of a negative left side, so count is added back: from 2 to 0 of 3 gives
  // (-2 % 3 + 3) % 3 = 1, which is at most 3 / 2, so forward.
  const int ahead = ((to - from) % count + count) % count;
  return ahead <= count / 2 ? forward : backward;
}

}  // namespace

std::vector<MachinePurchase> MachinePilot::Decide(int32_t skillsOffered, int32_t perksOffered) {
  // Purchases are applied to this local copy so that later prices, ownership and the reserve check
  // see the earlier ones.
  SaveRecord r = Progress;
  std::vector<MachinePurchase> list;
  for (const SlotWish& w : kSlotWishes) {
    const bool skill = w.tab == MachineTab::Skill;
    if (w.id >= (skill ? skillsOffered : perksOffered)) continue;
    int32_t* equipped = skill ? r.equippedSkills : r.equippedPerks;
    uint8_t* owned = skill ? r.ownedSkills : r.ownedPerks;
    // Already in that slot: nothing to press.
    if (equipped[w.slot] == w.id) continue;
    const int price = owned[w.id] != 0 ? 0 : (skill ? SkillPrice(w.id) : PerkPrice(w.id));
    // Free items (owned or zero price) always go through; paid ones must leave kReserve.
    if (price > 0 && r.magcells - price < kReserve) continue;
    r.magcells -= price;
    owned[w.id] = 1;
    equipped[w.slot] = w.id;
    list.push_back({w.tab, w.slot, w.id});
  }
  // Stops once both rows are at level 10 or the cheaper next level would dip below kReserve.
  for (;;) {
    int row = -1;
    for (int32_t candidate : kLevelOrder) {
      const int32_t level = r.statusLevel[candidate];
      if (level >= 10) continue;
      // Strict < keeps the earlier row on a tie, so ATTACK beats HP at equal cost.
      if (row < 0 || LevelUpCost(level) < LevelUpCost(r.statusLevel[row])) row = candidate;
    }
    if (row < 0 || r.magcells - LevelUpCost(r.statusLevel[row]) < kReserve) break;
    list.push_back({MachineTab::Status, row, r.statusLevel[row]});
    r.magcells -= LevelUpCost(r.statusLevel[row]);
    ++r.statusLevel[row];
  }
  return list;
}

bool MachinePilot::Plan(const Scene_Lounge& lounge, KeyPlan& keys) {
  if (!decided) {
    const auto list = Decide(lounge.skillsOffered, lounge.perksOffered);
    queue.assign(list.begin(), list.end());
    decided = true;
  }
  if (!queue.empty()) {
    // A purchase stays at the front over many frames until its buying press is made.
    if (StepToward(lounge, queue.front(), keys)) {
      log.push_back(queue.front());
      queue.pop_front();
    }
    return false;
  }
  // Shopping is over but a menu is still open: back out to the tab choice first.
  if (lounge.machineDepth > 0) {
    keys.Tap(Key::Escape);
    return false;
  }
  return true;
}

bool MachinePilot::StepToward(const Scene_Lounge& lounge, const MachinePurchase& p, KeyPlan& keys) {
  const UpgradeMenu& menu = lounge.upgradeMenu;
  if (lounge.machineDepth == 0) {
    if (lounge.machineTab != p.tab) {
      keys.Tap(CursorKey(lounge.machineTab, p.tab, 3, Key::Down, Key::Up));
    } else {
      keys.Tap(Key::Enter);
    }
    return false;
  }
  // Inside the wrong tab: leave it before moving the tab cursor.
  if (lounge.machineTab != p.tab) {
    keys.Tap(Key::Escape);
    return false;
  }
  const int rows = p.tab == MachineTab::Status ? 4 : 3;
  if (lounge.machineDepth == 1) {
    if (menu.machineRow != p.slot) {
      keys.Tap(CursorKey(menu.machineRow, p.slot, rows, Key::Down, Key::Up));
      return false;
    }
    // On STATUS this press buys; on SKILL and PERK it opens the list.
    return keys.Tap(Key::Enter) && p.tab == MachineTab::Status;
  }
  // In another slot's item list: back out to the slot rows.
  if (menu.machineRow != p.slot) {
    keys.Tap(Key::Escape);
    return false;
  }
  if (menu.machineItem != p.id) {
    const int offered = p.tab == MachineTab::Skill ? lounge.skillsOffered : lounge.perksOffered;
    keys.Tap(CursorKey(menu.machineItem, p.id, offered, Key::Down, Key::Up));
    return false;
  }
  // False when Enter must rest this frame; the same step repeats next frame.
  return keys.Tap(Key::Enter);
}
