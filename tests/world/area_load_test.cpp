/*
 * Tests of loading areas through the AreaMgr singleton on the headless platform. They cover the
 * floor grid picked from the battle number, the camera pointers and counters a load resets, live
 * picture handles in every draw over 640 frames, and LoadImages bringing pictures back without
 * touching counters or the area id. Fake PNGs are written first so loads find pictures of known
 * size. The headless call log is cleared before each frame and read back to check draw arguments.
 * Destroy drops the singleton, so the next Instance starts empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/platform.h"
#include "app/save.h"
#include "platform/headless/headless.h"
#include "tests/world/area_fixture.h"

namespace {

using AreaLoadTest = AreaTest;

// Prints each tile as '1' when nonzero and '0' otherwise, with a space before every fifth index,
// so a 25-tile floor reads as five rows like "11100 11100 11100 00000 00000".
std::string FloorRows(const AreaMgr& area) {
  std::string rows;
  for (int i = 0; i < AreaMgr::kTileCount; ++i) {
    if (i > 0 && i % 5 == 0) rows += ' ';
    rows += area.floorTiles[i] != 0 ? '1' : '0';
  }
  return rows;
}

// Each band of battles is checked at both of its ends (1 and 4, 5 and 7, and so on). Battles 0, -3
// and 21 lie outside every band and get the full floor, and fullFloor true gives the full floor
// whatever the battle.
TEST_F(AreaLoadTest, FloorLayoutFollowsTheBattleNumber) {
  struct Case {
    int battle;
    bool fullFloor;
    const char* rows;
  };
  const char* kAll = "11111 11111 11111 11111 11111";
  const Case cases[] = {
      {1, false, "11100 11100 11100 00000 00000"},  {4, false, "11100 11100 11100 00000 00000"},
      {5, false, "01110 11111 01110 00000 00000"},  {7, false, "01110 11111 01110 00000 00000"},
      {8, false, "11110 11110 11110 11110 00000"},  {10, false, "11110 11110 11110 11110 00000"},
      {11, false, "11110 01100 01100 11110 00000"}, {13, false, "11110 01100 01100 11110 00000"},
      {14, false, "00100 01110 11111 01110 00100"}, {16, false, "00100 01110 11111 01110 00100"},
      {17, false, kAll},
      {18, false, "01110 11111 11111 11111 01110"},
      {19, false, "01010 11111 01110 11111 01010"},
      {20, false, kAll}, {0, false, kAll}, {21, false, kAll}, {-3, false, kAll},
      {14, true, kAll}, {1, true, kAll},
  };
  float x = 1536, y = 1024;
  AreaMgr& area = AreaMgr::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "battle " << c.battle << (c.fullFloor ? " full floor" : ""));
    Progress.missionNumber = c.battle;
    // The same area is loaded each time; only Progress.missionNumber, set just before, changes the
    // floor, so it must be set before Load.
    area.Load(8, &x, &y, c.fullFloor);
    EXPECT_EQ(FloorRows(area), c.rows);
  }
}

TEST_F(AreaLoadTest, LoadBindsTheCameraAndRestartsTheCounters) {
  // Only these two pictures exist, and the expected AreaWidth and AreaHeight after each load equal
  // their sizes: 3072 x 2048 for area 0 and 2000 x 900 for area 2.
  WriteFakePng("Images/Lounge/Background_Lounge2.png", 3072, 2048);
  WriteFakePng("Images/Lounge/Background_Lounge3.png", 2000, 900);
  float x = 100, y = 200;
  AreaMgr& area = AreaMgr::Instance();
  // Every value is set away from its default, so each reset by Load can be seen; the sparkle is
  // kept through the load.
  area.sparkles.push_back({5, 6, 1, 40});
  area.frameCount = 77;
  area.tickCount = 88;
  area.overlayAlpha = 255;
  area.eventTriggered = true;
  area.eventFrames = 12;

  area.Load(0, &x, &y, false);
  EXPECT_EQ(CurrentAreaId, 0);
  EXPECT_EQ(AreaWidth, 3072);
  EXPECT_EQ(AreaHeight, 2048);
  EXPECT_EQ(CameraTargetX, &x);
  EXPECT_EQ(CameraTargetY, &y);
  EXPECT_EQ(area.frameCount, 0);
  EXPECT_EQ(area.tickCount, 0);
  EXPECT_EQ(area.overlayAlpha, 0);
  EXPECT_FALSE(area.eventTriggered);
  EXPECT_EQ(area.eventFrames, 0);
  ASSERT_EQ(area.sparkles.size(), 1u) << "sparkles survive a load";
  EXPECT_EQ(area.layers.size(), 40u);

  // The camera reads through the pointers: moving the target moves the view.
  x = 2000;
  // Target x 2000 in a 3072-wide area gives a view corner of clamp(2000 - 640, 0, 1792) = 1360, so
  // world 2000 lands at 2000 - 1360 = 640.
  EXPECT_EQ(WorldToScreenX(2000), 640);

  // A second load without Destroy replaces the size and the layer list.
  area.Load(2, &x, &y, false);
  EXPECT_EQ(AreaWidth, 2000);
  EXPECT_EQ(AreaHeight, 900);
  EXPECT_EQ(area.layers.size(), 29u);

  // A fresh object after Destroy starts with no sparkles.
  AreaMgr::Destroy();
  EXPECT_TRUE(AreaMgr::Instance().sparkles.empty());
  EXPECT_EQ(AreaMgr::Instance().tickCount, 0);
}

// Every picture any area draws, in every phase of its animations, is one it loaded: a
// wrong layer index or a missing catalogue entry shows up as a draw with a dead handle.
TEST_F(AreaLoadTest, EveryAreaDrawsOnlyPicturesItLoaded) {
  WriteFakePng("Images/Lounge/Background_Lounge2.png", 3072, 2048);
  WriteEveryAreaPicture();
  float x = 1536, y = 1024;
  for (int id : {0, 2, 3, 5, 6, 7, 8, 9, 10, 11}) {
    SCOPED_TRACE(testing::Message() << "area " << id);
    // Battle 14 gives a partial floor (the cross), so the battle areas draw with some tiles
    // missing.
    Progress.missionNumber = 14;
    AreaMgr& area = AreaMgr::Instance();
    area.Load(id, &x, &y, false);
    // The event flag is set and eventFrames is advanced each frame, so event-driven drawing is
    // checked as well.
    area.eventTriggered = true;
    int draws = 0;
    for (int frame = 0; frame < 640; ++frame) {
      area.frameCount += 1;
      area.eventFrames += 1;
      area.UpdateCamera();
      headless::ClearCalls();
      area.DrawBack();
      area.DrawFront();
      area.tickCount += 1;
      for (const headless::Call& call : headless::Calls()) {
        // Position of the handle in the call's arguments: 2 for Gfx_Draw and Gfx_DrawMirrored, 4
        // for Gfx_DrawRotated, 6 for Gfx_DrawPart; any other op is skipped.
        int handleArg = 2;
        if (call.op == "Gfx_DrawRotated") {
          handleArg = 4;
        } else if (call.op == "Gfx_DrawPart") {
          handleArg = 6;
        } else if (call.op != "Gfx_Draw" && call.op != "Gfx_DrawMirrored") {
          continue;
        }
        const int handle = static_cast<int>(call.args[handleArg]);
        ASSERT_TRUE(headless::IsLive(handle)) << call.op << " of handle " << handle << " at tick " << area.tickCount;
        ++draws;
      }
    }
    // More than 640 checked draws means more than one per frame on average.
    EXPECT_GT(draws, 640);
    // Freeing before Destroy on every area is what lets the final check find no live images.
    area.FreeImages();
    AreaMgr::Destroy();
  }
  EXPECT_EQ(headless::LiveImages(), 0) << "FreeImages releases everything the areas loaded";
}

TEST_F(AreaLoadTest, ReloadLoadsTheSameAreaAgainWithoutTouchingTheCamera) {
  WriteEveryAreaPicture();
  float x = 1536, y = 1024;
  AreaMgr& area = AreaMgr::Instance();
  area.Load(9, &x, &y, true);
  area.tickCount = 321;
  const int oldBackground = area.bgImage;
  Gfx_FreeAllImages();  // a window-mode switch loses every picture
  // Reloads the current area's pictures after every handle was freed; the new background handle
  // differs from the freed one.
  area.LoadImages();
  EXPECT_NE(area.bgImage, oldBackground);
  EXPECT_TRUE(headless::IsLive(area.bgImage));
  EXPECT_TRUE(headless::IsLive(area.layers[3]));
  EXPECT_TRUE(headless::IsLive(area.tileImageTop));
  // The reloaded layer slot holds the same file as before, not just any live picture.
  EXPECT_EQ(headless::PathOf(area.layers[2]), "Images/Common/Fog_red_3.png");
  EXPECT_EQ(area.tickCount, 321);
  EXPECT_EQ(CurrentAreaId, 9);
}

}  // namespace
