// The update machine's pages: STATUS levels, skills and perks bought with magcells.
// The lounge owns the machine mode, its frame and the tab choice (depth 0); this menu
// owns what happens inside a tab (depths 1 and 2) and what each tab draws at every depth.
#pragma once

#include <cstdint>

class Player;

// The page pictures. The lounge loads and frees them with its other machine images
// (Load again after a window-mode change).
struct UpgradePageImages {
  int32_t statusTextbox = -1;
  int32_t statusMarker = -1;
  int32_t skillTextbox = -1;
  int32_t skillMarker = -1;
  int32_t skillTextbox2 = -1;
  int32_t skillMarker2 = -1;
  int32_t skillArrowUp = -1;
  int32_t skillArrowDown = -1;
  int32_t perkBody = -1;
  int32_t perkBody2 = -1;
  int32_t perkTextbox = -1;
  int32_t perkTextbox2 = -1;
  int32_t perkMarker = -1;
  int32_t perkMarker2 = -1;
  int32_t perkArrowUp = -1;
  int32_t perkArrowDown = -1;

  void Load();
  void Free();
};

// The lounge's sounds the pages play.
struct UpgradeSounds {
  int32_t seMachineCursor = -1;
  int32_t seMachineDecide2 = -1;
  int32_t seMachineUndecide = -1;
  int32_t seMachineCant = -1;
};

// The lounge's fonts the pages write with.
struct UpgradeFonts {
  int32_t font30 = -1;
  int32_t font20 = -1;
  int32_t font15 = -1;
  int32_t fontMedium16 = -1;
};

// Everything the lounge's machine mode hands over, built afresh each frame: the mode's
// own fields (the menu changes machineDepth; machineTab is read only), the display
// player whose numbers the status display shows, and the resources above.
struct MachineFrame {
  int32_t& machineTab;
  int32_t& machineDepth;
  int32_t openTimer;
  int32_t skillsOffered;
  int32_t perksOffered;
  Player& player;
  const UpgradePageImages& images;
  const UpgradeSounds& sounds;
  const UpgradeFonts& fonts;
};

// The menu-only fields. All 0 when the lounge initialises; leaving a tab resets them.
struct UpgradeMenu {
  int32_t machineRow = 0;      // STATUS row 0 HP .. 3 SPEED; SKILL / PERK slot 0..2
  int32_t machineItem = 0;     // id under the list cursor
  int32_t machineListRow = 0;  // list cursor row inside the window
  int32_t skillListTop = 0;    // first skill id shown
  int32_t perkListTop = 0;     // first perk id shown

  // One frame of input while machineDepth is 1 or more: the page of machineTab.
  void Update(MachineFrame& frame);
  // The page of machineTab, at every depth (0 included), after the machine frame.
  void Draw(const MachineFrame& frame) const;

  void UpdateStatusPage(MachineFrame& frame);
  void UpdateSkillPage(MachineFrame& frame);
  void UpdatePerkPage(MachineFrame& frame);
  void DrawStatusPage(const MachineFrame& frame) const;
  void DrawSkillPage(const MachineFrame& frame) const;
  void DrawPerkPage(const MachineFrame& frame) const;

  void SkillListUp(int32_t skillsOffered);
  void SkillListDown(int32_t skillsOffered);
  void PerkListUp(int32_t perksOffered);
  void PerkListDown(int32_t perksOffered);
};

// Whether slot 0..2 of Progress.equippedPerks holds a drop-rate perk.
bool SlotHoldsDropPerk(int slot);

// The image at (x, y) with the menu's pulsing alpha (period 100 frames of openTimer).
void DrawBlinking(int x, int y, int image, int32_t openTimer);

// The magcell count under the machine frame's magcell label (the frame draws the label).
void DrawMagcellCount(int font30);

// The display player starts again from PlayerBaseStats and takes the equipped perks, hit
// and skill points full: the status display shows what the next battle's player will have.
void ShowStatsOnPlayer(Player& player);

// Prices in magcells; -1 for a level or id that is never bought.
int LevelUpCost(int level);
int SkillPrice(int id);
int PerkPrice(int id);
