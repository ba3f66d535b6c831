// Area backgrounds, their layers, floors, fog and the lounge props.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/painters.h"
#include "tools/assetgen/text.h"
#include "tools/assetgen/walls.h"

namespace assetpack {
namespace {

// The cyan for the bright rim that PaintFloor draws where a floor ends, and for the FloorMark
// outlines.
const Rgba kEdge{0.45f, 0.9f, 1.f, 1};

// Scatters count dots across one cell, with positions, sizes and alphas drawn from an Rng seeded
// with seed. Radii run from 0.6 to 2.2 and alphas from 0.35 to 1. Only dots larger than 2 get the
// extra 10-pixel glow, so a few stars stand out from the field.
void Stars(Canvas& c, uint32_t seed, int count, const Rgba& tint) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const float x = rng.Range(0, float(c.CellW())), y = rng.Range(0, float(c.CellH()));
    const float s = rng.Range(0.6f, 2.2f);
    c.Circle(x, y, s, tint.Alpha(rng.Range(0.35f, 1.f)));
    if (s > 2.f) c.Glow(x, y, 10, 10, tint.Alpha(0.5f), true);
  }
}

// v indexes three-entry palettes (0 blue, 1 red, 2 grey), so it must be 0 to 2. The nebula seed
// (100 + v) and the star seed (200 + v) differ, so within one variant the nebula and star layouts
// do not share a sequence.
void SpaceBackdrop(Canvas& c, int v) {
  const Rgba top[] = {Hex(0x050818), Hex(0x180406), Hex(0x020203)};
  const Rgba bottom[] = {Hex(0x1b1240), Hex(0x3a0c10), Hex(0x101014)};
  const Rgba nebula[] = {Hex(0x3a4cff, 0.35f), Hex(0xff4020, 0.3f), Hex(0x6a6a80, 0.2f)};
  c.VGradient(0, 0, float(c.CellW()), float(c.CellH()), top[v], bottom[v]);
  Rng rng(100 + v);
  // Nebula centres are spread over a fixed 3072 x 2048 span whatever the cell size, with radii of
  // 300–800 by 150–400.
  for (int i = 0; i < 14; ++i)
    c.Glow(rng.Range(0, 3072), rng.Range(0, 2048), rng.Range(300, 800), rng.Range(150, 400), nebula[v]);
  // the part a battle shows (top-left 1280 x 720) gets a planet
  const Rgba planet[] = {Hex(0x4060c0), Hex(0xc05030), Hex(0x505060)};
  // A planet at (1040, 150) inside the battle corner: a 0.4-alpha halo, a body at 60% brightness,
  // then a half-transparent lit patch shifted up and left for shading. The stars come last, so
  // they are drawn over the planet too.
  c.Glow(1040, 150, 260, 260, planet[v].Alpha(0.4f));
  c.Circle(1040, 150, 150, planet[v].Scale(0.6f));
  c.Ellipse(1000, 120, 110, 100, planet[v].Scale(0.9f).Alpha(0.5f));
  Stars(c, 200 + v, 2600, Rgba(0.85f, 0.9f, 1.f, 1));
}

// v packs two digits: tens pick the colour and units pick the layer. For example, v = 32 gives
// family 3 (0x6ab8ff) at layer strength 0.25. Family must be 0–4 and layer 0–3. Layer 3 gets 26
// blobs and the others get 34.
void FogStrip(Canvas& c, int v) {
  const int family = v / 10, layer = v % 10;
  const Rgba colour[] = {Hex(0xff9a40), Hex(0xff4a3a), Hex(0x9098a8), Hex(0x6ab8ff), Hex(0x9fd0ff)};
  const float strength[] = {0.45f, 0.35f, 0.3f, 0.25f};
  Rng rng(500 + v);
  const float w = float(c.CellW()), h = float(c.CellH());
  const int blobs = layer == 3 ? 26 : 34;
  for (int i = 0; i < blobs; ++i) {
    // every blob fades out inside the strip, so no edge of the strip shows on screen
    const float rx = rng.Range(250, 600), ry = rng.Range(80, std::min(220.f, h * 0.3f));
    // ry is capped at 220 and at 30% of the strip height, and y stays between max(ry + 4, 0.3h)
    // and h − ry − 4. For example, with h = 400, ry ≤ 120, so y runs from at least 124 up to 276
    // at most, and every blob's vertical extent stays inside the strip.
    const float y = rng.Range(std::max(ry + 4, h * 0.3f), h - ry - 4);
    c.Glow(rng.Range(0, w), y, rx, ry, colour[family].Alpha(strength[layer]));
  }
}

