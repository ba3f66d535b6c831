// The pictures and sounds of enemy kinds 4 to 11, loaded beside the shared enemy tables,
// and the one loader both sets of tables go through.
#pragma once

#include <span>

// A sheet cut into `count` cells of width x height, `columns` by `rows`, into `handles`.
struct CellSheet {
  int* handles;
  const char* path;
  int count;
  int columns;
  int rows;
  int width;
  int height;
};
struct SheetSound {
  int* handle;
  const char* path;
};
void LoadCellSheets(std::span<const CellSheet> sheets);
void LoadSheetSounds(std::span<const SheetSound> sounds);

extern int enemy4Cells[14];
extern int enemy5Cells[30];
extern int enemy6Cells[38];
extern int enemy6BlastCells[4];
extern int enemy6AuraBackCells[6];
extern int enemy6AuraFrontCells[6];
extern int enemy7Cells[30];
extern int enemy8Cells[32];
extern int enemy9Cells[28];
extern int enemy9RainCells[11];
extern int enemy9HealCells[11];
extern int enemy10Cells[32];
extern int enemy11Cells[16];
extern int enemy11OrbCellsA[9];
extern int enemy11OrbCellsB[9];
extern int enemy11OrbCellsC[9];

extern int seEnemy4Vanish;
extern int seEnemy4Appear;
extern int seEnemy4Storm;
extern int seEnemy6Walk;
extern int seEnemy6Aura;
extern int seEnemy6Blast;
extern int seEnemy6Strike;
extern int seEnemy7Hum;
extern int seEnemy7Wave;
extern int seEnemy8Attack;
extern int seEnemy10Attack;
extern int seEnemy9LoopA;
extern int seEnemy9LoopB;
extern int seEnemy9Rain;
extern int seEnemy9Heal;
extern int seEnemy11Loop;
extern int seEnemy11Charge;
extern int seEnemy11Release;

void LoadLateEnemyImages();
void LoadLateEnemySounds();
