#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless.h"
#include "tests/world/area_fixture.h"

namespace {

using CameraTest = AreaTest;

struct CameraCase {
  const char* name;
  int width, height;
  float targetX, targetY;
  float worldX, worldY;  // a point converted with all three conversions
  int screenX, screenY;
  float centreX, centreY;  // bgCenterX, bgCenterY after UpdateCamera
};

TEST_F(CameraTest, ClampedConversionsAndBackgroundCentre) {
  const CameraCase cases[] = {
      {"top-left corner", 3072, 2048, 100, 100, 100, 100, 100, 100, 1536, 1024},
      {"bottom-right corner", 3072, 2048, 3000, 2000, 3000, 2000, 1208, 672, -256, -304},
      {"middle", 3072, 2048, 1500, 1000, 1500, 1000, 640, 360, 676, 384},
      {"exactly at 640 / 360 takes the middle formula", 3072, 2048, 640, 360, 700, 400, 700, 400, 1536, 1024},
      {"exactly at W - 640 / H - 360", 3072, 2048, 2432, 1688, 2432, 1688, 640, 360, -256, -304},
      {"screen-sized area, target left", 1280, 720, 10, 10, 300, 200, 300, 200, 640, 360},
      {"screen-sized area, target at the centre", 1280, 720, 640, 360, 300, 200, 300, 200, 640, 360},
      {"screen-sized area, target right", 1280, 720, 5000, 4000, 300, 200, 300, 200, 640, 360},
      {"target beyond the left and top edges", 3072, 2048, -400, -900, 5, 7, 5, 7, 1536, 1024},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.name);
    Camera(c.width, c.height, c.targetX, c.targetY);
    EXPECT_EQ(WorldToScreenX(static_cast<int>(c.worldX)), c.screenX);
    EXPECT_EQ(WorldToScreenY(static_cast<int>(c.worldY)), c.screenY);
    int sx = 0, sy = 0;
    WorldToScreen(c.worldX, c.worldY, &sx, &sy);
    EXPECT_EQ(sx, c.screenX);
    EXPECT_EQ(sy, c.screenY);
    AreaMgr& area = AreaMgr::Instance();
    area.UpdateCamera();
    EXPECT_FLOAT_EQ(area.bgCenterX, c.centreX);
    EXPECT_FLOAT_EQ(area.bgCenterY, c.centreY);
  }
}

// Whatever the target, the picture's top-left corner lands at minus the view corner, and
// every conversion subtracts that same corner.
TEST_F(CameraTest, EveryTargetShiftsByTheClampedViewCorner) {
  const int targets[] = {-50, 0, 639, 640, 641, 1000, 1687, 1688, 1689, 2431, 2432, 2433, 4000};
  for (int tx : targets) {
    for (int ty : targets) {
      Camera(3072, 2048, static_cast<float>(tx), static_cast<float>(ty));
      const int cornerX = std::clamp(tx - 640, 0, 3072 - 1280);
      const int cornerY = std::clamp(ty - 360, 0, 2048 - 720);
      SCOPED_TRACE(testing::Message() << "target " << tx << "," << ty);
      AreaMgr& area = AreaMgr::Instance();
      area.UpdateCamera();
      EXPECT_FLOAT_EQ(area.bgCenterX - 1536, static_cast<float>(-cornerX));
      EXPECT_FLOAT_EQ(area.bgCenterY - 1024, static_cast<float>(-cornerY));
      EXPECT_EQ(WorldToScreenX(1234), 1234 - cornerX);
      EXPECT_EQ(WorldToScreenY(987), 987 - cornerY);
      int sx = 0, sy = 0;
      WorldToScreen(1234.0f, 987.0f, &sx, &sy);
      EXPECT_EQ(sx, 1234 - cornerX);
      EXPECT_EQ(sy, 987 - cornerY);
    }
  }
}