// The floor of an area: lit deck panels where the walls let a character walk.
void PaintFloor(Canvas& c, const std::vector<uint8_t>& mask, float offX, float offY, const Rgba& floor,
                const Rgba& grid, float gridStep) {
  const int w = c.CellW(), h = c.CellH();
  // mask is row-major with one byte per canvas pixel, so it needs at least w·h entries. at()
  // treats anything off the canvas as not walkable, so floor touching the canvas border also gets
  // a rim.
  auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && mask[size_t(y) * w + x] != 0; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!at(x, y)) continue;
      const float wx = x + offX, wy = y + offY;
      // u and vv measure along the two isometric axes of slope ±1/2, so the grid follows the 2:1
      // diamonds. std::remainder returns the distance to the nearest multiple of gridStep (within
      // ±step/2), and |r| < 1.2 makes lines about 2.4 px wide. For example, with step 75 at (100,
      // 125), u = 75, so the pixel is a grid pixel.
      const float u = wy - wx / 2, vv = wy + wx / 2;
      const float fu = std::fabs(std::remainder(u, gridStep)), fv = std::fabs(std::remainder(vv, gridStep));
      Rgba col = floor;
      if (fu < 1.2f || fv < 1.2f) col = grid;
      c.Blend(x, y, col, 1.f);
      // a bright rim where the floor ends
      bool rim = false;
      // A pixel is rim if any of the four axis directions leaves the walkable area within 4 px.
      // This gives a band about 4 px wide, laid at 0.9 over the floor colour.
      for (int d = 1; d <= 4 && !rim; ++d) rim = !at(x - d, y) || !at(x + d, y) || !at(x, y - d) || !at(x, y + d);
      if (rim) c.Blend(x, y, kEdge, 0.9f);
    }
}

// Back walls rising above the top edges of the floor.
void PaintBackWalls(Canvas& c, const std::vector<uint8_t>& mask, float height, const Rgba& wall,
                    const Rgba& trim) {
  const int w = c.CellW(), h = c.CellH();
  for (int x = 0; x < w; ++x) {
    for (int y = 1; y < h; ++y) {
      // Only the top pixel of each vertical walkable run qualifies, because the pixel above it is
      // not walkable. y starts at 1, so that check never reads above row 0.
      if (mask[size_t(y) * w + x] == 0 || mask[size_t(y - 1) * w + x] != 0) continue;
      // y is the top of a floor run: the wall stands on it
      for (int k = 1; k <= int(height) && y - k >= 0; ++k) {
        // The wall stops at the first walkable pixel above it, so it never covers another stretch
        // of floor higher up.
        if (mask[size_t(y - k) * w + x] != 0) break;
        const float t = k / height;
        // Brightness falls from about 1.1 at the base to 0.6 at full height. The first five rows
        // (k = 1–5) are trim, and a 3-px trim post at 60% alpha repeats every 120 px of x,
        // overriding both.
        Rgba col = wall.Scale(1.1f - 0.5f * t);
        if (k < 6) col = trim;
        if (std::fmod(float(x), 120.f) < 3.f) col = trim.Alpha(0.6f);
        c.Blend(x, y - k, col, 1.f);
      }
    }
  }
}

// A 120 x 60 diamond, the same 2:1 shape as the floor grid. The label is skipped when empty, as
// for LabRoom's third mark.
void SpotMark(Canvas& c, float x, float y, const Rgba& col, const std::string& label) {
  c.Diamond(x, y, 120, 60, col.Alpha(0.35f));
  c.DiamondOutline(x, y, 120, 60, 3, col);
  if (!label.empty()) Text(c, x, y, label, 18, kWhite, Anchor::Centre, Weight::Black, 2, kInk);
}

