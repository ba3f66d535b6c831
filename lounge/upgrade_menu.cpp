/*
 * Shared helpers for the update machine's pages. A pointer-to-member table loads and frees the
 * page pictures, and Update and Draw pass control to the page of the current tab. ListUp and
 * ListDown move a windowed list cursor with wrap-around, and the remaining functions give key
 * repeat, tinted and pulsing drawing, the magcell count, the display player's stats and prices.
 * The pages act only from depth 1, because depth 0 belongs to the lounge.
 */
#include "lounge/upgrade_menu.h"

#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/worded_pictures.h"
#include "chara/player.h"
#include "lounge/upgrade_slots.h"
#include "lounge/upgrade_tables.h"

namespace {

// Pairs a field of UpgradePageImages with its picture, so Load and Free walk one table and a new
// picture needs only a new row.
struct PagePicture {
  int32_t UpgradePageImages::*handle;
  const char* path;
};

constexpr PagePicture kPagePictures[] = {
    {&UpgradePageImages::statusTextbox, "Images/Lounge/StateUpMenu_STATUS_textbox.png"},
    {&UpgradePageImages::statusMarker, "Images/Lounge/StateUpMenu_STATUS_marker.png"},
    {&UpgradePageImages::skillTextbox, "Images/Lounge/StateUpMenu_SKILL_textbox.png"},
    {&UpgradePageImages::skillMarker, "Images/Lounge/StateUpMenu_SKILL_marker.png"},
    {&UpgradePageImages::skillTextbox2, "Images/Lounge/StateUpMenu_SKILL_textbox2.png"},
    {&UpgradePageImages::skillMarker2, "Images/Lounge/StateUpMenu_SKILL_marker2.png"},
    {&UpgradePageImages::skillArrowUp, "Images/Lounge/StateUpMenu_SKILL_arrowup.png"},
    {&UpgradePageImages::skillArrowDown, "Images/Lounge/StateUpMenu_SKILL_arrowdown.png"},
    {&UpgradePageImages::perkBody, "Images/Lounge/StateUpMenu_PERK_body.png"},
    {&UpgradePageImages::perkBody2, "Images/Lounge/StateUpMenu_PERK_body2.png"},
    {&UpgradePageImages::perkTextbox, "Images/Lounge/StateUpMenu_PERK_textbox.png"},
    {&UpgradePageImages::perkTextbox2, "Images/Lounge/StateUpMenu_PERK_textbox2.png"},
    {&UpgradePageImages::perkMarker, "Images/Lounge/StateUpMenu_PERK_marker.png"},
    {&UpgradePageImages::perkMarker2, "Images/Lounge/StateUpMenu_PERK_marker2.png"},
    {&UpgradePageImages::perkArrowUp, "Images/Lounge/StateUpMenu_PERK_arrowup.png"},
    {&UpgradePageImages::perkArrowDown, "Images/Lounge/StateUpMenu_PERK_arrowdown.png"},
};

// Key repeat of the machine: the press, then every fifth frame once held for 30.
constexpr int32_t kRepeatFrom = 30;
constexpr int32_t kRepeatEvery = 5;

enum Tab : int32_t { StatusTab = 0, SkillTab = 1, PerkTab = 2 };

}  // namespace

void UpgradePageImages::Load() {
  for (const PagePicture& picture : kPagePictures) {
    // PicturePath picks the picture for the current language, as for the lounge's tab images.
    this->*picture.handle = Gfx_LoadImage(PicturePath(picture.path).c_str(), 0);
  }
}

void UpgradePageImages::Free() {
  for (const PagePicture& picture : kPagePictures) {
    Gfx_FreeImage(this->*picture.handle, 0);
    // Reset to -1 so the struct is back to its unloaded values.
    this->*picture.handle = -1;
  }
}

void UpgradeMenu::Update(MachineFrame& frame) {
  // Depth 0 is the lounge's tab choice, so no page reacts to its keys.
  if (frame.machineDepth < 1) return;
  switch (frame.machineTab) {
    case StatusTab:
      UpdateStatusPage(frame);
      break;
    case SkillTab:
      UpdateSkillPage(frame);
      break;
    case PerkTab:
      UpdatePerkPage(frame);
      break;
  }
}

void UpgradeMenu::Draw(const MachineFrame& frame) const {
  switch (frame.machineTab) {
    case StatusTab:
      DrawStatusPage(frame);
      break;
    case SkillTab:
      DrawSkillPage(frame);
      break;
    case PerkTab:
      DrawPerkPage(frame);
      break;
  }
}

void UpgradeMenu::SkillListUp(int32_t skillsOffered) {
  ListUp(*this, upgrade::kSkillWindow, skillsOffered, skillListTop);
}
void UpgradeMenu::SkillListDown(int32_t skillsOffered) {
  ListDown(*this, upgrade::kSkillWindow, skillsOffered, skillListTop);
}
void UpgradeMenu::PerkListUp(int32_t perksOffered) {
  ListUp(*this, upgrade::kPerkWindow, perksOffered, perkListTop);
}
void UpgradeMenu::PerkListDown(int32_t perksOffered) {
  ListDown(*this, upgrade::kPerkWindow, perksOffered, perkListTop);
}

