// The combat images and sounds every character shares, loaded once per battle, and the
// table of hit-spark kinds that picks a spark's picture and a hit's sound.
#pragma once

extern int seDown;
extern int seBreak;
extern int seCollection;
extern int seHitStrike;
extern int seHitFire1;
extern int seHitFire2;
extern int seHitLight;
extern int seHitWindcut;

// damagedEffectCells[n - 1] holds the cells of "damaged_effect<n>.png".
constexpr int kDamagedEffectSets = 14;
constexpr int kMaxSparkCells = 7;
extern int damagedEffectCells[kDamagedEffectSets][kMaxSparkCells];
extern int markerCells[5];
// "SideMark.png": one picture per kind of side (a row per SideState) and side (a column
// per direction), drawn as they are, so a guarded side shows its shield and an open one
// stays faint.
constexpr int kSideMarkColumns = 4;
constexpr int kSideMarkRows = 5;
constexpr int kSideMarkCells = kSideMarkRows * kSideMarkColumns;
constexpr int SideMarkCell(int sideState, int direction) { return sideState * kSideMarkColumns + direction; }
extern int sideMarkCells[kSideMarkCells];
extern int downCells[5];
extern int barrierCells[3];
extern int barrier2Cells[3];

// The floating damage numbers' font; the battle scene creates it.
extern int PopupFont;

void LoadCombatSounds();
void LoadCombatImages();

struct SparkKind {
  int effectSet;  // n of "damaged_effect<n>.png"; 0 = no spark
  int cells;
  double scale;
  int frames;  // the spark's lifetime; each cell shows for 3 frames
  const int* sound;  // nullptr = silent
};

constexpr int kSparkKinds = 16;
inline constexpr SparkKind kSparkTable[kSparkKinds] = {
    {0, 0, 0.0, 0, &seHitStrike},    {1, 4, 2.0, 12, &seHitStrike},
    {2, 6, 2.0, 18, &seHitFire1},    {4, 6, 2.0, 18, &seHitFire2},
    {3, 6, 1.0, 18, &seHitLight},    {5, 7, 1.0, 21, &seHitLight},
    {6, 6, 2.0, 18, &seHitFire1},    {7, 6, 1.0, 18, &seHitFire2},
    {7, 6, 2.0, 18, nullptr},        {8, 6, 2.0, 18, &seHitFire1},
    {9, 6, 2.0, 18, &seHitWindcut},  {10, 6, 2.0, 18, &seHitWindcut},
    {11, 6, 1.0, 18, &seHitLight},   {13, 6, 2.0, 18, &seHitFire2},
    {12, 4, 2.0, 12, &seHitStrike},  {14, 6, 2.0, 18, &seHitLight},
};

// The kind's row, or nullptr for numbers outside the table.
inline const SparkKind* FindSparkKind(int kind) {
  return kind >= 0 && kind < kSparkKinds ? &kSparkTable[kind] : nullptr;
}
