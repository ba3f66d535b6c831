// What each area draws behind and in front of the characters.
#include <array>
#include <cmath>
#include <numbers>

#include "app/platform.h"
#include "world/area_catalogue.h"
#include "world/area_mgr.h"
#include "world/area_walls.h"
#include "world/strip_draw.h"

namespace {

// Scale 1.0 and angle 0.0 draw the picture unscaled and unturned, in screen coordinates.
void DrawCentred(int x, int y, int image) { Gfx_DrawRotated(x, y, 1.0, 0.0, image, 1); }
void DrawCentredMirrored(int x, int y, int image) { Gfx_DrawRotated(x, y, 1.0, 0.0, image, 1, 1); }
// Takes world coordinates and converts both before drawing.
void DrawCentredWorld(int x, int y, int image) { DrawCentred(WorldToScreenX(x), WorldToScreenY(y), image); }

// Draws with blend mode 1 at `alpha`, then returns to mode 0. Calls must not nest, because an
// inner call's reset would leave the rest of the outer draw unblended.
template <typename Draw>
void AtAlpha(int alpha, Draw draw) {
  Gfx_SetBlend(1, alpha);
  draw();
  Gfx_SetBlend(0, 0);
}

// Works like AtAlpha but with blend mode 2 at `value`, followed by the same reset to mode 0.
template <typename Draw>
void Additive(int value, Draw draw) {
  Gfx_SetBlend(2, value);
  draw();
  Gfx_SetBlend(0, 0);
}

// Up from `low` to `high` over `half` frames of the period 2 * half, then back down.
int Triangle(int phase, int half, int span, int low) {
  // phase must lie in 0 to 2*half-1. Triangle(f, 300, 200, 0) gives 0 at 0, 100 at 150, 200 at
  // 300, 100 at 450 and 1 at 599, because the negative product truncates toward zero.
  return phase < half ? phase * span / half + low : (half - phase) * span / half + span + low;
}

// One strip of two copies of a picture 3000 pixels apart, the normal copy leading for
// the first half of the period and the mirrored one for the second.
void DrawStrip(int image, int leadX, int trailX, int y, bool normalLeads) {
  // The plain copy and the mirrored copy swap places each half, so picture and mirror alternate as
  // the strip wraps.
  if (normalLeads) {
    Gfx_Draw(leadX, y, image, 1);
    DrawMirroredVisible(trailX, y, image);
  } else {
    DrawMirroredVisible(leadX, y, image);
    Gfx_Draw(trailX, y, image, 1);
  }
}

// Tiles in draw order: by centre y (row - column) and, at equal y, left to right.
constexpr std::array<int, AreaMgr::kTileCount> kTileDrawOrder = [] {
  // Walks diff = row - column upward from -4 and, within each diff, sum = row + column upward; a
  // cell exists only where sum and diff share parity. Tile 4 (row 0, column 4) comes first, then
  // tiles 3 and 9, and tile 20 comes last, 25 tiles in all.
  std::array<int, AreaMgr::kTileCount> order{};
  int n = 0;
  for (int diff = -4; diff <= 4; ++diff) {
    for (int sum = 0; sum <= 8; ++sum) {
      if ((sum + diff) % 2 != 0) continue;
      const int row = (sum + diff) / 2;
      const int column = (sum - diff) / 2;
      if (row < 0 || row > 4 || column < 0 || column > 4) continue;
      order[n++] = 5 * row + column;
    }
  }
  return order;
}();

// The lounge's wall screens: a flicker of three cells and two blinking overlays.
void DrawWallScreen(const std::vector<int>& layers, int tick, int x, int y) {
  const int sx = WorldToScreenX(x);
  const int sy = WorldToScreenY(y);
  Additive(200, [&] { DrawCentred(sx, sy, layers[(tick / 3) % 3 + 1]); });
  AtAlpha(tick % 2 == 0 ? 200 : 50, [&] { DrawCentred(sx, sy, layers[4]); });
  const int m = tick % 60;
  const bool dim = (m >= 5 && m <= 9) || (m >= 15 && m <= 19);
  AtAlpha(dim ? 100 : 200, [&] { DrawCentred(sx, sy, layers[5]); });
}

}  // namespace

