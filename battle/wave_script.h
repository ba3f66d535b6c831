// The level design of the twenty battles: how many waves each has, which enemies every
// wave brings, where they stand and face, and where the player starts.
#pragma once

#include <span>

// One enemy of a wave. Tiles are (a, b) on the 5 x 5 battle floor plus an offset; the
// last battle places its enemies on world points instead.
struct WaveEntry {
  int wave;  // 1-based
  int kind;  // 0..11
  int a;     // tile row, or the world x when `point` is set
  int b;     // tile column, or the world y
  int facing;
  int parameter;  // the variant of kinds 1, 4, 6, 8 and 9
  int dx;
  int dy;
  bool point;
};

struct PlayerStart {
  int a;  // tile, or the world point when `point` is set
  int b;
  int facing;
  bool point;
};

struct BattleScript {
  int waveCount;
  PlayerStart start;
  std::span<const WaveEntry> entries;  // every wave, in wave and construction order
};

constexpr int kScriptedBattles = 20;

// The script of battle 1..20, or nullptr for any other number.
const BattleScript* FindBattleScript(int battleNo);

struct FloorPoint {
  int x;
  int y;
};
// Centre of floor tile (a, b); a row outside 0..4 stands for the floor's centre.
FloorPoint TileCentre(int a, int b);
// Where an entry stands: its tile centre plus offset, or its world point.
FloorPoint EntryPoint(const WaveEntry& entry);
