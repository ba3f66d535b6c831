/*
 * Tests of the wall checks: AreaMgr::IsBlocked, WallBlocks and the tile-grid helpers
 * FloorTileIndex, TileCentreX and TileCentreY. Points are checked per CurrentAreaId against each
 * area's border: wall segments in areas 0, 4, 5 and 6, an ellipse in area 1, and an x range plus a
 * back wall in area 2. In battle areas 8 to 10 the walls are joined with missing floor tiles.
 * Areas without a border, and the clamping of the tile lookup far outside the grid, are also
 * pinned down.
 */
#include <gtest/gtest.h>

#include "tests/world/area_fixture.h"
#include "world/area_walls.h"

namespace {

using WallsTest = AreaTest;

struct PointCase {
  int area;
  float x, y;
  bool blocked;
  const char* why;
};

// floorTiles is iterated as an array, so every entry is set.
void FillFloor(AreaMgr& area, int value) {
  for (int& t : area.floorTiles) t = value;
}

// Pairs such as y 599 blocked and 600 free, or x 714 and 715, fix which side of each border the
// boundary pixel belongs to.
TEST_F(WallsTest, BorderTablesOfTheWalledAreas) {
  const PointCase cases[] = {
      {0, 1400, 560, true, "inside the first UP segment's box, above its line (599 there)"},
      {0, 1400, 599, true, "exactly on the UP line"},
      {0, 1400, 600, false, "just below the UP line"},
      {0, 1400, 650, false, "below the first segment"},
      {0, 1200, 1000, false, "middle of the lounge floor"},
      {0, 900, 1300, true, "below the DOWN segment (996,1248)-(194,1649), at 1296 there"},
      {0, 3000, 100, false, "outside every segment's box nothing blocks"},
      {1, 1536, 1024, false, "ellipse centre"},
      {1, 1536 + 820, 1024, false, "on the ellipse across: the border is free"},
      {1, 1536 - 820, 1024, false, "on the ellipse, left side"},
      {1, 1536, 1024 + 410, false, "on the ellipse down"},
      {1, 1536 + 821, 1024, true, "one pixel beyond across"},
      {1, 1536, 1024 - 411, true, "one pixel beyond up"},
      {2, 500, 450, false, "laboratory floor"},
      {2, -0.5f, 450, true, "x below 0"},
      {2, -1, -5000, true, "x below 0, any y"},
      {2, 2000, 5000, false, "x = 2000 is still inside the range and below every box"},
      {2, 2000.5f, 5000, true, "x above 2000, any y"},
      {2, 300, 300, true, "above the back wall"},
      {4, 1540, 990, false, "open field centre"},
      {4, 1500, 430, true, "above the top-right wall"},
      {5, 714, 1000, true, "RightAngle_L blocks x <= 714"},
      {5, 715, 1000, false, "right of it"},
      {6, 2354, 1000, true, "RightAngle_R blocks x >= 2354"},
      {6, 2353, 1000, false, "left of it"},
      {6, 1500, 599, true, "Horizontal_U blocks y <= 599"},
      {6, 1500, 600, false, "below it"},
      {5, 1500, 1418, true, "Horizontal_D blocks y >= 1418"},
      {5, 1500, 1417, false, "above it"},
      {5, 1000, 700, true, "above the slanted top-left wall"},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " (" << c.x << ", " << c.y << "): " << c.why);
    CurrentAreaId = c.area;
    // IsBlocked reads CurrentAreaId, which is set just before each check.
    EXPECT_EQ(AreaMgr::Instance().IsBlocked(c.x, c.y), c.blocked);
  }
}

TEST_F(WallsTest, AreasWithoutABorderNeverBlock) {
  // Extreme, negative, fractional and grid-edge values all stay free in borderless areas.
  const float coords[] = {-100000.0f, -1.0f, 0.0f, 640.5f, 1536.0f, 2000.5f, 3072.0f, 100000.0f};
  FillFloor(AreaMgr::Instance(), 0);  // not even a floor with no tiles matters here
  for (int area : {3, 7, 11, 12, -1}) {
    CurrentAreaId = area;
    for (float x : coords) {
      for (float y : coords) {
        EXPECT_FALSE(AreaMgr::Instance().IsBlocked(x, y)) << "area " << area << " (" << x << ", " << y << ")";
      }
    }
  }
}