// Draws the mono picture opaque, then the colour picture over it at overlayAlpha, so 0 shows only
// mono and 255 only colour. monoLayers must be filled up to i.
void AreaMgr::DrawLayerPair(int x, int y, int i) {
  Gfx_Draw(x, y, monoLayers[i], 1);
  AtAlpha(overlayAlpha, [&] { Gfx_Draw(x, y, layers[i], 1); });
}

// Each tile sits 20 screen pixels below its world centre.
void AreaMgr::DrawTile(int x, int y, int image) {
  DrawCentred(WorldToScreenX(x), WorldToScreenY(y) + 20, image);
}

// Until its area is loaded the object has no layer entries to draw from.
bool AreaMgr::LayersReady() const {
  // Compares against the area's layerCount so that no draw reads an entry beyond what was loaded.
  return static_cast<int>(layers.size()) >= PicturesOfArea(CurrentAreaId).layerCount;
}

// Ids 1 and 4, and any id not listed, draw nothing behind.
void AreaMgr::DrawBack() {
  if (!LayersReady()) return;
  switch (CurrentAreaId) {
    case 0: DrawBackLounge(); break;
    case 2: DrawBackLaboratory(); break;
    case 3: DrawBackMemory(); break;
    case 5:
    case 6: DrawBackLastField(); break;
    case 7: DrawBackHall(); break;
    case 8:
    case 9:
    case 10: DrawBackBattle(); break;
    case 11: DrawBackGarden(); break;
    default: break;
  }
}

// Areas 2, 5, 6 and 7 draw nothing in front.
void AreaMgr::DrawFront() {
  if (!LayersReady()) return;
  switch (CurrentAreaId) {
    case 0: DrawFrontLounge(); break;
    case 3: DrawFrontMemory(); break;
    case 8:
    case 9:
    case 10: DrawFrontBattle(); break;
    case 11: DrawFrontGarden(); break;
    default: break;
  }
}

// While fewer than kMaxSparkles exist, each call has even odds of adding one sparkle at a random
// point of a 3072 by 2048 world. It then draws and ages every sparkle.
void AreaMgr::DrawSparkles() {
  if (static_cast<int>(sparkles.size()) < kMaxSparkles && Sys_Random(2) == 0) {
    Sparkle s{};
    s.x = Sys_Random(3072);
    s.y = Sys_Random(2048);
    s.kind = Sys_Random(2);
    sparkles.push_back(s);
  }
  for (size_t i = 0; i < sparkles.size();) {
    Sparkle& s = sparkles[i];
    const int age = s.age;
    if (s.kind == 0 || s.kind == 1) {
      // Fades in to 250 at age 50, peaks at 255 at age 51, then fades to 0 at age 102.
      const int alpha = 5 * (age <= 50 ? age : 102 - age);
      AtAlpha(alpha, [&] {
        if (s.kind == 0) {
          // Kind 0 drifts one pixel down and right per age at scale 0.2. Kind 1 moves up and right
          // at scale 0.1 and turns one full circle over 102 ages.
          Gfx_DrawRotated(WorldToScreenX(s.x + age), WorldToScreenY(s.y + age), 0.2, 0.0, backAnim1, 1);
        } else {
          Gfx_DrawRotated(WorldToScreenX(s.x + age), WorldToScreenY(s.y - age), 0.1,
                          age * 2.0 * std::numbers::pi / 102.0, backAnim2, 1);
        }
      });
    } else if (s.kind == 2) {
      // Fades in over 30 ages, holds 255 from age 30 to 51, then falls from 250 at age 52 to 0 at
      // age 102.
      const int alpha = age < 30 ? 5 * age : (age > 51 ? 5 * (102 - age) : 255);
      // Draws a streak from half the age back to the full age, up and left of the start point, so
      // it lengthens as it moves.
      const float x1 = static_cast<float>(WorldToScreenX(s.x - age / 2));
      const float y1 = static_cast<float>(WorldToScreenY(s.y - age / 2));
      const float x2 = static_cast<float>(WorldToScreenX(s.x - age));
      const float y2 = static_cast<float>(WorldToScreenY(s.y - age));
      AtAlpha(alpha, [&] {
        // The orange 3-pixel line over the white 5-pixel one leaves a white edge.
        Gfx_DrawLineSmooth(x1, y1, x2, y2, Gfx_Color(255, 255, 255), 5.0f);
        Gfx_DrawLineSmooth(x1, y1, x2, y2, Gfx_Color(255, 200, 0), 3.0f);
      });
    }
    // Erasing without advancing i lets the sparkle that slid into slot i be drawn in this same
    // call. Each sparkle lives 103 calls, ages 0 to 102.
    if (age == 102) {
      sparkles.erase(sparkles.begin() + static_cast<long>(i));
    } else {
      s.age += 1;
      ++i;
    }
  }
}

