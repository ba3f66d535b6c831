/*
 * Defines the combat sound and image handles that combat_resources.h declares, and loads them from
 * disk. Every handle starts at -1 until LoadCombatSounds or LoadCombatImages fills it in.
 * kSparkTable holds pointers to these sound globals and is read when a hit plays, so the sounds
 * are loaded before PlayHitSound reads them, and damagedEffectCells before any spark is drawn.
 * Each loader writes fresh handles over the old ones every time it runs.
 */
#include "chara/combat_resources.h"

#include <string>

#include "app/platform.h"

int seDown = -1;
int seBreak = -1;
int seCollection = -1;
int seHitStrike = -1;
int seHitFire1 = -1;
int seHitFire2 = -1;
int seHitLight = -1;
int seHitWindcut = -1;

// One row per damaged_effect sheet, kMaxSparkCells wide; a sheet with fewer cells leaves the rest
// of its row at -1.
int damagedEffectCells[kDamagedEffectSets][kMaxSparkCells] = {
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
};
int markerCells[5] = {-1, -1, -1, -1, -1};
int sideMarkCells[kSideMarkCells] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int downCells[5] = {-1, -1, -1, -1, -1};
int barrierCells[3] = {-1, -1, -1};
int barrier2Cells[3] = {-1, -1, -1};

int PopupFont = -1;

namespace {

// Pairs a global handle with its file so one loop loads them all.
struct CombatSound {
  int* handle;
  const char* path;
};

constexpr CombatSound kCombatSounds[] = {
    {&seDown, "Sounds/SE/SE_down.ogg"},
    {&seBreak, "Sounds/SE/SE_break.ogg"},
    {&seCollection, "Sounds/SE/SE_collection.ogg"},
    {&seHitStrike, "Sounds/SE/SE_hit_strike.ogg"},
    {&seHitFire1, "Sounds/SE/SE_hit_fire1.ogg"},
    {&seHitFire2, "Sounds/SE/SE_hit_fire2.ogg"},
    {&seHitLight, "Sounds/SE/SE_hit_light.ogg"},
    {&seHitWindcut, "Sounds/SE/SE_hit_windcut.ogg"},
};

// count cells are cut from a columns x rows grid of size-pixel squares; count may be less than
// columns * rows, as sheet 5 takes 7 cells of a 6 x 2 grid.
struct CellSheet {
  int count;
  int columns;
  int rows;
  int size;  // square cells
};

// Sheet layout of damaged_effect<n>.png, index n - 1.
constexpr CellSheet kEffectSheets[kDamagedEffectSets] = {
    {4, 4, 1, 64}, {6, 6, 1, 64}, {6, 6, 1, 64}, {6, 6, 1, 64}, {7, 6, 2, 64},
    {6, 6, 1, 64}, {6, 6, 1, 64}, {6, 6, 1, 64}, {6, 6, 1, 64}, {6, 6, 1, 64},
    {6, 6, 1, 64}, {4, 4, 1, 64}, {6, 6, 1, 64}, {6, 6, 1, 64},
};

void LoadSheet(const char* path, const CellSheet& sheet, int* handles) {
  // size is passed twice, as cell width and height.
  Gfx_LoadImageCells(path, sheet.count, sheet.columns, sheet.rows, sheet.size, sheet.size, handles);
}

}  // namespace

void LoadCombatSounds() {
  // Writes through each pointer, so the globals themselves receive the handles.
  for (const CombatSound& s : kCombatSounds) *s.handle = Snd_Load(s.path, 3, -1);
}

void LoadCombatImages() {
  // n runs from 1 to match the file numbering; file n fills row n - 1.
  for (int n = 1; n <= kDamagedEffectSets; ++n) {
    const std::string path = "Images/Effects/damaged_effect" + std::to_string(n) + ".png";
    LoadSheet(path.c_str(), kEffectSheets[n - 1], damagedEffectCells[n - 1]);
  }
  LoadSheet("Images/Character/Marker.png", {5, 5, 1, 128}, markerCells);
  // Built from the header's constants so SideMarkCell's indexing matches the loaded sheet.
  LoadSheet("Images/Character/SideMark.png", {kSideMarkCells, kSideMarkColumns, kSideMarkRows, 128}, sideMarkCells);
  LoadSheet("Images/Character/Down.png", {5, 5, 1, 64}, downCells);
  LoadSheet("Images/Character/Barrier.png", {3, 3, 1, 128}, barrierCells);
  LoadSheet("Images/Character/Barrier2.png", {3, 3, 1, 128}, barrier2Cells);
}
