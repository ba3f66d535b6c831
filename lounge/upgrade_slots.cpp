#include "lounge/upgrade_slots.h"

#include <algorithm>

#include "app/keys.h"
#include "app/platform.h"
#include "app/save.h"
#include "lounge/upgrade_tables.h"

namespace {

constexpr int32_t kSlotChoice = 1;
constexpr int32_t kListChoice = 2;

bool Refused(const SlotPage& page, int id, int slot) {
  // The empty slot may fill any number of slots; anything else only one.
  if (id != 0 && SlotsHold(page.equipped, id)) return true;
  return page.alsoRefused != nullptr && page.alsoRefused(id, slot);
}

// Enter on the list: equip the id under the cursor in the chosen slot, buying it first
// when it is not owned yet. Returns whether the choice was kept.
bool Choose(const UpgradeMenu& menu, MachineFrame& frame, const SlotPage& page) {
  const int id = menu.machineItem;
  const int slot = menu.machineRow;
  const bool owned = page.owned[id] != 0;
  if (Refused(page, id, slot) || (!owned && Progress.magcells < page.price(id))) {
    Snd_Play(frame.sounds.seMachineCant, 1, 1);
    return false;
  }
  Snd_Play(frame.sounds.seMachineDecide2, 1, 1);
  if (!owned) {
    Progress.magcells -= page.price(id);
    page.owned[id] = 1;
  }
  page.equipped[slot] = id;
  page.showOnPlayer(frame, slot, id);
  return true;
}

}  // namespace

bool SlotsHold(const int32_t* equipped, int id) {
  return std::find(equipped, equipped + upgrade::kSlots, id) != equipped + upgrade::kSlots;
}

// Each key acts on the depth the key before it left, so Enter and Escape on one frame
// never leave a closed list with its cursor fields still set.
void UpdateSlotPage(UpgradeMenu& menu, MachineFrame& frame, const SlotPage& page) {
  const int32_t& depth = frame.machineDepth;
  const auto move = [&](int key, bool down) {
    if (!MachineKeyFires(key)) return;
    Snd_Play(frame.sounds.seMachineCursor, 1, 1);
    if (depth == kSlotChoice) {
      menu.machineRow = (menu.machineRow + (down ? 1 : upgrade::kSlots - 1)) % upgrade::kSlots;
    } else if (down) {
      ListDown(menu, page.window, page.length, page.listTop);
    } else {
      ListUp(menu, page.window, page.length, page.listTop);
    }
  };
  move(Key::Up, false);
  move(Key::Down, true);

  if (MachineKeyPressed(Key::Enter)) {
    if (depth == kSlotChoice) {
      // The list opens where its cursor was last left.
      Snd_Play(frame.sounds.seMachineDecide2, 1, 1);
      frame.machineDepth = kListChoice;
    } else if (Choose(menu, frame, page)) {
      frame.machineDepth = kSlotChoice;
    }
  }

  if (MachineKeyPressed(Key::Escape)) {
    Snd_Play(frame.sounds.seMachineUndecide, 1, 1);
    if (depth == kSlotChoice) {
      menu.machineRow = 0;
      menu.machineItem = 0;
      menu.machineListRow = 0;
      page.listTop = 0;
    }
    --frame.machineDepth;
  }
}