void AreaMgr::DrawFloor() {
  // Brightness falls from 255 at v 0 to 105 at v 200, then climbs back to 254 at v 399.
  const int v = frameCount % 400;
  const int light = v < 200 ? 255 - v * 150 / 200 : (v - 200) * 150 / 200 + 105;
  // Drawing back to front lets a nearer tile cover farther ones.
  for (int tile : kTileDrawOrder) {
    if (floorTiles[tile] == 0) continue;
    const int x = TileCentreX(tile / 5, tile % 5);
    const int y = TileCentreY(tile / 5, tile % 5);
    // Only the base is tinted; resetting the tint keeps the top and later draws at full colour.
    Gfx_SetTint(light, light, light);
    DrawTile(x, y, tileImageBase);
    Gfx_SetTint(255, 255, 255);
    DrawTile(x, y, tileImageTop);
  }
}

void AreaMgr::DrawBackLounge() {
  const int tick = tickCount;
  const int cx = static_cast<int>(bgCenterX);
  const int cy = static_cast<int>(bgCenterY);

  const int g = tick % 400;
  // The shade climbs from 55 to 254 over 200 ticks, then falls from 255 back to 56.
  const int shade = g < 200 ? g + 55 : 455 - g;
  Gfx_SetTint(shade, shade, shade);
  DrawCentred(cx, cy, layers[0]);
  Gfx_SetTint(255, 255, 255);

  // Sparkles sit above the far background and below everything drawn after.
  DrawSparkles();

  const int f = tick % 600;
  const int e = tick % 12000;
  const int xh = cx / 2;
  const int y = static_cast<int>(bgCenterY * 0.5f - 480.0f);
  // In the first half, drift is e / 2, and in the second it is (e - 6000) / 2. So the strip moves
  // left half a pixel per tick, 3000 pixels per half, which matches the gap between the copies.
  const int drift = (e % 6000) / 2;
  // Fog alpha rises from 0 to 200 and back over 600 ticks.
  AtAlpha(Triangle(f, 300, 200, 0), [&] { DrawStrip(layers[38], xh - drift - 960, xh - drift + 2040, y, e < 6000); });

  // Cells 26 to 32 change every 5 ticks, and one cell is drawn at three spots.
  const int rest = layers[(tick / 5) % 7 + 26];
  DrawCentredWorld(1657, 1467, rest);
  DrawCentredWorld(1948, 1323, rest);
  DrawCentredWorld(2238, 1178, rest);

  // The main background covers the far layers, sparkles and rest effects drawn before it.
  DrawCentred(cx, cy, bgImage);
  DrawCentredWorld(1997, 422, layers[33]);
  DrawWallScreen(layers, tick, 1802, 505);
  DrawCentredWorld(1596, 623, layers[34]);

  // Alpha runs from 100 to 255 and back over 200 ticks.
  AtAlpha(Triangle(tick % 200, 100, 155, 100), [&] { DrawCentred(cx, cy, layers[8]); });

  const int a = tick % 510;
  // Fades from 0 to 255 and back over 510 ticks; a = 255 reaches 255 through the second branch.
  AtAlpha(a <= 254 ? a : 510 - a, [&] { DrawCentredWorld(1449, 959, layers[37]); });
}

