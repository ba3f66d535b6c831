/*
 * Tests of AreaMgr::RandomSpawnPoint, whose behaviour depends on CurrentAreaId. Battle areas 8 to
 * 10 pick points on present floor tiles, either at a tile centre or anywhere on the tile. Area 6
 * redraws until IsBlocked accepts the point, and area 4 draws one value per coordinate with no
 * wall test. Other areas leave the point and the random source untouched. Floors are written
 * straight into floorTiles, and the headless log of Sys_Random calls is read to recover the values
 * drawn.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/headless/headless.h"
#include "tests/world/area_fixture.h"
#include "world/area_walls.h"

namespace {

using SpawnTest = AreaTest;

// Floor of battle 14: the 13-tile cross.
constexpr int kCross[25] = {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0};

// tiles must hold AreaMgr::kTileCount entries.
void SetFloor(AreaMgr& area, const int* tiles) {
  for (int i = 0; i < AreaMgr::kTileCount; ++i) area.floorTiles[i] = tiles[i];
}

TEST_F(SpawnTest, TileCentresAreThoseOfPresentTiles) {
  AreaMgr& area = AreaMgr::Instance();
  SetFloor(area, kCross);
  // Distinct points from all three areas go into one set, so 13 entries means each cross tile was
  // chosen and the centres agree across areas 8, 9 and 10.
  std::set<std::pair<float, float>> seen;
  for (int id : {8, 9, 10}) {
    CurrentAreaId = id;
    for (int n = 0; n < 300; ++n) {
      float x = -1, y = -1;
      area.RandomSpawnPoint(&x, &y, true);
      // The tile index splits into row tile / 5 and column tile % 5.
      const int tile = FloorTileIndex(x, y);
      ASSERT_EQ(kCross[tile], 1) << "(" << x << ", " << y << ")";
      ASSERT_EQ(x, TileCentreX(tile / 5, tile % 5));
      ASSERT_EQ(y, TileCentreY(tile / 5, tile % 5));
      seen.insert({x, y});
    }
  }
  EXPECT_EQ(seen.size(), 13u) << "every present tile can be chosen";
}

TEST_F(SpawnTest, FreePointsLieOnPresentTilesAnywhereOnThem) {
  AreaMgr& area = AreaMgr::Instance();
  SetFloor(area, kCross);
  CurrentAreaId = 8;
  int offCentre = 0;
  for (int n = 0; n < 500; ++n) {
    float x = -1, y = -1;
    area.RandomSpawnPoint(&x, &y, false);
    const int tile = FloorTileIndex(x, y);
    ASSERT_EQ(kCross[tile], 1) << "(" << x << ", " << y << ")";
    ASSERT_GE(x, 240.0f);
    ASSERT_LE(x, 2832.0f);
    if (x != TileCentreX(tile / 5, tile % 5)) ++offCentre;
  }
  // More than 400 of 500 points off centre shows the free mode scatters points rather than falling
  // back to centres.
  EXPECT_GT(offCentre, 400);
}

TEST_F(SpawnTest, OneTileLeftIsAlwaysFound) {
  AreaMgr& area = AreaMgr::Instance();
  int single[25] = {};
  // Tile 16 is row 3, column 1; its centre is (1536, 1324).
  single[5 * 3 + 1] = 1;
  SetFloor(area, single);
  CurrentAreaId = 10;
  for (int n = 0; n < 20; ++n) {
    float x = 0, y = 0;
    area.RandomSpawnPoint(&x, &y, true);
    EXPECT_EQ(x, 1536.0f);
    EXPECT_EQ(y, 1324.0f);
    area.RandomSpawnPoint(&x, &y, false);
    EXPECT_EQ(FloorTileIndex(x, y), 16);
  }
}

// A floor with no tile at all must not hang the frame: the search gives up and answers the
// middle of the grid.
TEST_F(SpawnTest, FloorWithoutTilesEndsAtTheGridCentre) {
  AreaMgr& area = AreaMgr::Instance();
  int none[25] = {};
  SetFloor(area, none);
  CurrentAreaId = 9;
  for (bool onTileCentre : {true, false}) {
    float x = -1, y = -1;
    area.RandomSpawnPoint(&x, &y, onTileCentre);
    // Both modes answer the grid centre (1536, 1024).
    EXPECT_EQ(x, 1536.0f);
    EXPECT_EQ(y, 1024.0f);
  }
}

TEST_F(SpawnTest, LastBattlefieldRedrawsUntilFree) {
  CurrentAreaId = 6;
  AreaMgr& area = AreaMgr::Instance();
  int redraws = 0;
  for (int n = 0; n < 300; ++n) {
    headless::ClearCalls();
    float x = -1, y = -1;
    area.RandomSpawnPoint(&x, &y, false);
    ASSERT_FALSE(area.IsBlocked(x, y)) << "(" << x << ", " << y << ")";
    ASSERT_GE(x, 914.0f);
    ASSERT_LE(x, 2154.0f);
    ASSERT_GE(y, 699.0f);
    ASSERT_LE(y, 1318.0f);
    const auto draws = headless::CallsOf("Sys_Random");
    // Draws come in pairs, x then y; every pair after the first is one refused point.
    ASSERT_EQ(draws.size() % 2, 0u);
    redraws += static_cast<int>(draws.size()) / 2 - 1;
    // The point kept is the last pair drawn.
    EXPECT_EQ(x, draws[draws.size() - 2].args[1] + 914);
    EXPECT_EQ(y, draws.back().args[1] + 699);
  }
  EXPECT_GT(redraws, 0) << "the box reaches past the walls, so some draws are refused";
}

// Area 4 makes no wall test: the second draw's range and offset follow the first draw.
TEST_F(SpawnTest, OpenFieldPointsFollowTheDiamondRangesWithoutWallTests) {
  CurrentAreaId = 4;
  AreaMgr& area = AreaMgr::Instance();
  for (int n = 0; n < 2000; ++n) {
    headless::ClearCalls();
    float x = -1, y = -1;
    area.RandomSpawnPoint(&x, &y, false);
    const auto draws = headless::CallsOf("Sys_Random");
    ASSERT_EQ(draws.size(), 2u) << "one draw per coordinate, never a redraw";
    // The first draw gives px = value + 530. For px = 1000 (below 1535): half = 500, lo = 670, hi
    // = 1310, so the second draw gets range 440 and y = value + 770. For px = 2000: lo = 630 and
    // hi = 1350.
    const int px = static_cast<int>(draws[0].args[1]) + 530;
    const float half = static_cast<float>(px) / 2.0f;
    const int lo = px < 1535 ? static_cast<int>(1170 - half) : static_cast<int>(half - 370);
    const int hi = px < 1535 ? static_cast<int>(half + 810) : static_cast<int>(2350 - half);
    // args[0] is the range passed to the second draw.
    EXPECT_EQ(draws[1].args[0], hi - lo - 200);
    EXPECT_EQ(x, static_cast<float>(px));
    EXPECT_EQ(y, static_cast<float>(draws[1].args[1] + lo + 100));
  }
}

TEST_F(SpawnTest, OtherAreasLeaveThePointAlone) {
  AreaMgr& area = AreaMgr::Instance();
  for (int id : {0, 1, 2, 3, 5, 7, 11, 12}) {
    CurrentAreaId = id;
    headless::ClearCalls();
    float x = 12.5f, y = 34.5f;
    area.RandomSpawnPoint(&x, &y, true);
    area.RandomSpawnPoint(&x, &y, false);
    EXPECT_EQ(x, 12.5f);
    EXPECT_EQ(y, 34.5f);
    // These areas must not consume any random value, so the random sequence stays the same for
    // other callers.
    EXPECT_TRUE(headless::CallsOf("Sys_Random").empty()) << "area " << id;
  }
}

}  // namespace
