/*
 * Defines the handle tables and sound handles of enemy kinds 4 to 11 and loads them from two lists
 * of paths. LoadCellSheets cuts each image into a grid of fixed-size cells and writes their
 * handles into the given table; LoadSheetSounds writes each sound's handle through its pointer.
 * The enemy_draw.cpp lists go through the same two loaders, and tables must be loaded before
 * drawing or before a Setup copies a handle.
 */
#include "enemy/enemy_sheets.h"

#include "app/platform.h"

// Until they are loaded the tables hold 0, which no platform handle ever is (drawing
// with it does nothing).
int enemy4Cells[14];
int enemy5Cells[30];
int enemy6Cells[38];
int enemy6BlastCells[4];
int enemy6AuraBackCells[6];
int enemy6AuraFrontCells[6];
// Cells follow the sheet's grid: 30 cells as 6 columns by 5 rows.
int enemy7Cells[30];
int enemy8Cells[32];
int enemy9Cells[28];
// 11 cells, one fewer than the 6 by 2 grid of the sheet.
int enemy9RainCells[11];
int enemy9HealCells[11];
int enemy10Cells[32];
int enemy11Cells[16];
int enemy11OrbCellsA[9];
int enemy11OrbCellsB[9];
int enemy11OrbCellsC[9];

int seEnemy4Vanish;
int seEnemy4Appear;
int seEnemy4Storm;
int seEnemy6Walk;
int seEnemy6Aura;
int seEnemy6Blast;
int seEnemy6Strike;
int seEnemy7Hum;
int seEnemy7Wave;
int seEnemy8Attack;
int seEnemy10Attack;
int seEnemy9LoopA;
int seEnemy9LoopB;
int seEnemy9Rain;
int seEnemy9Heal;
int seEnemy11Loop;
int seEnemy11Charge;
int seEnemy11Release;

namespace {

// Every count equals its table's size above.
constexpr CellSheet kSheets[] = {
    {enemy4Cells, "Images/Character/Enemy4.png", 14, 7, 2, 128, 128},
    {enemy5Cells, "Images/Character/Enemy5.png", 30, 6, 5, 128, 128},
    {enemy6Cells, "Images/Character/Enemy6.png", 38, 8, 5, 128, 128},
    {enemy6BlastCells, "Images/Character/Enemy6_Blast.png", 4, 4, 1, 128, 128},
    {enemy6AuraBackCells, "Images/Character/Enemy6_AuraBack.png", 6, 6, 1, 128, 128},
    {enemy6AuraFrontCells, "Images/Character/Enemy6_AuraFront.png", 6, 6, 1, 128, 128},
    {enemy7Cells, "Images/Character/Enemy7.png", 30, 6, 5, 192, 192},
    {enemy8Cells, "Images/Character/Enemy8.png", 32, 8, 4, 64, 64},
    {enemy9Cells, "Images/Character/Enemy9.png", 28, 7, 4, 128, 128},
    {enemy9RainCells, "Images/Character/Enemy9_Rain.png", 11, 6, 2, 128, 128},
    {enemy9HealCells, "Images/Character/Enemy9_Heal.png", 11, 6, 2, 128, 128},
    {enemy10Cells, "Images/Character/Enemy10.png", 32, 8, 4, 64, 64},
    {enemy11Cells, "Images/Character/Enemy11.png", 16, 4, 4, 192, 192},
    {enemy11OrbCellsA, "Images/Character/Enemy11_OrbA.png", 9, 9, 1, 64, 64},
    {enemy11OrbCellsB, "Images/Character/Enemy11_OrbB.png", 9, 9, 1, 64, 64},
    {enemy11OrbCellsC, "Images/Character/Enemy11_OrbC.png", 9, 9, 1, 64, 64},
};

constexpr SheetSound kSounds[] = {
    {&seEnemy4Vanish, "Sounds/SE/SE_enemy4_vanish.ogg"},
    {&seEnemy4Appear, "Sounds/SE/SE_enemy4_appear.ogg"},
    {&seEnemy4Storm, "Sounds/SE/SE_enemy4_storm.ogg"},
    {&seEnemy6Walk, "Sounds/SE/SE_enemy6_walk.ogg"},
    {&seEnemy6Aura, "Sounds/SE/SE_enemy6_aura.ogg"},
    {&seEnemy6Blast, "Sounds/SE/SE_enemy6_blast.ogg"},
    {&seEnemy6Strike, "Sounds/SE/SE_enemy6_strike.ogg"},
    {&seEnemy7Hum, "Sounds/SE/SE_enemy7_hum.ogg"},
    {&seEnemy7Wave, "Sounds/SE/SE_enemy7_wave.ogg"},
    {&seEnemy8Attack, "Sounds/SE/SE_enemy8_attack.ogg"},
    {&seEnemy10Attack, "Sounds/SE/SE_enemy10_attack.ogg"},
    {&seEnemy9LoopA, "Sounds/SE/SE_enemy9_loopA.ogg"},
    {&seEnemy9LoopB, "Sounds/SE/SE_enemy9_loopB.ogg"},
    {&seEnemy9Rain, "Sounds/SE/SE_enemy9_rain.ogg"},
    {&seEnemy9Heal, "Sounds/SE/SE_enemy9_heal.ogg"},
    {&seEnemy11Loop, "Sounds/SE/SE_enemy11_loop.ogg"},
    {&seEnemy11Charge, "Sounds/SE/SE_enemy11_charge.ogg"},
    {&seEnemy11Release, "Sounds/SE/SE_enemy11_release.ogg"},
};

}  // namespace

void LoadCellSheets(std::span<const CellSheet> sheets) {
  for (const CellSheet& s : sheets) {
    Gfx_LoadImageCells(s.path, s.count, s.columns, s.rows, s.width, s.height, s.handles);
  }
}

void LoadSheetSounds(std::span<const SheetSound> sounds) {
  // Each loaded handle replaces the 0 the global held before.
  for (const SheetSound& s : sounds) *s.handle = Snd_Load(s.path, 3, -1);
}

// The late loaders pass this file's lists; LoadAllEnemyImages and LoadAllEnemySounds call them
// after the shared ones.
void LoadLateEnemyImages() { LoadCellSheets(kSheets); }

void LoadLateEnemySounds() { LoadSheetSounds(kSounds); }