// Draws a second bar, screen and bar in front of the characters. It shares tickCount with the back
// set, so both screens flicker in step.
void AreaMgr::DrawFrontLounge() {
  const int tick = tickCount;
  DrawCentredWorld(2406, 628, layers[33]);
  DrawWallScreen(layers, tick, 2211, 711);
  DrawCentredWorld(2005, 829, layers[34]);

  const int e = tick % 6000;
  const int xh = static_cast<int>(bgCenterX) / 2;
  const int y = static_cast<int>(bgCenterY * 0.5f - 480.0f);
  // This strip moves right one pixel per tick, with its trailing copy 3000 pixels to the left; its
  // alpha follows a 480-tick triangle up to 200.
  const int drift = e % 3000;
  AtAlpha(Triangle(tick % 480, 240, 200, 0),
          [&] { DrawStrip(layers[39], xh - 960 + drift, xh - 3960 + drift, y, e < 3000); });
}

void AreaMgr::DrawBackLaboratory() {
  const int tick = tickCount;
  DrawCentred(static_cast<int>(bgCenterX), static_cast<int>(bgCenterY), bgImage);
  DrawCentredWorld(760, 200, layers[0]);
  DrawCentredWorld(760, 200, layers[1]);

  const int v = tick % 150;
  // Cells 2 to 8, three ticks each, play in the first 21 ticks of every 150.
  if (v < 21) DrawCentredWorld(760, 200, layers[(v / 3) % 7 + 2]);

  DrawCentredWorld(580, 215, layers[14]);
  const int u = tick % 318;
  // In each 318 ticks, ticks 0 to 8 step through cells 1 to 3, ticks 9 to 158 hold cell 4, ticks
  // 159 to 167 step through 1 to 3 again, and ticks 168 to 317 show cell 0.
  const int door = u < 9 ? (u / 3) % 3 + 1 : u < 159 ? 4 : u < 168 ? ((u - 159) / 3) % 3 + 1 : 0;
  DrawCentredWorld(580, 215, layers[9 + door]);

  const int t = tick % 80;
  // Shows cells 0 to 3 for ten ticks each, then 3 back to 0, over 80 ticks; glow entry 21 pulses
  // in step.
  const int tank = t < 40 ? (t / 10) % 4 : 3 - ((t - 40) / 10) % 4;
  DrawCentredWorld(551, 288, layers[17 + tank]);
  AtAlpha(Triangle(t, 40, 255, 0), [&] { DrawCentredWorld(551, 288, layers[21]); });

  const int l = tick % 100;
  // Ramp cells 22 to 26 run up and back down, ten ticks each, over 100 ticks.
  const int ramp = layers[22 + (l < 50 ? (l / 10) % 5 : 4 - ((l - 50) / 10) % 5)];
  DrawCentredWorld(150, 280, ramp);
  DrawCentredWorld(350, 180, ramp);
  DrawCentredWorld(550, 80, ramp);
  // The right-hand pair is the same cell, mirrored.
  DrawCentredMirrored(WorldToScreenX(1050), WorldToScreenY(180), ramp);
  DrawCentredMirrored(WorldToScreenX(850), WorldToScreenY(80), ramp);

  DrawCentredWorld(400, 270, layers[27]);
  DrawCentredWorld(260, 340, layers[28]);
}

// Every part goes through DrawLayerPair, so overlayAlpha crossfades the whole scene from mono to
// colour.
void AreaMgr::DrawBackMemory() {
  const int tick = tickCount;
  DrawLayerPair(0, 0, 0);
  DrawLayerPair(684, 155, 16);
  DrawLayerPair(684, 155, 20);
  // 0.02094395 is 2π/300, so the part bobs 6 pixels around y 155 once every 300 ticks.
  const int w = static_cast<int>(std::sin(tick * 0.02094395) * 6 + 155);
  DrawLayerPair(684, w, 17);
  AtAlpha(100, [&] {
    Gfx_Draw(684, w, layers[19], 1);
    Gfx_Draw(684, w, layers[18], 1);
  });
  // Cells 21 to 25 cycle every 5 ticks, in colour only and fully opaque.
  Gfx_Draw(684, w, layers[(tick / 5) % 5 + 21], 1);
}

