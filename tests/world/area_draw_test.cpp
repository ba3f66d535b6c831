#include <gtest/gtest.h>

#include <algorithm>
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
#include "world/strip_draw.h"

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
    } else if (c.op == "Gfx_DrawPart") {
      line << "Part " << a[0] << ' ' << a[1] << ' ' << a[2] << ' ' << a[3] << ' ' << a[4] << ' ' << a[5] << ' '
           << Name(c.text) << ' ' << a[7] << ' ' << a[8];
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
  area.sparkles = {{1500, 1000, 0, 10}, {1200, 900, 2, 102}, {1300, 800, 1, 60}};
  SeedWithoutNewSparkle();
  headless::ClearCalls();
  area.DrawBack();
  const std::vector<std::string> trace = DrawTrace();

  const std::vector<std::string> beforeFloor = {
      "Draw 0 0 Lounge_AllBack.png 0",
      // far fog, second half of its 3000 frames: the mirrored copy at -1040 leads, and only
      // its visible part (screen 0..1280 and rows 300..1020 of the picture) is drawn
      "Blend 1 100", "Part 0 0 680 300 1280 720 Fog_orange_3.png 1 1", "Draw 1961 -300 Fog_orange_3.png 1",
      "Blend 0 0",
      // middle fog, first half of 1500: its mirrored copy at 1561 is off the screen
      "Blend 1 100", "Draw -1440 -300 Fog_orange_2.png 1", "Blend 0 0",
      // near fog, second half of 1000: mirrored at -1840, 1160 pixels of it show
      "Blend 1 100", "Part 0 0 0 300 1160 720 Fog_orange.png 1 1", "Draw 1161 -300 Fog_orange.png 1", "Blend 0 0",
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
      "Blend 1 160", "Part 0 0 0 300 360 720 Fog_orange_fog.png 1 1", "Draw 361 -300 Fog_orange_fog.png 1",
      "Blend 0 0"};
  EXPECT_EQ(DrawTrace(), front);
}

// The calls from the first blend that is switched on to the blend switched off after it.
std::vector<std::string> FirstBlendedGroup(const std::vector<std::string>& trace) {
  std::vector<std::string> group;
  bool inside = false;
  for (const std::string& line : trace) {
    if (!inside && line.rfind("Blend 1", 0) == 0) inside = true;
    if (inside) group.push_back(line);
    if (inside && line == "Blend 0 0") break;
  }
  return group;
}

