// SKILL: the three slots that I, O and P fire, filled from the list of skills offered.
#include <algorithm>
#include <string>

#include "app/platform.h"
#include "app/save.h"
#include "app/text.h"
#include "app/text_layout.h"
#include "chara/attack_skills.h"
#include "chara/player.h"
#include "lounge/upgrade_menu.h"
#include "lounge/upgrade_slots.h"
#include "lounge/upgrade_tables.h"

namespace {

// Skills up to this id have a one-line description under the detail's notes.
constexpr int kLastDescribedSkill = 7;

void DrawSkillDescription(int id, int y, const MachineFrame& frame) {
  // Only ids 1 through 7 have a description. The key is built from the id, so id 4 looks up
  // "skill.description.4".
  if (id < 1 || id > kLastDescribedSkill) return;
  const std::string key = "skill.description." + std::to_string(id);
  Font_Draw(960, y, Text(key), MenuWhite(), frame.fonts.fontMedium16, 0, 0);
}

// Only the chosen slot of the display player changes; no stats are recomputed, unlike the PERK
// page.
void ShowSkillOnPlayer(MachineFrame& frame, int slot, int id) { frame.player.skillSlots[slot] = id; }

// Price, power and SP cost beside their labels, and the note under them.
void DrawSkillDetail(int id, const MachineFrame& frame) {
  const unsigned white = MenuWhite();
  const int font = frame.fonts.font20;
  // Id 0 and any id outside the skill table show dashes on all three lines. Depth 0 uses this case
  // by passing 0.
  if (id <= 0 || id >= kSkillCount) {
    for (int y : {230, 310, 390}) Font_Draw(990, y, "-----", white, font, 0, 0);
    return;
  }
  // An owned skill shows dashes in place of its price, since it is never bought twice.
  if (Progress.ownedSkills[id] != 0) {
    Font_Draw(990, 230, "-----", white, font, 0, 0);
  } else {
    Font_DrawFormat(990, 230, white, font, "%d", SkillPrice(id));
  }
  // Shadow skills, ids 1 to 3, show the display player's attack power and an SP cost of 0. They
  // skip the note and no-effect lines, so their description sits at 470.
  if (upgrade::IsShadowSkill(id)) {
    Font_DrawFormat(990, 310, white, font, "%d", frame.player.attackPower);
    Font_Draw(990, 390, "0", white, font, 0, 0);
    DrawSkillDescription(id, 470, frame);
    return;
  }
  Font_DrawFormat(990, 310, white, font, "%d", SkillPower(id));
  Font_DrawFormat(990, 390, white, font, "%d", SkillSpCost(id));
  // A note at 470 pushes the next line down to 494. For example, id 7 draws its note at 470 and
  // its description at 494, while id 10 draws its note at 470 and the no-effect line at 494.
  const char* note = upgrade::kSkillMenu[id].note;
  if (note != nullptr) Font_Draw(960, 470, Text(note), white, frame.fonts.fontMedium16, 0, 0);
  // From id 8 on, the no-effect line is added; these ids are past 7, so no description follows it.
  if (id >= upgrade::kFirstSkillWithoutEffect) {
    Font_Draw(960, note != nullptr ? 494 : 470, Text(upgrade::kNoEffectNote), white, frame.fonts.fontMedium16, 0,
              0);
  }
  DrawSkillDescription(id, note != nullptr ? 494 : 470, frame);
}

}  // namespace

void UpgradeMenu::UpdateSkillPage(MachineFrame& frame) {
  // With no extra refusal, a skill is refused only when another slot already holds it or when it
  // is unaffordable. ShowSkillOnPlayer writes only the one slot.
  const SlotPage page{Progress.equippedSkills, Progress.ownedSkills, SkillPrice, upgrade::kSkillWindow,
                      frame.skillsOffered, skillListTop, nullptr, ShowSkillOnPlayer};
  UpdateSlotPage(*this, frame, page);
}

void UpgradeMenu::DrawSkillPage(const MachineFrame& frame) const {
  const unsigned white = MenuWhite();
  const int font = frame.fonts.fontMedium16;
  const UpgradePageImages& images = frame.images;
  const int32_t shown = std::min(frame.skillsOffered, upgrade::kSkillWindow);

  Gfx_Draw(0, 0, images.skillTextbox, 1);
  // Textboxes sit 5 pixels above the 30-pixel name rows; the list cursor at depth 2 uses the same
  // -5 offset.
  for (int k = 0; k < shown; ++k) Gfx_Draw(0, -5 + 30 * k, images.skillTextbox2, 1);
  for (int id = skillListTop; id < skillListTop + shown; ++id) {
    const int y = 212 + 30 * (id - skillListTop);
    // As on the PERK page, the empty skill, id 0, is never greyed, and any other id already in a
    // slot is greyed.
    if (id != 0 && SlotsHold(Progress.equippedSkills, id)) {
      DrawGreyText(CentredX(upgrade::kSkillMenu[id].listX, SkillNameKey(id), font), y, SkillName(id), font);
    } else {
      Font_Draw(CentredX(upgrade::kSkillMenu[id].listX, SkillNameKey(id), font), y, SkillName(id), white, font, 0, 0);
    }
  }
  for (int slot = 0; slot < upgrade::kSlots; ++slot) {
    const int id = Progress.equippedSkills[slot];
    // Slot names are 96 pixels apart, at y 255, 351 and 447, matching the 96-pixel slot cursor
    // step.
    Font_Draw(CentredX(upgrade::kSkillMenu[id].slotX, SkillNameKey(id), font), 255 + 96 * slot, SkillName(id), white,
              font, 0, 0);
  }
  Font_Draw(970, 200, Text("machine.magcells"), white, frame.fonts.font20, 0, 0);
  Font_Draw(970, 280, Text("machine.skill.power"), white, frame.fonts.font20, 0, 0);
  Font_Draw(970, 360, Text("machine.skill.sp"), white, frame.fonts.font20, 0, 0);

  switch (frame.machineDepth) {
    case 0:
      DrawSkillDetail(0, frame);
      break;
    case 1:
      DrawBlinking(0, 96 * machineRow, images.skillMarker, frame.openTimer);
      // A slot always holds an owned skill, so its price line reads "-----".
      DrawSkillDetail(Progress.equippedSkills[machineRow], frame);
      break;
    default:
      DrawHeldMarker(0, 96 * machineRow, images.skillMarker);
      DrawBlinking(0, 30 * machineListRow - 5, images.skillMarker2, frame.openTimer);
      DrawListArrows(frame.openTimer, skillListTop, upgrade::kSkillWindow, frame.skillsOffered,
                     images.skillArrowUp, images.skillArrowDown);
      DrawSkillDetail(machineItem, frame);
      break;
  }
}
