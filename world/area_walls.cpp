/*
 * Decides whether a world point lies off an area's walkable floor. AreaBlocks picks the test by
 * area id: a table of wall tests, an ellipse, an x range, or for battle areas the walls plus the
 * tile under the point. A point is blocked as soon as any wall in its table says so.
 * FloorTileIndex maps a point to its grid tile along the two diagonals.
 */
#include "world/area_walls.h"

#include <algorithm>
#include <span>

namespace {

// Slanted walls leave c at 0, and straight ones leave the four coordinates at 0.
constexpr WallTest Up(int x1, int y1, int x2, int y2) { return {WallKind::UP, x1, y1, x2, y2, 0.0f}; }
constexpr WallTest Down(int x1, int y1, int x2, int y2) { return {WallKind::DOWN, x1, y1, x2, y2, 0.0f}; }
constexpr WallTest Straight(WallKind kind, float c) { return {kind, 0, 0, 0, 0, c}; }

constexpr WallTest kLoungeWalls[] = {
    Up(1282, 540, 1574, 686),  Up(1574, 686, 1792, 577),   Up(1772, 577, 2178, 777),
    Down(2178, 767, 1960, 876), Up(1960, 876, 2124, 958),  Down(2124, 938, 1230, 1385),
    Down(1270, 1385, 996, 1248), Down(996, 1248, 194, 1649), Down(234, 1649, 42, 1558),
    Up(42, 1578, 846, 1176),   Down(846, 1176, 418, 962),  Up(418, 982, 1302, 530),
};

constexpr WallTest kLaboratoryWalls[] = {
    Up(50, 490, 518, 256),   Up(498, 256, 568, 291),   Up(568, 291, 678, 236),
    Up(658, 236, 828, 321),  Up(828, 321, 918, 276),   Up(868, 291, 1030, 372),
    Down(1050, 342, 390, 672), Down(470, 680, 50, 470),
};

constexpr WallTest kOpenFieldWalls[] = {
    Up(1440, 420, 2760, 1080), Down(2820, 900, 1500, 1560),
    Down(1580, 1560, 260, 900), Up(320, 1080, 1640, 420),
};

constexpr WallTest kLastFieldWalls[] = {
    Straight(WallKind::RightAngle_L, 714), Up(714, 890, 1296, 599),
    Straight(WallKind::Horizontal_U, 599), Up(1760, 599, 2354, 896),
    Straight(WallKind::RightAngle_R, 2354), Down(2354, 1136, 1790, 1418),
    Straight(WallKind::Horizontal_D, 1418), Down(1284, 1418, 714, 1133),
};

constexpr WallTest kBattleWalls[] = {
    Up(1516, 272, 3032, 1030), Down(3032, 1010, 1516, 1768),
    Down(1556, 1768, 40, 1010), Up(40, 1030, 1556, 272),
};

bool AnyWallBlocks(std::span<const WallTest> walls, float x, float y) {
  for (const WallTest& w : walls) {
    if (WallBlocks(w, x, y)) return true;
  }
  return false;
}

// Accepts the endpoints in either order, and both ends count as inside.
bool Between(float v, int a, int b) {
  const float lo = static_cast<float>(std::min(a, b));
  const float hi = static_cast<float>(std::max(a, b));
  return lo <= v && v <= hi;
}

}  // namespace

bool WallBlocks(const WallTest& w, float x, float y) {
  switch (w.kind) {
    case WallKind::UP:
    case WallKind::DOWN: {
      // Outside its bounding box a segment never blocks, so each segment acts only over its own
      // span.
      if (!Between(x, w.x1, w.x2) || !Between(y, w.y1, w.y2)) return false;
      // Example: Up(1440, 420, 2760, 1080) gives m 0.5, and at x 2000 the line lies at y 700; a
      // point at y 650 gets d -50, which blocks for UP because screen y grows downward.
      const float m = static_cast<float>(w.y1 - w.y2) / static_cast<float>(w.x1 - w.x2);
      const float ly = (static_cast<float>(w.y1) - static_cast<float>(w.x1) * m) + m * x;
      const float d = y - ly;
      return w.kind == WallKind::UP ? d <= 0.0f : d >= 0.0f;
    }
    case WallKind::Horizontal_U: return y <= w.c;
    case WallKind::Horizontal_D: return y >= w.c;
    case WallKind::RightAngle_L: return x <= w.c;
    case WallKind::RightAngle_R: return x >= w.c;
  }
  return false;
}

int FloorTileIndex(float x, float y) {
  // Example: tile centre row 2, column 2 is (1536, 1024). h is 768, (256 + 498) / 300 = 2 gives
  // column 2, and (1792 - 1038) / 300 = 2 gives row 2, so index 12. The clamp pulls points off the
  // grid onto an edge tile.
  const float h = 0.5f * x;
  const int column = std::clamp(4 - ((static_cast<int>(y - h) + 498) / 300), 0, 4);
  const int row = std::clamp((static_cast<int>(h + y) - 1038) / 300, 0, 4);
  return 5 * row + column;
}

bool AreaBlocks(int areaId, const int* floorTiles, float x, float y) {
  switch (areaId) {
    case 0: return AnyWallBlocks(kLoungeWalls, x, y);
    case 1: {
      // An ellipse centred at (1536, 1024) with semi-axes 820 in x and 410 in y. A point strictly
      // outside it is blocked, and one on the rim is free.
      const float dy = y - 1024.0f;
      const float dx = x - 1536.0f;
      return dy * dy / 168100.0f + dx * dx / 672400.0f - 1.0f > 0.0f;
    }
    case 2: return AnyWallBlocks(kLaboratoryWalls, x, y) || x < 0.0f || x > 2000.0f;
    case 4: return AnyWallBlocks(kOpenFieldWalls, x, y);
    case 5:
    case 6: return AnyWallBlocks(kLastFieldWalls, x, y);
    case 8:
    case 9:
    // Only these areas read floorTiles, so other ids may pass any pointer.
    case 10: return AnyWallBlocks(kBattleWalls, x, y) || floorTiles[FloorTileIndex(x, y)] == 0;
    default: return false;
  }
}