void LoungeFloor(Canvas& c) {
  // LoungeLights builds the same mask (area 0), so its strips land exactly on these 190-px walls.
  const auto mask = WalkableMask(0, c.CellW(), c.CellH());
  PaintBackWalls(c, mask, 190, Hex(0x1d2c44), Hex(0x6ab8ff));
  PaintFloor(c, mask, 0, 0, Hex(0x32465f), Hex(0x243449), 75);
  // the middle of each interaction spot (the gate, the machine and the three rest-room doors)
  SpotMark(c, 1970, 685, Hex(0x60ff9a), "GATE");
  SpotMark(c, 860, 767, Hex(0xffd54a), "UPDATE");
  SpotMark(c, 1370, 1288, Hex(0xb08cff), "REST");
  SpotMark(c, 1660, 1143, Hex(0xb08cff), "REST");
  SpotMark(c, 1950, 998, Hex(0xb08cff), "REST");
}

void LoungeLights(Canvas& c) {
  const auto mask = WalkableMask(0, c.CellW(), c.CellH());
  const int w = c.CellW(), h = c.CellH();
  for (int y = 1; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // For every top edge of the floor, two things are drawn. First, a 16-px light band from 180
      // to 195 px above the edge, crossing the top of the 190-px lounge wall. Second, a 10-px glow
      // down onto the floor, fading from 0.5 to 0.05.
      if (mask[size_t(y) * w + x] == 0 || mask[size_t(y - 1) * w + x] != 0) continue;
      for (int k = 180; k < 196 && y - k >= 0; ++k) c.Blend(x, y - k, Hex(0x9fe8ff), 0.8f);
      for (int k = 0; k < 10; ++k) c.Blend(x, y + k, Hex(0x9fe8ff), 0.5f * (1 - k / 10.f));
    }
}

void LabRoom(Canvas& c) {
  // The gradient covers a fixed 1280 x 720 rather than the cell size; the walls and floor come
  // from area mask 2.
  c.VGradient(0, 0, 1280, 720, Hex(0x0c1a1a), Hex(0x050a0c));
  const auto mask = WalkableMask(2, c.CellW(), c.CellH());
  PaintBackWalls(c, mask, 230, Hex(0x1d3a3a), Hex(0x7affd8));
  PaintFloor(c, mask, 0, 0, Hex(0x385a58), Hex(0x2a4644), 50);
  SpotMark(c, 175, 480, Hex(0x60ff9a), "GATE");
  SpotMark(c, 990, 362, Hex(0xb08cff), "REST");
  SpotMark(c, 890, 320, Hex(0xffd54a), "");
}

void FinalField(Canvas& c) {
  c.VGradient(0, 0, float(c.CellW()), float(c.CellH()), Hex(0x08040e), Hex(0x1a0a20));
  // Stars are painted first, so the walls and floor cover them and they show only in the space
  // left open.
  Stars(c, 77, 900, Rgba(1, 0.85f, 0.9f, 1));
  const auto mask = WalkableMask(5, c.CellW(), c.CellH());
  PaintBackWalls(c, mask, 120, Hex(0x2a1630), Hex(0xff6ad0));
  PaintFloor(c, mask, 0, 0, Hex(0x3a2a48), Hex(0x2a1c36), 90);
  // machinery behind the far corner, where the sparks fly
  c.Rect(2420, 260, 2900, 460, Hex(0x221a2a));
  c.RectOutline(2420, 260, 2900, 460, 4, Hex(0xff6ad0));
  for (int i = 0; i < 6; ++i) c.Rect(2450 + i * 75.f, 290, 2490 + i * 75.f, 430, Hex(0x3a2a48));
}

