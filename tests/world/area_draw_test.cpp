#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/save.h"
#include "platform/common/game_random.h"
#include "platform/headless/headless.h"
#include "tests/world/area_fixture.h"

namespace {

std::string Name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The drawing calls since the last ClearCalls, one line each, pictures by file name.
std::vector<std::string> DrawTrace() {
  std::vector<std::string> out;
  for (const headless::Call& c : headless::Calls()) {
    std::ostringstream line;
    const auto& a = c.args;
    if (c.op == "Gfx_Draw" || c.op == "Gfx_DrawMirrored") {
      line << (c.op == "Gfx_Draw" ? "Draw " : "Mirrored ") << a[0] << ' ' << a[1] << ' ' << Name(c.text) << ' '
           << a[3];
    } else if (c.op == "Gfx_DrawRotated") {
      line << "Rotated " << a[0] << ' ' << a[1] << ' ' << a[2] << ' ' << a[3] << ' ' << Name(c.text) << ' ' << a[5]
           << ' ' << a[6];
    } else if (c.op == "Gfx_SetBlend") {
      line << "Blend " << a[0] << ' ' << a[1];
    } else if (c.op == "Gfx_SetTint") {
      line << "Tint " << a[0] << ' ' << a[1] << ' ' << a[2];
    } else if (c.op == "Gfx_DrawLineSmooth") {
      line << "Line " << a[0] << ' ' << a[1] << ' ' << a[2] << ' ' << a[3] << ' ' << std::hex << static_cast<unsigned>(a[4]) << std::dec
           << ' ' << a[5];
    } else {
      continue;
    }
    out.push_back(line.str());
  }
  return out;
}

std::string Angle(double radians) {
  std::ostringstream s;
  s << radians;
  return s.str();
}

class AreaDrawTest : public AreaTest {
 protected:
  AreaMgr& LoadArea(int id, int battle, float x, float y) {
    WriteEveryAreaPicture();
    Progress.missionNumber = battle;
    targetX = x;
    targetY = y;
    AreaMgr& area = AreaMgr::Instance();
    area.Load(id, &targetX, &targetY, false);
    area.UpdateCamera();
    return area;
  }
  // A seed whose first draw keeps the sparkle list as it is.
  static void SeedWithoutNewSparkle() {
    for (uint32_t seed = 1;; ++seed) {
      GameRandom r;
      r.Seed(seed);
      if (r.Next(2) != 0) {
        headless::SeedRandom(seed);
        return;
      }
    }
  }
};

// One battle frame of area 8 with the camera in the middle, checked call by call.
TEST_F(AreaDrawTest, BattleAreaBackThenFrontInOrder) {
  AreaMgr& area = LoadArea(8, 14, 1536, 1024);
  ASSERT_FLOAT_EQ(area.bgCenterX, 640);
  area.tickCount = 1700;
  area.frameCount = 250;
  area.sparkles = {{1500, 1000, 0, 10, 0}, {1200, 900, 2, 102, 0}, {1300, 800, 1, 60, 0}};
  SeedWithoutNewSparkle();
  headless::ClearCalls();
  area.DrawBack();
  const std::vector<std::string> trace = DrawTrace();

  const std::vector<std::string> beforeFloor = {
      "Draw 0 0 Lounge_AllBack.png 0",
      // far fog, second half of its 3000 frames: the mirrored copy leads
      "Blend 1 100", "Mirrored -1040 -300 Fog_orange_3.png 1", "Draw 1961 -300 Fog_orange_3.png 1", "Blend 0 0",
      // middle fog, first half of 1500
      "Blend 1 100", "Draw -1440 -300 Fog_orange_2.png 1", "Mirrored 1561 -300 Fog_orange_2.png 1", "Blend 0 0",
      // near fog, second half of 1000
      "Blend 1 100", "Mirrored -1840 -300 Fog_orange.png 1", "Draw 1161 -300 Fog_orange.png 1", "Blend 0 0",
      // sparkle kind 0, age 10
      "Blend 1 50", "Rotated 614 346 0.2 0 Lounge_Backanim.png 1 0", "Blend 0 0",
      // sparkle kind 2 on its last frame
      "Blend 1 0", "Line 253 185 202 134 ffffff 5", "Line 253 185 202 134 ffc800 3", "Blend 0 0",
      // the sparkle behind it moves up and is still drawn in this pass
      "Blend 1 210", "Rotated 464 76 0.1 " + Angle(60 * 2 * std::numbers::pi / 102) + " Lounge_Backanim2.png 1 0",
      "Blend 0 0",
  };
  ASSERT_GE(trace.size(), beforeFloor.size());
  for (size_t i = 0; i < beforeFloor.size(); ++i) EXPECT_EQ(trace[i], beforeFloor[i]) << "call " << i;

  ASSERT_EQ(area.sparkles.size(), 2u);
  EXPECT_EQ(area.sparkles[0].age, 11);
  EXPECT_EQ(area.sparkles[1].age, 61);

  // The 13-tile cross, top to bottom and left to right at equal height, each tile as
  // the pulsing base (255 - 50 * 150 / 200 at frame 250) under the untinted top.
  const int order[][2] = {{0, 2}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {1, 1}, {2, 2},
                          {3, 3}, {2, 1}, {3, 2}, {2, 0}, {3, 1}, {4, 2}};
  ASSERT_EQ(trace.size(), beforeFloor.size() + 13 * 4);
  size_t at = beforeFloor.size();
  for (const auto& tile : order) {
    const int sx = (tile[0] + tile[1]) * 300 + 336 - 896;
    const int sy = (tile[0] - tile[1]) * 150 + 1024 - 664 + 20;
    const std::string where = std::to_string(sx) + " " + std::to_string(sy);
    SCOPED_TRACE(testing::Message() << "tile " << tile[0] << "," << tile[1]);
    EXPECT_EQ(trace[at++], "Tint 142 142 142");
    EXPECT_EQ(trace[at++], "Rotated " + where + " 1 0 BattleArea_Maptip1_1.png 1 0");
    EXPECT_EQ(trace[at++], "Tint 255 255 255");
    EXPECT_EQ(trace[at++], "Rotated " + where + " 1 0 BattleArea_Maptip1_2.png 1 0");
  }

  headless::ClearCalls();
  area.DrawFront();
  const std::vector<std::string> front = {
      "Blend 1 160", "Mirrored -2640 -300 Fog_orange_fog.png 1", "Draw 361 -300 Fog_orange_fog.png 1", "Blend 0 0"};
  EXPECT_EQ(DrawTrace(), front);
}

TEST_F(AreaDrawTest, FogStripsDriftWithHalfTheCamera) {
  struct Case {
    int area, tick;
    float centreX;
    const char* farFirst;   // first copy of the far fog
    const char* farSecond;  // second copy
    const char* farAlpha;
    const char* frontFirst;
    const char* frontAlpha;
  };
  const Case cases[] = {
      // area 9 halves the truncated centre; areas 8 and 10 halve the float one
      {9, 0, 641.5f, "Draw -640 -300", "Mirrored -3640 -300", "Blend 1 100", "Draw -640 -300", "Blend 1 0"},
      {8, 0, 641.5f, "Draw -639 -300", "Mirrored 2361 -300", "Blend 1 100", "Draw -639 -300", "Blend 1 0"},
      {10, 0, 641.5f, "Draw -639 -300", "Mirrored 2361 -300", "Blend 1 200", "Draw -639 -300", "Blend 1 0"},
      // last frame of the far period: the mirrored copy has drifted 2998 pixels
      {9, 2999, 640.0f, "Mirrored 2358 -300", "Draw -642 -300", "Blend 1 100", "Mirrored 2350 -300", "Blend 1 0"},
      {8, 2999, 640.0f, "Mirrored -3638 -300", "Draw -637 -300", "Blend 1 100", "Mirrored -3630 -300", "Blend 1 0"},
      // front fog peaks at 250 of its 1500 frames, is all but out at 499 and stays out after 500
      {9, 250, 640.0f, "Draw -140 -300", "Mirrored -3140 -300", "Blend 1 100", "Draw 1860 -300", "Blend 1 200"},
      {10, 1750, 640.0f, "Mirrored -1140 -300", "Draw 1861 -300", "Blend 1 200", "Mirrored -3140 -300", "Blend 1 200"},
      {8, 499, 640.0f, "Draw -1638 -300", "Mirrored 1363 -300", "Blend 1 100", "Mirrored -2630 -300", "Blend 1 1"},
  };
  AreaMgr& area = LoadArea(8, 17, 1536, 1024);
  area.sparkles.assign(AreaMgr::kMaxSparkles, Sparkle{0, 0, 0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " tick " << c.tick);
    CurrentAreaId = c.area;
    area.tickCount = c.tick;
    area.bgCenterX = c.centreX;
    area.bgCenterY = 360.0f;
    headless::ClearCalls();
    area.DrawBack();
    std::vector<std::string> back = DrawTrace();
    ASSERT_GE(back.size(), 4u);
    EXPECT_EQ(back[1], c.farAlpha);
    EXPECT_EQ(back[2].substr(0, back[2].rfind(' ', back[2].rfind(' ') - 1)), c.farFirst);
    EXPECT_EQ(back[3].substr(0, back[3].rfind(' ', back[3].rfind(' ') - 1)), c.farSecond);
    headless::ClearCalls();
    area.DrawFront();
    std::vector<std::string> front = DrawTrace();
    ASSERT_EQ(front.size(), 4u);
    EXPECT_EQ(front[0], c.frontAlpha);
    EXPECT_EQ(front[1].substr(0, front[1].rfind(' ', front[1].rfind(' ') - 1)), c.frontFirst);
  }
}

TEST_F(AreaDrawTest, SparklesLive103FramesAndNeverExceed201) {
  AreaMgr& area = LoadArea(9, 17, 1536, 1024);
  // A full list takes no newcomer; all of them die together on their 103rd frame.
  area.sparkles.assign(AreaMgr::kMaxSparkles, Sparkle{100, 100, 0, 0, 0});
  area.sparkles[7].kind = 1;
  area.sparkles[8].kind = 2;
  for (int frame = 1; frame <= 102; ++frame) area.DrawBack();
  EXPECT_EQ(area.sparkles.size(), 201u);
  EXPECT_EQ(area.sparkles[0].age, 102);
  area.DrawBack();
  EXPECT_TRUE(area.sparkles.empty()) << "a removal must not skip the sparkle behind it";

  // Starting one short of the bound, newcomers fill it to exactly 201 and no further.
  area.sparkles.assign(AreaMgr::kMaxSparkles - 1, Sparkle{100, 100, 2, 0, 0});
  size_t most = 0;
  for (int frame = 0; frame < 60; ++frame) {
    area.DrawBack();
    most = std::max(most, area.sparkles.size());
  }
  EXPECT_EQ(most, 201u);

  // Sparkles belong to the lounge and the battle areas only.
  for (int id : {2, 3, 5, 6, 7, 11}) {
    CurrentAreaId = id;
    const size_t before = area.sparkles.size();
    area.DrawBack();
    EXPECT_EQ(area.sparkles.size(), before) << "area " << id;
  }
}

TEST_F(AreaDrawTest, FloorPulseAndFullFloor) {
  struct Case {
    int frame, light;
  };
  const Case cases[] = {{0, 255}, {1, 255}, {2, 254}, {199, 106}, {200, 105}, {201, 105}, {300, 180},
                        {399, 254}, {400, 255}, {650, 142}};
  targetX = 1536;
  AreaMgr& area = LoadArea(10, 3, 1536, 1024);
  Progress.missionNumber = 14;
  area.Load(10, &targetX, &targetY, true);
  for (const Case& c : cases) {
    area.frameCount = c.frame;
    area.sparkles.assign(AreaMgr::kMaxSparkles, Sparkle{0, 0, 0, 0, 0});
    headless::ClearCalls();
    area.DrawBack();
    const auto tints = headless::CallsOf("Gfx_SetTint");
    ASSERT_EQ(tints.size(), 50u) << "full floor: 25 tiles whatever the battle";
    EXPECT_EQ(tints[0].args[0], c.light) << "frame " << c.frame;
    EXPECT_EQ(tints[1].args[0], 255);
  }
}

TEST_F(AreaDrawTest, MemoryCrossFadesMonochromeIntoColour) {
  AreaMgr& area = LoadArea(3, 1, 640, 360);
  area.overlayAlpha = 100;
  area.tickCount = 75;  // the bob's peak: sin reads just under 1, so the row truncates to 160
  headless::ClearCalls();
  area.DrawBack();
  const std::vector<std::string> back = {
      "Draw 0 0 Background_Lounge4_mono.png 1",
      "Blend 1 100", "Draw 0 0 Background_Lounge4.png 1", "Blend 0 0",
      "Draw 684 155 Background_Lounge4_material2_mono.png#0 1",
      "Blend 1 100", "Draw 684 155 Background_Lounge4_material2.png#0 1", "Blend 0 0",
      "Draw 684 155 Background_Lounge4_material2_mono.png#4 1",
      "Blend 1 100", "Draw 684 155 Background_Lounge4_material2.png#4 1", "Blend 0 0",
      "Draw 684 160 Background_Lounge4_material2_mono.png#1 1",
      "Blend 1 100", "Draw 684 160 Background_Lounge4_material2.png#1 1", "Blend 0 0",
      "Blend 1 100", "Draw 684 160 Background_Lounge4_material2.png#3 1",
      "Draw 684 160 Background_Lounge4_material2.png#2 1", "Blend 0 0",
      "Draw 684 160 Background_Lounge4_material2.png#5 1",
  };
  EXPECT_EQ(DrawTrace(), back);
  headless::ClearCalls();
  area.DrawFront();
  const std::vector<std::string> front = {"Blend 1 155", "Draw 0 0 Reminiscence.png 1", "Blend 0 0"};
  EXPECT_EQ(DrawTrace(), front);
}

TEST_F(AreaDrawTest, LightUpOfTheLastBattlefield) {
  // Area 5 fades its four lights in one after another from eventFrames; area 6 shows them lit.
  struct Case {
    int area;
    std::vector<std::string> blends;  // the blend in force when each of layers 9..12 is drawn
  };
  const Case cases[] = {
      {5, {"Blend 1 382", "Blend 1 127", "Blend 1 -127", "Blend 1 -722"}},
      {6, {"Blend 0 0", "Blend 0 0", "Blend 0 0", "Blend 0 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area);
    AreaMgr& area = LoadArea(c.area, 20, 1536, 1024);
    area.eventFrames = 45;
    headless::ClearCalls();
    area.DrawBack();
    const std::vector<std::string> trace = DrawTrace();
    std::vector<std::string> seen;
    std::string blend = "Blend 0 0";
    for (const std::string& line : trace) {
      if (line.rfind("Blend", 0) == 0) blend = line;
      for (const char* light : {"Parts5", "Parts6", "Parts7", "Parts8"}) {
        if (line.find(light) != std::string::npos) seen.push_back(blend);
      }
    }
    EXPECT_EQ(seen, c.blends);
    EXPECT_EQ(trace.back(), "Blend 0 0");
  }
}

}  // namespace