void AreaMgr::DrawFrontMemory() {
  // Fades bgImage out as overlayAlpha fades the colour layers in.
  AtAlpha(255 - overlayAlpha, [&] { Gfx_Draw(0, 0, bgImage, 1); });
}

// In area 5, four lights come up as eventFrames advances; area 6 shows them already lit and adds
// the blinking sheet cells.
void AreaMgr::DrawBackLastField() {
  struct Spark {
    int start, x, y;
  };
  static constexpr Spark kSparks[] = {
      {0, 2500, 370}, {10, 2700, 340}, {20, 2800, 340}, {30, 2750, 400}, {40, 2600, 320},
  };
  const int tick = tickCount;
  const int cx = static_cast<int>(bgCenterX);
  const int cy = static_cast<int>(bgCenterY);
  const bool battle = CurrentAreaId == 6;

  DrawCentred(cx, cy, bgImage);
  AtAlpha(Triangle(tick % 400, 200, 255, 0), [&] { DrawCentred(cx, cy, layers[0]); });
  AtAlpha(Triangle(tick % 300, 150, 255, 0), [&] { DrawCentred(cx, cy, layers[1]); });

  const int r = tick % 100;
  for (const Spark& s : kSparks) {
    // Each spark plays six cells, five ticks each, from its start tick within every 100. Starts
    // ten ticks apart make the sparks overlap.
    if (s.start <= r && r < s.start + 30) DrawCentredWorld(s.x, s.y, layers[2 + ((r - s.start) / 5) % 6]);
  }

  // Flickers between alpha 200 and 190 every 3 ticks.
  AtAlpha(tick % 6 < 3 ? 200 : 190, [&] { DrawCentred(cx, cy, layers[8]); });

  static constexpr int kLightUpStart[] = {0, 30, 60, 130};
  for (int i = 0; i < 4; ++i) {
    if (battle) {
      DrawCentred(cx, cy, layers[9 + i]);
    } else {
      // Light i reaches 255 thirty frames after its start. For example, at eventFrames 45, light 1
      // (start 30) gets 15 * 255 / 30 = 127.
      AtAlpha((eventFrames - kLightUpStart[i]) * 255 / 30, [&] { DrawCentred(cx, cy, layers[9 + i]); });
    }
  }

  // Entries 21 and 22 swap every 15 ticks.
  if (battle) DrawCentredWorld(2404, 576, layers[13 + 8 + (tick / 15) % 2]);

  // Both entries hold the same picture, so either area pulses it last.
  const int last = battle ? layers[29] : layers[13];
  AtAlpha(Triangle(tick % 300, 150, 255, 0), [&] { DrawCentred(cx, cy, last); });
}

void AreaMgr::DrawBackHall() {
  Gfx_Draw(0, 0, bgImage, 0);
  Gfx_Draw(684, 155, layers[0], 1);
  Gfx_Draw(684, 161, layers[1], 1);
  // Entries 3 and 2 go over entry 1 at alpha 100, all at y 161, while entry 0 sits at y 155.
  AtAlpha(100, [&] {
    Gfx_Draw(684, 161, layers[3], 1);
    Gfx_Draw(684, 161, layers[2], 1);
  });
}

// A fog strip of the battle areas, `moved` pixels into the current half of its period:
// area 9's drifts right from the truncated half centre, the others' left from the float one.
void AreaMgr::DrawBattleFog(int image, int moved, bool first) {
  const int y = static_cast<int>(bgCenterY * 0.5f - 480.0f);
  if (CurrentAreaId == 9) {
    const int x1 = static_cast<int>(bgCenterX) / 2 - 960;
    DrawStrip(image, x1 + moved, x1 - 3000 + moved, y, first);
  } else {
    // The float centre is kept until after moved is subtracted, and the trailing copy sits 3001
    // pixels to the right.
    const float x0 = bgCenterX * 0.5f - 960.0f;
    DrawStrip(image, static_cast<int>(x0 - moved), static_cast<int>(x0 + 3001 - moved), y, first);
  }
}