void FinalFieldLayer(Canvas& c, int v) {
  // The layer is centred on the background, so world (640, 512) is its corner.
  const float ox = 640, oy = 512;
  // The target point is world (1534, 1008), which is (894, 496) in layer coordinates. v = 1 gives
  // three nested diamonds; v = 2 gives a ring; v = 4 gives 24 lights on an 800 x 400 ellipse, 15°
  // apart (6.2831853 is 2π); v = 5–8 give one diamond growing 350 x 175 per step, so v = 8 spans
  // 1450 x 725. Every other v gets the soft pink glow.
  const float cx = 1534 - ox, cy = 1008 - oy;
  const Rgba pink = Hex(0xff6ad0);
  switch (v) {
    case 1:
      for (int r = 1; r <= 3; ++r) c.DiamondOutline(cx, cy, 500.f * r, 250.f * r, 3, pink.Alpha(0.7f));
      break;
    case 2: c.Ring(cx, cy, 300, 150, 10, Hex(0x9fe8ff, 0.7f)); break;
    case 4:
      for (int i = 0; i < 24; ++i) {
        const float a = i * 6.2831853f / 24;
        c.Glow(cx + std::cos(a) * 800, cy + std::sin(a) * 400, 30, 30, Hex(0xfff2a0), true);
      }
      break;
    case 5: case 6: case 7: case 8:
      c.DiamondOutline(cx, cy, 400.f + (v - 5) * 350.f, 200.f + (v - 5) * 175.f, 4, Hex(0xfff2a0, 0.45f));
      break;
    default: c.Glow(cx, cy, 880, 500, Hex(0xff6ad0, 0.25f)); break;
  }
}

void FloorTileBase(Canvas& c, int v) {
  const Rgba face[] = {Hex(0xb88450), Hex(0xb05a54), Hex(0x7a7e8c)};
  // The two side faces hang 40 px below the left and right lower edges of the 600 x 300 top
  // diamond, at 55% and 40% brightness. The top has an inner diamond at 85%.
  c.Polygon({{0, 150}, {300, 300}, {300, 340}, {0, 190}}, face[v].Scale(0.55f));
  c.Polygon({{600, 150}, {300, 300}, {300, 340}, {600, 190}}, face[v].Scale(0.4f));
  c.Diamond(300, 150, 600, 300, face[v]);
  c.Diamond(300, 150, 440, 220, face[v].Scale(0.85f));
}

void FloorTileTop(Canvas& c) {
  // A white overlay matched to FloorTileBase: an outline inset by 4 px, the inner outline, and two
  // lines joining midpoints of opposite edges, for example (150, 75) to (450, 225), which cross at
  // the centre dot.
  c.DiamondOutline(300, 150, 596, 296, 4, Rgba(1, 1, 1, 0.85f));
  c.DiamondOutline(300, 150, 440, 220, 2, Rgba(1, 1, 1, 0.35f));
  c.Line(150, 75, 450, 225, 1.5f, Rgba(1, 1, 1, 0.25f));
  c.Line(450, 75, 150, 225, 1.5f, Rgba(1, 1, 1, 0.25f));
  c.Diamond(300, 150, 40, 20, Rgba(1, 1, 1, 0.6f));
}

void Sparkle(Canvas& c, int v) {
  // v 0 gives a round glow with a white core; any other v gives an eight-point star whose long
  // points reach the edges of the 256 cell.
  if (v == 0) {
    c.Glow(128, 128, 128, 128, Hex(0xfff0c0), true);
    c.Circle(128, 128, 24, Rgba(1, 1, 1, 0.9f));
  } else {
    c.Polygon({{128, 0}, {146, 110}, {256, 128}, {146, 146}, {128, 256}, {110, 146}, {0, 128}, {110, 110}},
              Hex(0xfff6d0));
    c.Glow(128, 128, 80, 80, Rgba(1, 1, 1, 0.8f), true);
  }
}