// Fractions are cut toward zero after the float subtraction, so a point just left of the
// view reads 0, not -1, and a half-pixel target moves the whole picture.
TEST_F(CameraTest, FractionsTruncateTowardZero) {
  Camera(3072, 2048, 1000.75f, 700.5f);
  EXPECT_EQ(WorldToScreenX(1000), 639);  // trunc(1640 - 1000.75)
  EXPECT_EQ(WorldToScreenY(700), 359);
  int sx = 0, sy = 0;
  WorldToScreen(360.5f, 340.25f, &sx, &sy);  // -0.25, -0.25
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 0);
  WorldToScreen(359.0f, 339.0f, &sx, &sy);  // -1.75, -1.5
  EXPECT_EQ(sx, -1);
  EXPECT_EQ(sy, -1);

  // Below the clamp the conversion is the point itself, truncated.
  Camera(3072, 2048, 10.0f, 10.0f);
  WorldToScreen(-3.9f, 7.9f, &sx, &sy);
  EXPECT_EQ(sx, -3);
  EXPECT_EQ(sy, 7);

  // An odd width: the picture centre uses the integer half on the right but W x 0.5 on the left.
  Camera(3073, 2049, 3000.0f, 2000.0f);
  AreaMgr::Instance().UpdateCamera();
  EXPECT_FLOAT_EQ(AreaMgr::Instance().bgCenterX, 1280.0f - 1536.0f);
  EXPECT_FLOAT_EQ(AreaMgr::Instance().bgCenterY, 720.0f - 1024.0f);
  Camera(3073, 2049, 10.0f, 10.0f);
  AreaMgr::Instance().UpdateCamera();
  EXPECT_FLOAT_EQ(AreaMgr::Instance().bgCenterX, 1536.5f);
  EXPECT_FLOAT_EQ(AreaMgr::Instance().bgCenterY, 1024.5f);
}

TEST_F(CameraTest, FreeCameraFollowsCharactersAndBackgroundButNotDecorations) {
  struct Case {
    float targetX, targetY;
    int charX, charY;  // WorldToScreen of world (100, 100)
    int decoX, decoY;  // WorldToScreenX/Y of world (100, 100)
    float centreX, centreY;
  };
  const Case cases[] = {
      {100, 100, 640, 360, 100, 100, 2076, 1284},           // beyond the top-left edge
      {3000, 2000, -2260, -1540, -1692, -1228, -824, -616},  // beyond the bottom-right edge
      {1500, 1000, -760, -540, -760, -540, 676, 384},        // inside: both agree
  };
  FreeCamera = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.targetX << "," << c.targetY);
    Camera(3072, 2048, c.targetX, c.targetY);
    int sx = 0, sy = 0;
    WorldToScreen(100.0f, 100.0f, &sx, &sy);
    EXPECT_EQ(sx, c.charX);
    EXPECT_EQ(sy, c.charY);
    EXPECT_EQ(WorldToScreenX(100), c.decoX);
    EXPECT_EQ(WorldToScreenY(100), c.decoY);
    AreaMgr::Instance().UpdateCamera();
    EXPECT_FLOAT_EQ(AreaMgr::Instance().bgCenterX, c.centreX);
    EXPECT_FLOAT_EQ(AreaMgr::Instance().bgCenterY, c.centreY);
  }
}

TEST_F(CameraTest, ConversionsBeforeAnyAreaIsLoadedDoNotCrash) {
  int sx = -7, sy = -7;
  WorldToScreen(12.0f, 34.0f, &sx, &sy);
  EXPECT_EQ(sx, 12);  // no target and no picture: the view stays at the origin
  EXPECT_EQ(sy, 34);
  EXPECT_EQ(WorldToScreenX(12), 12);
  AreaMgr::Instance().UpdateCamera();
  headless::ClearCalls();
  AreaMgr::Instance().DrawBack();
  AreaMgr::Instance().DrawFront();
  for (const headless::Call& call : headless::Calls()) {
    EXPECT_NE(call.op.rfind("Gfx_", 0), 0u) << call.op << ": nothing is drawn without loaded pictures";
  }
}

}  // namespace