TEST_F(AreaDrawTest, FogStripsDriftWithHalfTheCamera) {
  struct Case {
    int area, tick;
    float centreX, centreY;
    std::vector<std::string> far;    // the far fog of DrawBack, blend included
    std::vector<std::string> front;  // the fog of DrawFront
  };
  const Case cases[] = {
      // area 9 halves the truncated centre (-640); areas 8 and 10 halve the float one (-639.25)
      {9, 0, 641.5f, 360,
       {"Blend 1 100", "Draw -640 -300 Fog_red_3.png 1", "Blend 0 0"},
       {"Blend 1 0", "Draw -640 -300 Fog_red_fog.png 1", "Blend 0 0"}},
      {8, 0, 641.5f, 360,
       {"Blend 1 100", "Draw -639 -300 Fog_orange_3.png 1", "Blend 0 0"},
       {"Blend 1 0", "Draw -639 -300 Fog_orange_fog.png 1", "Blend 0 0"}},
      // the seam on screen: the mirrored copy's left edge at 1001 shows the picture's last columns
      {8, 680, 640, 360,
       {"Blend 1 100", "Draw -2000 -300 Fog_orange_3.png 1", "Part 1001 0 2721 300 279 720 Fog_orange_3.png 1 1",
        "Blend 0 0"},
       {"Blend 1 0", "Draw -1440 -300 Fog_orange_fog.png 1", "Blend 0 0"}},
      // camera at the bottom: the strip rises and only its top 392 rows show
      {8, 680, 640, -304,
       {"Blend 1 100", "Draw -2000 -632 Fog_orange_3.png 1", "Part 1001 0 2721 632 279 392 Fog_orange_3.png 1 1",
        "Blend 0 0"},
       {"Blend 1 0", "Draw -1440 -632 Fog_orange_fog.png 1", "Blend 0 0"}},
      // area 9 drifts right; in the second half of the period the mirrored copy leads
      {9, 470, 640, 360,
       {"Blend 1 100", "Draw 300 -300 Fog_red_3.png 1", "Part 0 0 0 300 300 720 Fog_red_3.png 1 1", "Blend 0 0"},
       {"Blend 1 24", "Part 1060 0 2780 300 220 720 Fog_red_fog.png 1 1", "Draw -1940 -300 Fog_red_fog.png 1",
        "Blend 0 0"}},
      {9, 2000, 640, 360,
       {"Blend 1 100", "Part 360 0 2080 300 920 720 Fog_red_3.png 1 1", "Draw -2640 -300 Fog_red_3.png 1",
        "Blend 0 0"},
       {"Blend 1 0", "Draw 1360 -300 Fog_red_fog.png 1", "Part 0 0 80 300 1280 720 Fog_red_fog.png 1 1",
        "Blend 0 0"}},
      // area 10's far fog is denser; the front fog peaks at 250 of its 1500 frames
      {10, 1750, 640, 360,
       {"Blend 1 200", "Part 0 0 580 300 1280 720 Fog_black_3.png 1 1", "Draw 1861 -300 Fog_black_3.png 1",
        "Blend 0 0"},
       {"Blend 1 200", "Draw -139 -300 Fog_black_fog.png 1", "Blend 0 0"}},
      // the front fog is all but out at 499 and out from 500
      {8, 499, 640, 360,
       {"Blend 1 100", "Draw -1638 -300 Fog_orange_3.png 1", "Blend 0 0"},
       {"Blend 1 1", "Part 0 0 0 300 370 720 Fog_orange_fog.png 1 1", "Draw 371 -300 Fog_orange_fog.png 1",
        "Blend 0 0"}},
  };
  AreaMgr& area = LoadArea(8, 17, 1536, 1024);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " tick " << c.tick << " centre " << c.centreX << ","
                                    << c.centreY);
    CurrentAreaId = c.area;
    area.LoadImages();
    area.sparkles.assign(AreaMgr::kMaxSparkles, Sparkle{0, 0, 0, 0});
    area.tickCount = c.tick;
    area.bgCenterX = c.centreX;
    area.bgCenterY = c.centreY;
    headless::ClearCalls();
    area.DrawBack();
    EXPECT_EQ(FirstBlendedGroup(DrawTrace()), c.far);
    headless::ClearCalls();
    area.DrawFront();
    EXPECT_EQ(FirstBlendedGroup(DrawTrace()), c.front);
  }
}

// A mirrored copy handed over in part must show every screen column exactly as the whole
// mirrored picture would: column c of a picture w wide at x shows source column w - 1 - (c - x).
// The calls of one strip: from the blend in force at its first draw to the blend switched
// off after it.
std::vector<std::string> StripGroup(const std::vector<std::string>& trace, const std::string& picture) {
  size_t first = 0;
  while (first < trace.size() && trace[first].find(picture) == std::string::npos) ++first;
  if (first == trace.size()) return {};
  size_t begin = first;
  while (begin > 0 && trace[begin].rfind("Blend", 0) != 0) --begin;
  std::vector<std::string> group;
  for (size_t i = begin; i < trace.size(); ++i) {
    group.push_back(trace[i]);
    if (i > first && trace[i] == "Blend 0 0") break;
  }
  return group;
}