// A wall screen leaning along the right back wall (slope 1/2).
void WallPanels(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    const std::vector<Pt> screen = {{116, 156}, {396, 296}, {396, 396}, {116, 256}};
    // Cells 0–2 are the lit screen, brightening from 0.35 to 0.65 alpha. Their five scan lines
    // (slope 130/260 = 1/2) drop 6 px per cell. Cell 3 is the dark screen, and any later cell
    // shows only the word.
    if (i <= 2) {
      c.Polygon(screen, Hex(0x3ab0ff, 0.35f + 0.15f * i));
      for (int k = 0; k < 5; ++k) {
        const float y = 175 + k * 20.f + i * 6;
        c.Line(126, y, 386, y + 130, 3, Hex(0x9fe8ff, 0.6f));
      }
    } else if (i == 3) {
      c.Polygon(screen, Hex(0x0a2040, 0.8f));
    } else {
      Text(c, 256, 276, "NOTICE", 30, Hex(0xfff2a0), Anchor::Centre);
    }
  });
}

void RestGlow(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    const float t = i / 6.f;
    c.Glow(256, 300, 140, 200, Hex(0xb08cff, 0.8f - 0.3f * t));
    // Each bubble's y is 380 − ((60k + 50i) mod 300), so it rises 50 px per cell and wraps every
    // 300 px. For example, k = 0 and i = 2 gives y = 280.
    for (int k = 0; k < 6; ++k) c.Circle(180 + k * 30.f, 380 - std::fmod(60.f * k + 50 * i, 300.f), 5, Hex(0xe8dcff));
  });
}

void WallBar(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int) {
    c.Rect(55, 10, 71, 126, Hex(0x2c4d70));
    c.Rect(58, 10, 68, 30, Hex(0x9fe8ff));
    c.Glow(63, 20, 40, 30, Hex(0x9fe8ff, 0.7f), true);
  });
}

void GatePortal(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    // Cell 0 is the frame, 1 the portal glow, 2 a faint column, and 3 or later a floor diamond.
    if (i == 0) {
      c.Rect(130, 90, 170, 470, Hex(0x2c4d70));
      c.Rect(342, 90, 382, 470, Hex(0x2c4d70));
      c.Rect(130, 60, 382, 100, Hex(0x3a6a98));
      Text(c, 256, 80, "GATE", 26, kWhite, Anchor::Centre);
    } else if (i == 1) {
      c.Glow(256, 280, 100, 190, Hex(0x60ff9a, 0.8f));
    } else if (i == 2) {
      c.Rect(180, 100, 332, 470, Hex(0x60ff9a, 0.25f));
    } else {
      c.Diamond(256, 470, 300, 150, Hex(0x60ff9a, 0.4f));
    }
  });
}

void MachineProp(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    const int open = i < 6 ? i : 11 - i;  // 0 closed .. 5 open; the second row closes again
    c.Polygon({{136, 200}, {256, 140}, {376, 200}, {376, 420}, {256, 480}, {136, 420}}, Hex(0x2c3d58));
    c.Polygon({{256, 260}, {376, 200}, {376, 420}, {256, 480}}, Hex(0x1d2a40));
    // As open goes from 0 to 5, panel alpha goes 0.2→0.9, the text 0.4→1.0, and the top lamp
    // widens from 60 to 160 px at 0.2→0.95. For example, cell 8 gives open 3.
    c.Polygon({{150, 230}, {250, 180}, {250, 330}, {150, 380}}, Hex(0x3ab0ff, 0.2f + 0.14f * open));
    Text(c, 200, 290, "UP", 30, Hex(0xfff2a0, 0.4f + 0.12f * open), Anchor::Centre);
    c.Glow(256, 140, 60.f + 20 * open, 30, Hex(0xffd54a, 0.2f + 0.15f * open), true);
  });
}

void MachinePanels(const Entry& e, Canvas& c) {
  const Rgba col[] = {Hex(0x60ff9a), Hex(0x3ab0ff), Hex(0xffa040)};
  EachCell(e, c, [&](int i) {
    // variant picks one of three colours, so it must be 0–2. Cell i draws i + 1 lines and a panel
    // at 0.2 + 0.1i alpha.
    c.Polygon({{150, 230}, {250, 180}, {250, 330}, {150, 380}}, col[e.variant].Alpha(0.2f + 0.1f * i));
    for (int k = 0; k <= i; ++k) c.Line(160, 250 + k * 20.f, 240, 210 + k * 20.f, 3, col[e.variant]);
  });
}