// Besides the centre, points 290 to each side and 140 up and down must map to the same tile.
TEST_F(WallsTest, EveryTileCentreFallsOnItsOwnTile) {
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const float x = static_cast<float>(TileCentreX(row, column));
      const float y = static_cast<float>(TileCentreY(row, column));
      EXPECT_EQ(FloorTileIndex(x, y), 5 * row + column) << "tile " << row << "," << column;
      // The tile reaches 300 pixels sideways and 150 up or down from its centre.
      EXPECT_EQ(FloorTileIndex(x - 290, y), 5 * row + column);
      EXPECT_EQ(FloorTileIndex(x + 290, y), 5 * row + column);
      EXPECT_EQ(FloorTileIndex(x, y - 140), 5 * row + column);
      EXPECT_EQ(FloorTileIndex(x, y + 140), 5 * row + column);
    }
  }
}

TEST_F(WallsTest, TileLookupClampsRowAndColumn) {
  struct Case {
    float x, y;
    int tile;
  };
  // Far outside the grid, the row and the column each clamp to 0 or 4 on their own.
  const Case cases[] = {
      {5000, 5000, 20},    // far below right: row clamps to 4, column to 0
      {-500, -500, 4},     // far above left: row 0, column 4
      {-6000, 0, 0},      // far left: row 0, column 0
      {8000, 0, 24},      // far right: row 4, column 4
      {336, 1024, 0},      // the left corner tile
      {2736, 1024, 24},    // the right corner tile
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloorTileIndex(c.x, c.y), c.tile) << "(" << c.x << ", " << c.y << ")";
  }

  // Outside the diamond and outside every wall box, the clamped tile alone decides.
  CurrentAreaId = 9;
  AreaMgr& area = AreaMgr::Instance();
  // With every tile present (5000, 5000) is free. It clamps to tile 20, so clearing that tile
  // blocks it, while (-500, -500) clamps to tile 4, which stays present.
  FillFloor(area, 1);
  EXPECT_FALSE(area.IsBlocked(5000, 5000));
  area.floorTiles[20] = 0;
  EXPECT_TRUE(area.IsBlocked(5000, 5000));
  EXPECT_FALSE(area.IsBlocked(-500, -500));
}

TEST_F(WallsTest, BattleFloorJoinsWallsAndHoles) {
  AreaMgr& area = AreaMgr::Instance();
  FillFloor(area, 1);
  // Only the corner tile (0, 0) is missing, so a block at its centre comes from the hole and not
  // from a wall.
  area.floorTiles[5 * 0 + 0] = 0;
  for (int id : {8, 9, 10}) {
    SCOPED_TRACE(id);
    CurrentAreaId = id;
    EXPECT_FALSE(area.IsBlocked(1536, 1024)) << "grid centre";
    EXPECT_TRUE(area.IsBlocked(336, 1024)) << "centre of the missing tile (0, 0)";
    EXPECT_FALSE(area.IsBlocked(636, 874)) << "centre of the present tile (0, 1)";
    EXPECT_TRUE(area.IsBlocked(1516, 280)) << "all tiles present there, but above the top-left wall";
    EXPECT_FALSE(area.IsBlocked(1516, 300)) << "just inside the top-left wall";
    EXPECT_TRUE(area.IsBlocked(3032, 1020)) << "the right corner, on both right walls";
  }
}

TEST_F(WallsTest, SlantedWallsCutOnlyInsideTheirBox) {
  // UP runs from (0, 100) to (200, 0) and blocks points on or above the line. DOWN holds the same
  // line with its ends swapped and blocks points on or below it. Both act only within the box x
  // 0..200, y 0..100.
  const WallTest up{WallKind::UP, 0, 100, 200, 0, 0.0f};  // line y = 100 - x / 2
  const WallTest down{WallKind::DOWN, 200, 0, 0, 100, 0.0f};  // same line, listed the other way
  struct Case {
    float x, y;
    bool upBlocks, downBlocks;
  };
  // At x = 100 the line is at y = 50: y 49 is blocked only by UP, y 51 only by DOWN, and y 101 or
  // -1 by neither, since those lie outside the box.
  const Case cases[] = {
      {100, 50, true, true},     // on the line: both include it
      {100, 49, true, false},    // above
      {100, 51, false, true},    // below
      {0, 0, true, false},       // box corner above the line
      {200, 100, false, true},   // box corner below the line
      {-1, 0, false, false},     // just outside the box on the left
      {100, 101, false, false},  // just below the box
      {100, -1, false, false},   // just above the box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(WallBlocks(up, c.x, c.y), c.upBlocks);
    EXPECT_EQ(WallBlocks(down, c.x, c.y), c.downBlocks);
  }
}

}  // namespace
