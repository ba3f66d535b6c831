// Which pictures each area loads, and the battle floor layouts.
#pragma once

#include <span>

struct LayerLoad {
  int first;         // first layer entry filled
  const char* path;
  int cells;         // 0: one whole picture; otherwise cells cut from a sheet
  int columns, rows, cellW, cellH;
};

struct AreaPictures {
  const char* background;  // nullptr: the id has no area
  int layerCount;
  std::span<const LayerLoad> layers;
  std::span<const LayerLoad> moreLayers;  // loaded after layers
  std::span<const LayerLoad> monoLayers;
  const char* tileBase;  // nullptr: no floor
  const char* tileTop;
};

const AreaPictures& PicturesOfArea(int areaId);

// Floor of the battle number: 25 entries, 5 * row + column, 1 present.
void FloorLayoutOfBattle(int battleNumber, bool fullFloor, int* floorTiles);