void RestDoor(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    c.Polygon({{176, 160}, {336, 240}, {336, 460}, {176, 380}}, Hex(0x2a2440));
    // Cells 0 and 11 show a dark pane. Cells 1–10 brighten from 0.35 to 0.8 while a light band
    // moves down 22 px per cell, from y 222 to 420. Cell 11 adds a red line.
    c.Polygon({{196, 190}, {316, 250}, {316, 440}, {196, 380}},
              i == 0 || i == 11 ? Hex(0x141020) : Hex(0xb08cff, 0.3f + 0.05f * i));
    if (i >= 1 && i <= 10) c.Glow(256, 200.f + 22 * i, 80, 30, Hex(0xe8dcff, 0.8f), true);
    if (i == 11) c.Line(256, 220, 256, 410, 4, Hex(0xff5050));
  });
}

void PropSmall(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    // Drawing is centred on the cell size from the entry, and any variant above 4 falls to the
    // default.
    const float cx = e.cellW / 2.f, cy = e.cellH / 2.f;
    switch (e.variant) {
      case 0: c.Glow(cx, cy + 40 - i * 16.f, 20, 20, Hex(0x60ff9a), true); break;  // rising gate particles
      case 1: c.Circle(cx, cy, 14, i % 2 ? Hex(0xffd54a) : Hex(0x3ab0ff)); break;
      // The column spans the cell height less 20 px at each end, and its alpha cycles every six
      // cells.
      case 2: c.Rect(cx - 40, 20, cx + 40, float(e.cellH) - 20, Hex(0x60ff9a, 0.15f + 0.05f * (i % 6))); break;
      case 3: c.Diamond(cx, cy + 20, 110, 55, Hex(0x60ff9a, 0.3f + 0.2f * i)); break;
      case 4:
        c.Rect(cx - 30, cy - 40, cx + 30, cy + 40, Hex(0x2c3d58));
        c.Rect(cx - 24, cy - 34, cx + 24, cy, Hex(0xffd54a, 0.2f + 0.2f * i));
        break;
      default:
        c.Ellipse(cx, cy, 40, 55, Hex(0x2a2440));
        c.Ellipse(cx, cy, 30, 45, Hex(0xb08cff, 0.2f + 0.06f * i));
        break;
    }
  });
}

void LabScreens(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    c.Rect(20, 20, 280, 180, Hex(0x0a1a1a));
    c.RectOutline(20, 20, 280, 180, 4, Hex(0x7affd8));
    for (int k = 0; k < 12; ++k) {
      // Bar heights run from 20 to 70 through a sine whose phase moves by 1 per cell, so the bars
      // ripple from frame to frame.
      const float h = 20 + 50 * (0.5f + 0.5f * std::sin(k * 0.9f + i));
      c.Rect(40 + k * 19.f, 170 - h, 52 + k * 19.f, 170, Hex(0x7affd8, 0.8f));
    }
  });
}

void LabMachine(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    c.Rect(70, 60, 186, 230, Hex(0x244040));
    c.RectOutline(70, 60, 186, 230, 3, Hex(0x7affd8));
    // Cell i lights the first i of the four lamps, so cell 0 has none lit and any cell from 4 up
    // has all four lit.
    for (int k = 0; k < 4; ++k) c.Circle(98 + k * 20.f, 90, 6, k < i ? Hex(0xffd54a) : Hex(0x334444));
  });
}

void LabLamp(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    // Cell 4 is a full glow; cells 0–3 show a dot climbing 18 px per cell inside the capsule.
    if (i == 4) {
      c.Glow(64, 64, 60, 60, Hex(0x7affd8, 0.9f), true);
      return;
    }
    c.Ellipse(64, 64, 26, 50, Hex(0x7affd8, 0.35f));
    c.Circle(56, 90 - i * 18.f, 5, kWhite.Alpha(0.8f));
  });
}