void AreaMgr::DrawBackBattle() {
  struct Fog {
    int layer, period, speed;
  };
  // Each fog moves `speed` pixels per tick through half its period: 2 × 1500, 4 × 750 and 6 × 500
  // all give 3000 pixels, the gap between copies, so every strip wraps without a jump.
  static constexpr Fog kFogs[] = {{2, 3000, 2}, {1, 1500, 4}, {0, 1000, 6}};  // far to near
  const int tick = tickCount;
  const bool area10 = CurrentAreaId == 10;
  // Area 10 thickens the far and middle fog to 200 and 150; the other areas use 100 for all three.
  const int alphas[] = {area10 ? 200 : 100, area10 ? 150 : 100, 100};

  Gfx_Draw(0, 0, bgImage, 0);
  for (int i = 0; i < 3; ++i) {
    const Fog& fog = kFogs[i];
    const int s = tick % fog.period;
    const int half = fog.period / 2;
    const bool first = s < half;
    const int moved = fog.speed * (first ? s : s - half);
    AtAlpha(alphas[i], [&] { DrawBattleFog(layers[fog.layer], moved, first); });
  }
  // Sparkles and the floor are drawn over the fog.
  DrawSparkles();
  DrawFloor();
}

void AreaMgr::DrawFrontBattle() {
  const int tick = tickCount;
  const int a = tick % 1500;
  // Alpha rises from 0 to 199 over ticks 0 to 249 and falls from 200 to 1 over ticks 250 to 499.
  // It stays 0 for the other 1000 ticks of each 1500.
  const int alpha = a < 250 ? a * 200 / 250 : a < 500 ? (250 - a) * 200 / 250 + 200 : 0;
  const int s = tick % 600;
  const bool first = s < 300;
  // Ten pixels per tick for 300 ticks again covers 3000 pixels per half.
  const int moved = 10 * (first ? s : s - 300);
  AtAlpha(alpha, [&] { DrawBattleFog(layers[3], moved, first); });
}

void AreaMgr::DrawBackGarden() {
  const int cx = static_cast<int>(bgCenterX);
  const int cy = static_cast<int>(bgCenterY);
  // Pulses from 0 to 255 and back over 400 ticks, left of the background, which is drawn over it.
  AtAlpha(Triangle(tickCount % 400, 200, 255, 0), [&] { DrawCentred(cx - 1170, cy - 70, layers[0]); });
  DrawCentred(cx + 290, cy + 100, bgImage);
}

void AreaMgr::DrawFrontGarden() {
  const int cx = static_cast<int>(bgCenterX);
  const int cy = static_cast<int>(bgCenterY);
  DrawCentred(cx + 290, cy + 100, layers[1]);
  DrawCentred(cx + 290, cy + 100, layers[1]);

  // Without a camera target, the fog is placed as if the target were at 0.
  const float targetX = CameraTargetX != nullptr ? *CameraTargetX : 0.0f;
  const float targetY = CameraTargetY != nullptr ? *CameraTargetY : 0.0f;
  const int t = tickCount % 300;
  // The fog shifts by half the target's movement, in the opposite direction.
  const float y = 300.0f - targetY * 0.5f - 80.0f;
  const float c = targetX * 0.5f + 190.0f;
  const int e = tickCount % 6000;
  // Alpha runs from 100 to 255 and back over 300 ticks. e moves the strip right one pixel per tick
  // with copies 3000 apart, and the mirrored copy leads once e reaches 3000.
  AtAlpha(Triangle(t, 150, 155, 100), [&] {
    const int sy = static_cast<int>(y);
    if (e < 3000) {
      Gfx_Draw(static_cast<int>(e - c), sy, layers[2], 1);
      DrawMirroredVisible(static_cast<int>(e - c - 3000), sy, layers[2]);
    } else {
      DrawMirroredVisible(static_cast<int>(e - c - 3000), sy, layers[2]);
      Gfx_Draw(static_cast<int>(e - c - 6000), sy, layers[2], 1);
    }
  });
}