// The lounge's two fog strips swap their normal and mirrored copies each half period and
// start over from the same place; the camera sits in the middle (half centre 320).
TEST_F(AreaDrawTest, LoungeFogStripsSwapCopiesEachHalfPeriod) {
  struct Case {
    int tick;
    std::vector<std::string> back;   // Background_Lounge2_fog, period 12000
    std::vector<std::string> front;  // Background_Lounge2_fog2, period 6000
  };
  const Case cases[] = {
      {0,
       {"Blend 1 0", "Draw -640 -300 Background_Lounge2_fog.png 1", "Blend 0 0"},
       {"Blend 1 0", "Draw -640 -300 Background_Lounge2_fog2.png 1", "Blend 0 0"}},
      {2999,
       {"Blend 1 1", "Draw -2139 -300 Background_Lounge2_fog.png 1",
        "Part 861 0 2581 300 419 720 Background_Lounge2_fog.png 1 1", "Blend 0 0"},
       {"Blend 1 99", "Draw 2359 -300 Background_Lounge2_fog2.png 1",
        "Part 0 0 1079 300 1280 720 Background_Lounge2_fog2.png 1 1", "Blend 0 0"}},
      {3000,
       {"Blend 1 0", "Draw -2140 -300 Background_Lounge2_fog.png 1",
        "Part 860 0 2580 300 420 720 Background_Lounge2_fog.png 1 1", "Blend 0 0"},
       {"Blend 1 100", "Part 0 0 1080 300 1280 720 Background_Lounge2_fog2.png 1 1",
        "Draw -3640 -300 Background_Lounge2_fog2.png 1", "Blend 0 0"}},
      {4000,
       {"Blend 1 134", "Draw -2640 -300 Background_Lounge2_fog.png 1",
        "Part 360 0 2080 300 920 720 Background_Lounge2_fog.png 1 1", "Blend 0 0"},
       {"Blend 1 133", "Part 360 0 2080 300 920 720 Background_Lounge2_fog2.png 1 1",
        "Draw -2640 -300 Background_Lounge2_fog2.png 1", "Blend 0 0"}},
      {5999,
       {"Blend 1 1", "Draw -3639 -300 Background_Lounge2_fog.png 1",
        "Part 0 0 1081 300 1280 720 Background_Lounge2_fog.png 1 1", "Blend 0 0"},
       {"Blend 1 199", "Draw -641 -300 Background_Lounge2_fog2.png 1", "Blend 0 0"}},
      {6000,
       {"Blend 1 0", "Part 0 0 1080 300 1280 720 Background_Lounge2_fog.png 1 1",
        "Draw 2360 -300 Background_Lounge2_fog.png 1", "Blend 0 0"},
       {"Blend 1 200", "Draw -640 -300 Background_Lounge2_fog2.png 1", "Blend 0 0"}},
      {6900,
       {"Blend 1 200", "Part 0 0 630 300 1280 720 Background_Lounge2_fog.png 1 1",
        "Draw 1910 -300 Background_Lounge2_fog.png 1", "Blend 0 0"},
       {"Blend 1 150", "Draw 260 -300 Background_Lounge2_fog2.png 1",
        "Part 0 0 0 300 260 720 Background_Lounge2_fog2.png 1 1", "Blend 0 0"}},
      {12150,
       {"Blend 1 100", "Draw -715 -300 Background_Lounge2_fog.png 1", "Blend 0 0"},
       {"Blend 1 125", "Draw -490 -300 Background_Lounge2_fog2.png 1", "Blend 0 0"}},
  };
  AreaMgr& area = LoadArea(0, 1, 1536, 1024);
  ASSERT_FLOAT_EQ(area.bgCenterX, 640);
  ASSERT_FLOAT_EQ(area.bgCenterY, 360);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tick " << c.tick);
    area.sparkles.assign(AreaMgr::kMaxSparkles, Sparkle{0, 0, 0, 0});
    area.tickCount = c.tick;
    headless::ClearCalls();
    area.DrawBack();
    EXPECT_EQ(StripGroup(DrawTrace(), "Background_Lounge2_fog.png"), c.back);
    headless::ClearCalls();
    area.DrawFront();
    EXPECT_EQ(StripGroup(DrawTrace(), "Background_Lounge2_fog2.png"), c.front);
  }
}