// Moves the cursor up one item, scrolling when it sits on the window's top row; from the first
// item it wraps to the last. With window 3 and length 8, item 0 becomes item 7 with listTop 5 and
// row 2. With length 2 it becomes item 1 with listTop 0 and row 1.
void ListUp(UpgradeMenu& menu, int32_t window, int32_t length, int32_t& listTop) {
  if (menu.machineItem > 0) {
    --menu.machineItem;
    if (menu.machineListRow == 0) {
      --listTop;
    } else {
      --menu.machineListRow;
    }
    return;
  }
  menu.machineItem = length - 1;
  if (length >= window) {
    listTop = length - window;
    menu.machineListRow = window - 1;
  } else {
    listTop = 0;
    menu.machineListRow = length - 1;
  }
}

// From the last item it wraps to item 0 at the top. Otherwise it steps down one, moving listTop by
// one when the cursor is already on the window's last row.
void ListDown(UpgradeMenu& menu, int32_t window, int32_t length, int32_t& listTop) {
  if (menu.machineItem == length - 1) {
    menu.machineItem = 0;
    menu.machineListRow = 0;
    listTop = 0;
    return;
  }
  ++menu.machineItem;
  if (menu.machineListRow == window - 1) {
    ++listTop;
  } else {
    ++menu.machineListRow;
  }
}

bool MachineKeyPressed(int key) { return KeyCounter[key] == 1; }

// Fires on the press, then on held frames 30, 35, 40 and so on.
bool MachineKeyFires(int key) {
  const int32_t held = KeyCounter[key];
  return held == 1 || (held >= kRepeatFrom && held % kRepeatEvery == 0);
}

unsigned MenuWhite() { return Gfx_Color(255, 255, 255); }

// The tint goes back to white so later draws are not greyed.
void DrawGreyText(int x, int y, const char* text, int font) {
  Gfx_SetTint(200, 200, 200);
  Font_Draw(x, y, text, MenuWhite(), font, 0, 0);
  Gfx_SetTint(255, 255, 255);
}

void DrawHeldMarker(int x, int y, int image) {
  Gfx_SetTint(255, 255, 0);
  Gfx_Draw(x, y, image, 1);
  Gfx_SetTint(255, 255, 255);
}

void DrawListArrows(int32_t openTimer, int32_t listTop, int32_t window, int32_t length, int upImage,
                    int downImage) {
  // r runs over 110 frames: alpha climbs from 200 to 254 for r 0..54, then falls from 255 to 201.
  const int32_t r = openTimer % 110;
  Gfx_SetBlend(1, r < 55 ? 200 + r : 255 - (r - 55));
  // The up arrow shows while the list is scrolled from the top. The down arrow shows while the
  // list is longer than the window and not scrolled to its end; with window 3 and length 8 it
  // shows until listTop reaches 5.
  if (listTop > 0) Gfx_Draw(0, 0, upImage, 1);
  if (listTop != length - window && length > window) Gfx_Draw(0, 0, downImage, 1);
  Gfx_SetBlend(0, 0);
}

void DrawBlinking(int x, int y, int image, int32_t openTimer) {
  const int32_t c = openTimer % 100;
  // In integer math, c 0 gives 200, 49 gives 253, 50 gives 255 and 99 gives 202.
  const int32_t alpha = c < 50 ? 200 + (c * 55) / 50 : 255 + ((50 - c) * 55) / 50;
  Gfx_SetBlend(1, alpha);
  Gfx_Draw(x, y, image, 1);
  Gfx_SetBlend(0, 0);
}

void DrawMagcellCount(int font30) {
  // The first column whose bound exceeds the count gives the x; a count at or above every bound
  // draws nothing.
  for (const upgrade::CountColumn& column : upgrade::kMagcellCountX) {
    if (Progress.magcells < column.below) {
      Font_DrawFormat(column.x, 600, MenuWhite(), font30, "%11d", Progress.magcells);
      return;
    }
  }
}

void ShowStatsOnPlayer(Player& player) {
  // Base values are set first, so ApplyPerks starts from them on every call.
  player.maxHp = PlayerBaseStats.maxHp;
  player.maxSp = PlayerBaseStats.maxSp;
  player.attackPower = PlayerBaseStats.attack;
  player.walkSpeed = PlayerBaseStats.speed;
  player.ApplyPerks();
}

bool SlotHoldsDropPerk(int slot) { return upgrade::IsDropRatePerk(Progress.equippedPerks[slot]); }

int LevelUpCost(int level) {
  // Only levels 1 to kMaxLevel - 1 are priced from kLevelUpCost; level 0 and kMaxLevel or above
  // give -1.
  return level >= 1 && level < upgrade::kMaxLevel ? upgrade::kLevelUpCost[level] : -1;
}

// Ids outside 0..kSkillCount - 1 give -1 instead of indexing the menu table.
int SkillPrice(int id) { return id >= 0 && id < kSkillCount ? upgrade::kSkillMenu[id].price : -1; }

int PerkPrice(int id) { return id >= 0 && id < kPerkCount ? upgrade::kPerkMenu[id].price : -1; }
