// PERK: three passive slots, of which at most one raises an item's drop rate.
#include <algorithm>

#include "app/platform.h"
#include "app/save.h"
#include "app/text.h"
#include "app/text_layout.h"
#include "chara/player.h"
#include "lounge/upgrade_menu.h"
#include "lounge/upgrade_slots.h"
#include "lounge/upgrade_tables.h"

namespace {

// Returns true as soon as SlotHoldsDropPerk reports a drop-rate perk in any of the upgrade::kSlots
// slots, and false when none does.
bool AnySlotHoldsDropPerk() {
  for (int slot = 0; slot < upgrade::kSlots; ++slot) {
    if (SlotHoldsDropPerk(slot)) return true;
  }
  return false;
}

// A drop-rate perk may replace the one in its own slot but never stand beside it.
bool DropPerkClash(int id, int slot) {
  // A non-drop-rate id always passes. A drop-rate id is refused only when the target slot holds no
  // drop-rate perk and some other slot does, so the one drop-rate perk can still be swapped in its
  // own slot.
  return upgrade::IsDropRatePerk(id) && !SlotHoldsDropPerk(slot) && AnySlotHoldsDropPerk();
}

// The slot and id are ignored. Choose has already stored the id in Progress, so rebuilding all of
// the display player's stats picks up the new perk.
void ShowPerksOnPlayer(MachineFrame& frame, int, int) { ShowStatsOnPlayer(frame.player); }

void DrawDescription(int id, int font) {
  const char* description = upgrade::kPerkMenu[id].description;
  // A row whose description key is nullptr draws nothing; in kPerkMenu only id 0, the empty slot,
  // has none.
  if (description != nullptr) Font_Draw(480, 520, Text(description), MenuWhite(), font, 0, 0);
}

}  // namespace

void UpgradeMenu::UpdatePerkPage(MachineFrame& frame) {
  // Choose calls DropPerkClash after its own duplicate check. listTop is bound by reference, so
  // scrolling moves perkListTop itself.
  const SlotPage page{Progress.equippedPerks, Progress.ownedPerks, PerkPrice, upgrade::kPerkWindow,
                      frame.perksOffered, perkListTop, DropPerkClash, ShowPerksOnPlayer};
  UpdateSlotPage(*this, frame, page);
}

void UpgradeMenu::DrawPerkPage(const MachineFrame& frame) const {
  const unsigned white = MenuWhite();
  const UpgradeFonts& fonts = frame.fonts;
  const UpgradePageImages& images = frame.images;
  // Rows drawn are capped at the six-row window; for example, 4 perks offered draws 4 textboxes
  // and 4 names.
  const int32_t shown = std::min(frame.perksOffered, upgrade::kPerkWindow);

  Gfx_Draw(0, 0, images.perkBody, 1);
  Gfx_Draw(0, 0, images.perkBody2, 1);
  Gfx_Draw(0, 0, images.perkTextbox, 1);
  for (int k = 0; k < shown; ++k) Gfx_Draw(0, 30 * k, images.perkTextbox2, 1);

  // While the chosen slot holds no drop-rate perk and another does, none can be chosen.
  const bool dropPerksBarred = !SlotHoldsDropPerk(machineRow) && AnySlotHoldsDropPerk();
  for (int id = perkListTop; id < perkListTop + shown; ++id) {
    const upgrade::PerkMenuRow& perk = upgrade::kPerkMenu[id];
    const int y = 315 + 30 * (id - perkListTop);
    const bool worn = SlotsHold(Progress.equippedPerks, id);
    // Id 0 is never greyed because any number of slots may hold it. Greying only changes how the
    // name is drawn; Choose makes the actual refusal.
    const bool grey = id != 0 && (worn || (perk.dropRate && dropPerksBarred));
    if (grey) {
      DrawGreyText(CentredX(perk.listX, perk.name, fonts.font20), y, Text(perk.name), fonts.font20);
    } else {
      Font_Draw(CentredX(perk.listX, perk.name, fonts.font20), y, Text(perk.name), white, fonts.font20, 0, 0);
    }
  }
  for (int slot = 0; slot < upgrade::kSlots; ++slot) {
    // Each equipped id indexes kPerkMenu directly, so every slot value must be below kPerkCount.
    const upgrade::PerkMenuRow& perk = upgrade::kPerkMenu[Progress.equippedPerks[slot]];
    Font_Draw(CentredX(perk.slotX, perk.name, fonts.fontMedium16), 181 + 30 * slot, Text(perk.name), white,
              fonts.fontMedium16, 0, 0);
  }
  Font_Draw(850, 180, Text("machine.magcells"), white, fonts.font20, 0, 0);

  // Depth 0 has no slot chosen. Depth 1 blinks the slot cursor and describes that slot's perk.
  // Deeper, the slot marker is held while the list cursor blinks over the chosen item.
  switch (frame.machineDepth) {
    case 0:
      Font_Draw(910, 220, "-----", white, fonts.font30, 0, 0);
      break;
    case 1:
      DrawBlinking(0, 30 * machineRow, images.perkMarker, frame.openTimer);
      Font_Draw(910, 220, "-----", white, fonts.font30, 0, 0);
      DrawDescription(Progress.equippedPerks[machineRow], fonts.fontMedium16);
      break;
    default:
      DrawHeldMarker(0, 30 * machineRow, images.perkMarker);
      DrawBlinking(0, 30 * machineListRow, images.perkMarker2, frame.openTimer);
      DrawListArrows(frame.openTimer, perkListTop, upgrade::kPerkWindow, frame.perksOffered,
                     images.perkArrowUp, images.perkArrowDown);
      // A price shows only for an unowned, non-empty id: unowned perk 9 shows PerkPrice(9), while
      // owned perks and id 0 show dashes.
      if (machineItem == 0 || Progress.ownedPerks[machineItem] != 0) {
        Font_Draw(910, 220, "-----", white, fonts.font30, 0, 0);
      } else {
        Font_DrawFormat(910, 220, white, fonts.font30, "%d", PerkPrice(machineItem));
      }
      DrawDescription(machineItem, fonts.fontMedium16);
      break;
  }
}