TEST_F(AreaDrawTest, MirroredPartsShowTheSameColumnsAsTheWholePicture) {
  WriteFakePng("strip.png", 100, 50);
  const int image = Gfx_LoadImage("strip.png");
  for (int x = -120; x <= 1300; x += 7) {
    for (int y : {-60, -10, 0, 300, 690, 720}) {
      headless::ClearCalls();
      DrawMirroredVisible(x, y, image);
      const auto& calls = headless::Calls();
      const bool visible = x < 1280 && x + 100 > 0 && y < 720 && y + 50 > 0;
      ASSERT_EQ(calls.size(), visible ? 1u : 0u) << x << "," << y;
      if (!visible) continue;
      const auto& a = calls[0].args;
      if (calls[0].op == "Gfx_DrawMirrored") {
        EXPECT_TRUE(x >= 0 && x + 100 <= 1280 && y >= 0 && y + 50 <= 720) << x << "," << y;
        continue;
      }
      ASSERT_EQ(calls[0].op, "Gfx_DrawPart");
      const int left = static_cast<int>(a[0]), top = static_cast<int>(a[1]);
      const int srcX = static_cast<int>(a[2]), srcY = static_cast<int>(a[3]);
      const int width = static_cast<int>(a[4]), height = static_cast<int>(a[5]);
      EXPECT_EQ(a[8], 1);
      EXPECT_EQ(left, std::max(x, 0));
      EXPECT_EQ(left + width, std::min(x + 100, 1280));
      EXPECT_EQ(top, std::max(y, 0));
      EXPECT_EQ(top + height, std::min(y + 50, 720));
      for (int c = left; c < left + width; ++c) {
        ASSERT_EQ(srcX + width - 1 - (c - left), 100 - 1 - (c - x)) << "column " << c << " of x " << x;
      }
      EXPECT_EQ(srcY, top - y);
    }
  }
  headless::ClearCalls();
  DrawMirroredVisible(10, 10, -1);
  EXPECT_TRUE(headless::Calls().empty()) << "a dead handle draws nothing";
}

TEST_F(AreaDrawTest, SparklesLive103FramesAndNeverExceed201) {
  AreaMgr& area = LoadArea(9, 17, 1536, 1024);
  // A full list takes no newcomer; all of them die together on their 103rd frame.
  area.sparkles.assign(AreaMgr::kMaxSparkles, Sparkle{100, 100, 0, 0});
  area.sparkles[7].kind = 1;
  area.sparkles[8].kind = 2;
  for (int frame = 1; frame <= 102; ++frame) area.DrawBack();
  EXPECT_EQ(area.sparkles.size(), 201u);
  EXPECT_EQ(area.sparkles[0].age, 102);
  area.DrawBack();
  EXPECT_TRUE(area.sparkles.empty()) << "a removal must not skip the sparkle behind it";

  // Starting one short of the bound, newcomers fill it to exactly 201 and no further.
  area.sparkles.assign(AreaMgr::kMaxSparkles - 1, Sparkle{100, 100, 2, 0});
  size_t most = 0;
  for (int frame = 0; frame < 60; ++frame) {
    area.DrawBack();
    most = std::max(most, area.sparkles.size());
  }
  EXPECT_EQ(most, 201u);

  // Sparkles belong to the lounge and the battle areas only. Each area is loaded for real,
  // so its DrawBack runs rather than stopping for want of layers.
  for (int id : {0, 2, 3, 5, 6, 7, 8, 10, 11}) {
    SCOPED_TRACE(testing::Message() << "area " << id);
    CurrentAreaId = id;
    area.LoadImages();
    area.sparkles.assign(1, Sparkle{100, 100, 0, 5});
    headless::ClearCalls();
    area.DrawBack();
    EXPECT_FALSE(DrawTrace().empty());
    const bool hasSparkles = id == 0 || id == 8 || id == 10;
    ASSERT_FALSE(area.sparkles.empty());
    EXPECT_EQ(area.sparkles[0].age, hasSparkles ? 6 : 5);
    EXPECT_EQ(headless::CallsOf("Sys_Random").empty(), !hasSparkles);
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
    area.sparkles.assign(AreaMgr::kMaxSparkles, Sparkle{0, 0, 0, 0});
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