void LabRamp(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    c.Rect(50, 0, 70, 40, Hex(0x334444));
    c.Ellipse(60, 50, 30, 12, Hex(0x8a9a9a));
    c.Glow(60, 70, 50, 40, Hex(0xfff2a0, 0.2f + 0.18f * i), true);
  });
}

// The black-and-white memory: each colour by its luminance.
Rgba Grey(const Rgba& col) {
  // The weights sum to 1, so pure white stays white and pure red becomes 0.3 grey. Alpha is kept.
  const float l = col.r * 0.3f + col.g * 0.59f + col.b * 0.11f;
  return Rgba(l, l, l, col.a);
}

void MemoryRoom(Canvas& c, int v) {
  // v 0 keeps the colours, and any other v turns each one grey.
  const auto grey = [v](Rgba col) { return v == 0 ? col : Grey(col); };
  c.VGradient(0, 0, 1280, 460, grey(Hex(0xd8c8a8)), grey(Hex(0xb89878)));
  c.VGradient(0, 460, 1280, 720, grey(Hex(0x7a5a40)), grey(Hex(0x4a3020)));
  c.Rect(120, 120, 420, 340, grey(Hex(0x9fd0ff)));
  c.RectOutline(120, 120, 420, 340, 10, grey(Hex(0xffffff)));
  c.Rect(900, 380, 1200, 520, grey(Hex(0xf0f0f0)));
  c.Rect(900, 360, 980, 400, grey(Hex(0xffe0e0)));
}

void MemoryObjects(const Entry& e, Canvas& c) {
  // Cells 0–4 are fixed layers. Cells 5 and up are single dots that alternate between x 90 and 110
  // and climb 25 px per cell.
  const bool mono = e.variant == 1;
  const auto col = [mono](uint32_t rgb, float a) { return mono ? Grey(Hex(rgb, a)) : Hex(rgb, a); };
  EachCell(e, c, [&](int i) {
    switch (i) {
      case 0: c.Ellipse(100, 220, 80, 22, col(0x404858, 1)); break;                      // stand
      case 1: c.Ellipse(100, 130, 60, 90, col(0x9fe8ff, 0.45f)); c.Ring(100, 130, 60, 90, 3, col(0xffffff, 1)); break;
      case 2: c.Glow(100, 130, 50, 80, col(0x7affd8, 0.8f)); break;
      case 3: c.Glow(100, 130, 95, 120, col(0x3ab0ff, 0.6f)); break;
      case 4: c.Ring(100, 220, 85, 25, 4, col(0x7affd8, 0.9f)); break;
      default: c.Circle(90.f + (i % 2) * 20, 190 - (i - 5) * 25.f, 5, col(0xffffff, 0.8f)); break;
    }
  });
}

void DeckRoom(Canvas& c) {
  c.Rect(0, 0, 1920, 1080, Hex(0x141c28));
  c.VGradient(0, 700, 1920, 1080, Hex(0x2c3a4c), Hex(0x1a2230));
  // Floor lines start every 160 px along y 700 and slant 300 px to the left by the bottom.
  for (int x = 0; x < 1920; x += 160) c.Line(float(x), 700, x - 300.f, 1080, 2, Hex(0x6ab8ff, 0.3f));
  // big windows onto space (cut out)
  for (int i = 0; i < 3; ++i) {
    const float x0 = 220 + i * 520.f;
    // Three 460 x 460 window areas are erased at x 220, 740 and 1260, 520 px apart.
    c.ForBox(x0, 140, x0 + 460, 600, [&](int x, int y) { c.Erase(x, y, 1); });
    c.RectOutline(x0 - 8, 132, x0 + 468, 608, 8, Hex(0x6ab8ff));
  }
}

void DeckOverlay(Canvas& c) {
  for (int i = 0; i < 3; ++i) {
    const float x0 = 220 + i * 520.f;
    // The mullions use the same x0 as DeckRoom's windows: a 10-px vertical bar in the middle of
    // each 460-px window and an 8-px bar across at y 360. Both must move together with DeckRoom's
    // windows.
    c.Rect(x0 + 225, 140, x0 + 235, 600, Hex(0x2c3a4c));
    c.Rect(x0, 360, x0 + 460, 368, Hex(0x2c3a4c));
  }
}

