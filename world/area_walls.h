// The walkable floor of each area: hand-made wall lines, an ellipse, an x range and
// the floor-tile grid of the battle areas.
#pragma once

enum class WallKind {
  UP,            // slanted segment; blocks on or above it inside its bounding box
  DOWN,          // slanted segment; blocks on or below it inside its bounding box
  Horizontal_U,  // blocks y <= c
  Horizontal_D,  // blocks y >= c
  RightAngle_L,  // blocks x <= c
  RightAngle_R,  // blocks x >= c
};

struct WallTest {
  WallKind kind;
  int x1, y1, x2, y2;  // slanted kinds
  float c;             // straight kinds
};

bool WallBlocks(const WallTest& wall, float x, float y);

// The tile of the 5 x 5 grid a world point falls on, row and column clamped to 0..4.
int FloorTileIndex(float x, float y);
// Centre of tile (row, column) in world pixels.
constexpr int TileCentreX(int row, int column) { return (row + column) * 300 + 336; }
constexpr int TileCentreY(int row, int column) { return (row - column) * 150 + 1024; }

// Outside the walkable floor of areaId; floorTiles is read by the battle areas only.
bool AreaBlocks(int areaId, const int* floorTiles, float x, float y);