void DeckWindow(Canvas& c) {
  c.Glow(512, 384, 500, 380, Hex(0x6ab8ff, 0.4f));
  c.Circle(512, 384, 280, Hex(0x3a6aa8));
  c.Ellipse(460, 330, 200, 180, Hex(0x6a9ad8, 0.5f));
}

}  // namespace

// Each look handled here paints into the canvas and returns true. Any other look returns false, so
// the caller learns this file has no painter for it.
bool PaintArea(const Entry& e, Canvas& c) {
  switch (e.look) {
    case Look::SpaceBackdrop: SpaceBackdrop(c, e.variant); return true;
    case Look::FogStrip: FogStrip(c, e.variant); return true;
    case Look::FloorTileBase: FloorTileBase(c, e.variant); return true;
    case Look::FloorTileTop: FloorTileTop(c); return true;
    case Look::LoungeFloor: LoungeFloor(c); return true;
    case Look::LoungeLights: LoungeLights(c); return true;
    case Look::WallPanels: WallPanels(e, c); return true;
    case Look::RestGlow: RestGlow(e, c); return true;
    case Look::WallBar: WallBar(e, c); return true;
    case Look::FloorMark:
      // A 300 x 150 diamond centred at (160, 80), with an outer and an inner outline in kEdge.
      c.Diamond(160, 80, 300, 150, Hex(0x3ab0ff, 0.35f));
      c.DiamondOutline(160, 80, 300, 150, 4, kEdge);
      c.DiamondOutline(160, 80, 180, 90, 3, kEdge);
      return true;
    case Look::Sparkle: Sparkle(c, e.variant); return true;
    case Look::LabRoom: LabRoom(c); return true;
    case Look::LabScreens: LabScreens(e, c); return true;
    case Look::LabMachine: LabMachine(e, c); return true;
    case Look::LabLamp: LabLamp(e, c); return true;
    case Look::LabRamp: LabRamp(e, c); return true;
    case Look::LabBoard:
      // Variant 0 gives a green-grey board, and any other variant a brown one.
      c.Rect(10, 10, float(e.cellW) - 10, float(e.cellH) - 10, e.variant == 0 ? Hex(0x30504c) : Hex(0x5a4a3a));
      c.RectOutline(10, 10, float(e.cellW) - 10, float(e.cellH) - 10, 4, Hex(0x7affd8));
      return true;
    case Look::MemoryRoom: MemoryRoom(c, e.variant); return true;
    case Look::MemoryObjects: MemoryObjects(e, c); return true;
    case Look::FinalField: FinalField(c); return true;
    case Look::FinalFieldLayer: FinalFieldLayer(c, e.variant); return true;
    case Look::FinalSparks:
      EachCell(e, c, [&](int i) {
        // The burst grows 12 px per cell and fades as 1 − i/6, reaching zero at cell 6. The six
        // rays are 60° apart (1.0471976 is π/3) and turn 0.3 rad per cell.
        c.Glow(90, 90, 20.f + 12 * i, 20.f + 12 * i, Hex(0xfff2a0, 1.f - i / 6.f), true);
        for (int k = 0; k < 6; ++k) {
          const float a = k * 1.0471976f + i * 0.3f;
          c.Line(90, 90, 90 + std::cos(a) * (20 + 12 * i), 90 + std::sin(a) * (20 + 12 * i), 3,
                 Hex(0xffffff, 1.f - i / 6.f));
        }
      });
      return true;
    case Look::DeckRoom: DeckRoom(c); return true;
    case Look::DeckWindow: DeckWindow(c); return true;
    case Look::DeckOverlay: DeckOverlay(c); return true;
    case Look::GatePortal: GatePortal(e, c); return true;
    case Look::MachineProp: MachineProp(e, c); return true;
    case Look::MachinePanels: MachinePanels(e, c); return true;
    case Look::RestDoor: RestDoor(e, c); return true;
    case Look::PropSmall: PropSmall(e, c); return true;
    default: return false;
  }
}

}  // namespace assetpack
