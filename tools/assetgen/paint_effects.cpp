// Effects, items, markers and attack objects: short animations that grow and fade.
#include <cmath>
#include <string>

#include "tools/assetgen/painters.h"
#include "tools/assetgen/text.h"

namespace assetpack {
namespace {

constexpr float kPi = 3.14159265f;

// Builds a closed star from 2*points vertices, stepping kPi/points radians from rot and
// alternating between radius r on even k and 0.4*r on odd k. With points = 4 that gives 8 vertices
// 45 degrees apart, filled as one polygon in col.
void Star(Canvas& c, float cx, float cy, float r, int points, float rot, const Rgba& col) {
  std::vector<Pt> pts;
  for (int k = 0; k < points * 2; ++k) {
    const float a = rot + k * kPi / points, rr = k % 2 == 0 ? r : r * 0.4f;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  c.Polygon(pts, col);
}

// e.variant picks colour and style from the 15-entry table, so it must lie in 0..14. Each cell
// layers a glow and the style's shape at the fixed centre (32, 32), both scaled by t and dimmed by
// fade.
void HitSpark(const Entry& e, Canvas& c) {
  struct Spec {
    uint32_t colour;
    int style;  // 0 star, 1 fire, 2 ring, 3 shards, 4 slash, 5 cross
  };
  static constexpr Spec kSpecs[15] = {{0xffffff, 0}, {0xfff2c0, 0}, {0xff9a30, 1}, {0x6af0ff, 2}, {0xff4a30, 1},
                                      {0x6a9aff, 3}, {0xffe040, 5}, {0xff50d0, 2}, {0xffb070, 1}, {0x80ff80, 4},
                                      {0x40e0d0, 5}, {0xf0f0ff, 0}, {0xc070ff, 0}, {0xff3030, 1}, {0xffc830, 3}};
  const Spec s = kSpecs[e.variant];
  const Rgba col = Hex(s.colour);
  EachCell(e, c, [&](int i) {
    const float t = (i + 1.f) / e.cells;  // grows with t, fades toward the end
    // Cell 0 is forced opaque instead of using 1 - 0.8t. With e.cells = 5, t runs 0.2 to 1.0, so r
    // grows from 12.4 to 30 and fade falls from 1 to 0.68 and then to 0.2 in the last cell.
    const float fade = i == 0 ? 1.f : 1.f - 0.8f * t;
    const float r = 8 + 22 * t;
    // The glow reaches 1.3 times the shape radius, at most 70% opaque.
    c.Glow(32, 32, r * 1.3f, r * 1.3f, col.Alpha(0.7f * fade), true);
    switch (s.style) {
      case 0: Star(c, 32, 32, r, 4, i * 0.3f, Rgba(1, 1, 1, fade)); break;
      case 1:
        // Seven blobs sit 0.9 rad apart on a circle of 0.6*r, and the whole set turns one radian
        // per cell. Blob radius shrinks from near 7 toward 4 as t nears 1, and a pale core is
        // drawn last, on top.
        for (int k = 0; k < 7; ++k) {
          const float a = k * 0.9f + i;
          c.Circle(32 + std::cos(a) * r * 0.6f, 32 + std::sin(a) * r * 0.6f, 4 + 3 * (1 - t), col.Alpha(fade));
        }
        c.Circle(32, 32, r * 0.35f, Rgba(1, 1, 0.8f, fade));
        break;
      // Ring thickness 4*(1 - t) + 1.5 thins to 1.5 at the last cell while the radius grows.
      case 2: c.Ring(32, 32, r, r, 4 * (1 - t) + 1.5f, col.Mix(kWhite, 0.4f).Alpha(fade)); break;
      case 3:
        for (int k = 0; k < 6; ++k) {
          // Six shards sit 60 degrees apart, offset by 0.4 rad, and each runs from 0.3*r out to r.
          const float a = k * kPi / 3 + 0.4f;
          c.Line(32 + std::cos(a) * r * 0.3f, 32 + std::sin(a) * r * 0.3f, 32 + std::cos(a) * r, 32 + std::sin(a) * r,
                 3, col.Mix(kWhite, 0.5f).Alpha(fade));
        }
        break;
      // A single slash rises left to right, spanning 2r across and r down, and thins from about 7
      // px to 2 px.
      case 4: c.Line(32 - r, 32 + r * 0.5f, 32 + r, 32 - r * 0.5f, 5 * (1 - t) + 2, Rgba(1, 1, 1, fade)); break;
      // The table uses styles 0 to 5 only, so this branch draws style 5, a plus-shaped cross.
      default:
        c.Line(32 - r, 32, 32 + r, 32, 4, Rgba(1, 1, 1, fade));
        c.Line(32, 32 - r, 32, 32 + r, 4, Rgba(1, 1, 1, fade));
        break;
    }
  });
}

// Colour comes from an 11-entry list indexed by e.variant. Unlike HitSpark, the drawing is centred
// on the cell size, and the branch is chosen by variant itself, so variants 0, 1, 4, 5, 9 and 10
// all take the rune default.
void Burst(const Entry& e, Canvas& c) {
  const Rgba colours[] = {Hex(0xffffff), Hex(0xffffff), Hex(0xd8a0ff), Hex(0x9098a0), Hex(0xffffff),
                          Hex(0xffffff), Hex(0xff4040), Hex(0xff7060), Hex(0xffa080), Hex(0x80c0ff),
                          Hex(0x80ff90)};
  const Rgba col = colours[e.variant];
  EachCell(e, c, [&](int i) {
    const float t = (i + 1.f) / e.cells, cx = e.cellW / 2.f, cy = e.cellH / 2.f;
    switch (e.variant) {
      case 2:  // barrage swirl
        for (int k = 0; k < 8; ++k) {
          // Eight circles sit 45 degrees apart on a flattened 40 by 20 ellipse, and the ring turns
          // 0.4 rad per cell.
          const float a = k * kPi / 4 + i * 0.4f;
          c.Circle(cx + std::cos(a) * 40, cy + std::sin(a) * 20, 6, col);
        }
        break;
      case 3:  // smoke puffs
        // Five puffs sit 20 px apart from cx - 40 to cx + 40. Puff k rises 10*t*k, so the right
        // ones climb most, and each grows from 14 to 22 px as alpha drops from 0.7 to 0.3.
        for (int k = 0; k < 5; ++k) c.Circle(cx - 40 + k * 20.f, cy - 10 * t * k, 14 + 8 * t, col.Alpha(0.7f - 0.4f * t));
        break;
      case 6:  // blast charge
        c.Glow(cx, cy, 20 + 40 * t, 20 + 40 * t, col.Alpha(0.8f), true);
        c.Ring(cx, cy, 20 + 40 * t, 20 + 40 * t, 4, kWhite);
        break;
      case 7: case 8:  // aura behind / in front
        // Variant 7 puts the ring 10 px below centre and variant 8 puts it 20 px below. The
        // vertical radius steps 20, 23, 26 with i % 3.
        c.Ring(cx, cy + (e.variant == 7 ? 10.f : 20.f), 50, 20 + 3 * (i % 3), 4, col.Alpha(0.8f));
        if (e.variant == 8)
          for (int k = 0; k < 4; ++k) c.Circle(cx - 45 + k * 30.f, cy + 20 - std::fmod(i * 12.f + k * 20, 60.f), 4, col);
        break;
      default: {  // chants: runes gather (0-8) then flash (9-10)
        // n is capped at 8, so at most nine runes appear. At kPi/4.5 (40 degrees) apart they close
        // a full circle once cell 8 is reached, and cell 0 shows one rune.
        const int n = std::min(i, 8);
        for (int k = 0; k <= n; ++k) {
          const float a = k * kPi / 4.5f;
          c.Diamond(cx + std::cos(a) * 44, cy - 20 + std::sin(a) * 22, 10, 16, col);
        }
        // Cells 9 and up add the flash glow, which is at full alpha only on cell 10.
        if (i >= 9) c.Glow(cx, cy - 20, 60, 40, col.Alpha(i == 10 ? 1.f : 0.6f), true);
        break;
      }
    }
  });
}

// Marker: cell 0 the ground ring, cells 1-4 the side arcs toward up-left, down-left, down-right,
// up-right; drawn white so the game's tint gives them their state colour.
void MarkerCells(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    if (i == 0) {
      c.Ring(64, 64, 46, 23, 3, Rgba(0.85f, 0.9f, 1.f, 0.9f));
      return;
    }
    // The sign pairs follow the side order in the comment above; i runs 1..4 here and indexes them
    // through i - 1.
    const float dx[] = {-1, -1, 1, 1}, dy[] = {-1, 1, 1, -1};
    // The arc centre sits 30 px out in x and 15 px in y, keeping the 2:1 ratio of the 46 by 23
    // ground ring.
    const float mx = 64 + dx[i - 1] * 30, my = 64 + dy[i - 1] * 15;
    // The triangle's tip lies 22 px along (dx, dy), halved in y, and the two base corners spread
    // across it. For up-left (dx = dy = -1), mx, my = 34, 49 gives the points (62, 41), (12, 38)
    // and (14, 61).
    c.Polygon({{mx - dx[i - 1] * 4 - dy[i - 1] * 24, my - dy[i - 1] * 2 + dx[i - 1] * 10},
               {mx + dx[i - 1] * 22, my + dy[i - 1] * 11},
               {mx - dx[i - 1] * 4 + dy[i - 1] * 24, my - dy[i - 1] * 2 - dx[i - 1] * 10}},
              Rgba(1, 1, 1, 1));
  });
}

void DownCells(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    // t = i/4 reaches 1 at cell 4. There the shadow and the sparkles have alpha 0, and the body is
    // at alpha 0.3.
    const float t = i / 4.f;
    c.Ellipse(32, 50, 20, 7, Rgba(0, 0, 0, 0.4f * (1 - t)));
    // The body sinks from y 42 to 46, flattens from 10 to 6 px tall and widens from 18 to 22 px.
    c.Ellipse(32, 46 - 4 * (1 - t), 18 + 4 * t, 10 - 4 * t, Rgba(0.9f, 0.9f, 0.95f, 1 - 0.7f * t));
    for (int k = 0; k < 4; ++k) c.Circle(22 + k * 7.f, 40 - 18 * t - k * 3, 2.5f, Rgba(1, 1, 1, 1 - t));
  });
}

void BarrierCells(const Entry& e, Canvas& c) {
  // Variant 0 is cyan-coloured; every other variant gets the second colour.
  const Rgba col = e.variant == 0 ? Hex(0x60e8ff) : Hex(0xffd040);
  EachCell(e, c, [&](int i) {
    std::vector<Pt> hex;
    // The hexagon's 50 by 44 radii turn 0.2 rad per cell, and its fill alpha rises 0.06 per cell
    // from 0.18.
    for (int k = 0; k < 6; ++k) hex.push_back({64 + std::cos(k * kPi / 3 + i * 0.2f) * 50, 64 + std::sin(k * kPi / 3 + i * 0.2f) * 44});
    c.Polygon(hex, col.Alpha(0.18f + 0.06f * i));
    // (k + 1) % 6 wraps vertex 5 back to vertex 0, which closes the outline.
    for (int k = 0; k < 6; ++k) c.Line(hex[k].x, hex[k].y, hex[(k + 1) % 6].x, hex[(k + 1) % 6].y, 3, col);
  });
}

void ItemIcon(const Entry& e, Canvas& c) {
  static constexpr const char* kLabel[] = {"HP", "SP", "ATK", "SPD"};
  static constexpr uint32_t kColour[] = {0x30d050, 0x3a8cff, 0xff5030, 0xffc020};
  // e.variant indexes both four-entry tables, so it must lie in 0..3.
  const Rgba col = Hex(kColour[e.variant]);
  EachCell(e, c, [&](int i) {
    if (i == 0) {
      c.Ellipse(32, 58, 18, 5, Rgba(0, 0, 0, 0.35f));
      c.Circle(32, 30, 24, col.Scale(0.55f));
      c.Circle(32, 30, 21, col);
      c.Ellipse(26, 22, 9, 5, Rgba(1, 1, 1, 0.5f));
      // Two-letter labels use size 20 and the three-letter ones use 15, both inside the 21 px
      // disc.
      Text(c, 32, 31, kLabel[e.variant], e.variant < 2 ? 20 : 15, kWhite, Anchor::Centre, Weight::Black, 2, kInk);
      return;
    }
    // Cells after the icon cell expand: at cell 3, t = 1 gives a ring of radius 28 and a star of
    // radius 16, turned t radians.
    const float t = i / 3.f;
    c.Ring(32, 32, 10 + 18 * t, 10 + 18 * t, 4, col.Mix(kWhite, 0.5f).Alpha(1 - 0.5f * t));
    Star(c, 32, 32, 8 + 8 * t, 4, t, Rgba(1, 1, 1, 1 - 0.6f * t));
  });
}

void CollectCell(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    // fade stays 1 through cell 5, then drops 0.25 per cell: 0.75, 0.5 and 0.25 for cells 6 to 8.
    const float t = i / 8.f, fade = i < 6 ? 1.f : 1.f - (i - 5) / 4.f;
    c.Ellipse(32, 112, 24, 9, kGold.Alpha(0.5f * fade));
    // The column's top climbs 100*min(1, 1.6t) px, so it reaches full height at t = 0.625, which
    // is cell 5.
    c.Rect(22, 112 - 100 * std::min(1.f, t * 1.6f), 42, 112, kGold.Alpha(0.35f * fade));
    // Three diamonds 25 px apart rise with t and wrap within a 90 px band.
    for (int k = 0; k < 3; ++k) c.Diamond(32 + (k - 1) * 10.f, 100 - std::fmod(t * 90 + k * 25, 90.f), 8, 12, kGold.Alpha(fade));
  });
}

// Arrow cells: cells 0-5 point up-left, 6-11 down-left (the game mirrors for the right);
// 0-2 drawing the bow, 3 flying, 4-5 fading.
void Arrow(const Entry& e, Canvas& c) {
  const Rgba col = e.variant == 0 ? Hex(0x9fe8ff) : Hex(0xff8080);
  EachCell(e, c, [&](int i) {
    const bool up = i < 6;
    const int k = i % 6;
    // (0.894, 0.447) is a unit vector with a 2:1 slope, matching the flattened ground. Only the
    // sign of dy differs between the two halves.
    const float dx = -0.894f, dy = up ? -0.447f : 0.447f;
    // The shaft half-length grows 20, 32, 44 over cells 0-2 and then holds at 44. Alpha is 1
    // through the flying cell, then 0.6 and 0.3.
    const float len = k < 3 ? 20.f + 12 * k : 44.f;
    const float alpha = k < 4 ? 1.f : (k == 4 ? 0.6f : 0.3f);
    const float x0 = 64 - dx * len, y0 = 64 - dy * len, x1 = 64 + dx * len, y1 = 64 + dy * len;
    c.Glow(64, 64, len + 10, len * 0.6f + 10, col.Alpha(0.4f * alpha), true);
    c.Line(x0, y0, x1, y1, 4, Rgba(1, 1, 1, alpha));
    // The head's tip lies 14 px beyond x1 along the direction, and its base corners sit 9 px
    // either side along the perpendicular (-dy, dx).
    c.Polygon({{x1 + dx * 14, y1 + dy * 14}, {x1 - dy * 9, y1 + dx * 9}, {x1 + dy * 9, y1 - dx * 9}}, col.Alpha(alpha));
    // Only the flying cell gets three 12 px speed ticks behind the tail, spaced 8 px apart.
    if (k == 3)
      for (int s = 1; s <= 3; ++s) c.Line(x0 - dx * s * 8, y0 - dy * s * 8 - 6, x0 - dx * s * 8, y0 - dy * s * 8 + 6, 2, col.Alpha(0.6f));
  });
}

void Bullet(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    // Cells 0-6 grow with t = (i+1)/7: the glow goes from about 10 to 24 px and the core from
    // about 4 to 9 px.
    if (i < 7) {
      const float t = (i + 1) / 7.f;
      c.Glow(32, 32, 8 + 16 * t, 8 + 16 * t, Hex(0xffe070, 0.9f), true);
      c.Circle(32, 32, 3 + 6 * t, kWhite);
    } else {
      c.Glow(32, 32, 20, 14, Hex(0xffe070, 0.9f), true);
      c.Ellipse(32, 32, 10, 7, kWhite);
      // From cell 7 on, the ring widens 4 px per cell horizontally while its vertical radius stays
      // 10.
      c.Ring(32, 32, 14 + (i - 7) * 4.f, 10, 2, Hex(0xffe070));
    }
  });
}

void DamageFloor(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    if (i < 3) {
      // Across the first three cells, fill alpha steps 0.35, 0.40, 0.45 and the inner ring shrinks
      // from 80x40 to 60x30.
      c.Ellipse(128, 128, 120, 60, Hex(0xff3060, 0.35f + 0.05f * i));
      c.Ring(128, 128, 118, 58, 4, Hex(0xff80a0));
      c.Ring(128, 128, 80 - i * 10.f, 40 - i * 5.f, 2, Hex(0xff80a0, 0.7f));
    } else {
      // Seeding with 40 + i gives each cell its own seed. r scales both radii, keeping each
      // streak's base inside the 110 by 55 ellipse, and streaks reach 10 to 40 px high.
      Rng rng(40 + i);
      for (int k = 0; k < 14; ++k) {
        const float a = rng.Range(0, 2 * kPi), r = rng.Range(0, 1);
        const float x = 128 + std::cos(a) * 110 * r, y = 128 + std::sin(a) * 55 * r;
        c.Line(x, y, x, y - rng.Range(10, 40), 3, Hex(0xffc0d0, 0.9f));
      }
    }
  });
}

void MagicCircle(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    // t reaches its cap of 1 at cell 4, where the two rings reach 56x28 and 40x20.
    const float t = std::min(1.f, (i + 1) / 5.f);
    c.Ring(64, 64, 56 * t, 28 * t, 3, Hex(0x60e8ff));
    c.Ring(64, 64, 40 * t, 20 * t, 2, Hex(0x9ff4ff));
    if (i >= 4) {
      // From cell 4 on, a six-point star turns 0.2 rad per cell, and the glow gains 0.1 alpha per
      // cell.
      Star(c, 64, 64, 30, 6, i * 0.2f, Hex(0x60e8ff, 0.4f));
      c.Glow(64, 50, 40, 50, Hex(0x60e8ff, 0.3f + 0.1f * (i - 4)), true);
    }
  });
}

void FireBurst(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    // t runs 0.25 to 1 over cells 0-3. Blob radius 5*(1.2 - t) shrinks from 4.75 to 1, and
    // alternate blobs sit 6 px higher.
    const float t = (i + 1) / 4.f;
    c.Glow(32, 40, 14 + 16 * t, 10 + 20 * t, Hex(0xc060ff, 1 - 0.5f * t), true);
    for (int k = 0; k < 5; ++k) c.Circle(24 + k * 4.f, 44 - 20 * t - (k % 2) * 6, 5 * (1.2f - t), Hex(0xf0c0ff, 1 - 0.6f * t));
  });
}

void Pillar(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    if (i < 6) {  // charge on the ground
      const float t = (i + 1) / 6.f;
      // The ground ellipse scales from 1/6 to full 110 by 55 over the six charge cells.
      c.Ellipse(128, 160, 110 * t, 55 * t, Hex(0xff8030, 0.4f));
      c.Ring(128, 160, 110 * t, 55 * t, 4, Hex(0xffc080));
    } else {  // a column segment; the game stacks fifteen of them
      c.Rect(78, 0, 178, 256, Hex(0xff8030, 0.55f));
      c.Rect(108, 0, 148, 256, Hex(0xfff0c0, 0.8f));
      // Spark columns shift by (k + i) % 4 across four lanes 26 px apart, so the sparks move
      // sideways from cell to cell.
      for (int k = 0; k < 4; ++k) c.Circle(90 + ((k + i) % 4) * 26.f, 40 + k * 60.f, 6, Hex(0xffffff, 0.8f));
    }
  });
}

void OrbCells(const Entry& e, Canvas& c) {
  // Variants 0 and 1 have their own colours, and any other variant uses the third.
  const Rgba col = e.variant == 0 ? Hex(0xff4040) : e.variant == 1 ? Hex(0x4080ff) : Hex(0x40ff70);
  EachCell(e, c, [&](int i) {
    if (i < 5) {
      const float t = (i + 1) / 5.f;
      c.Glow(32, 32, 10 + 16 * t, 10 + 16 * t, col, true);
      c.Circle(32, 32, 6 + 8 * t, col);
      c.Circle(32, 32, 2 + 3 * t, kWhite);
    } else {
      // t is 0.25 at cell 5 and reaches 1 at cell 8. The ring grows from 15 to 30 px as the white
      // core fades and shrinks to 1 px.
      const float t = (i - 4) / 4.f;
      c.Ring(32, 32, 10 + 20 * t, 10 + 20 * t, 3, col.Alpha(1 - 0.7f * t));
      c.Circle(32, 32, 10 * (1 - t) + 1, kWhite.Alpha(1 - t));
    }
  });
}

// The attack objects of the enemy kinds, cell by cell as each kind's drawing uses them.
void EnemyAttack(const Entry& e, Canvas& c) {
  // r, 45% of the cell width, is used only by variants 8 and 10.
  const float cx = e.cellW / 2.f, cy = e.cellH / 2.f, r = e.cellW * 0.45f;
  EachCell(e, c, [&](int i) {
    switch (e.variant) {
      case 3:
        // Nine gathering cells build the ground ellipse and brighten its rim. Later cells draw a
        // column from the top of the cell down to the ground centre.
        if (i < 9) {
          const float t = (i + 1) / 9.f;
          c.Ellipse(cx, cy + 20, 56 * t, 28 * t, Hex(0xff8030, 0.25f));
          c.Ring(cx, cy + 20, 58, 29, 3, Hex(0xffc080, 0.4f + 0.6f * t));
        } else {
          c.Ellipse(cx, cy + 20, 56, 28, Hex(0xff8030, 0.4f));
          c.Rect(cx - 24, 0, cx + 24, cy + 20, Hex(0xff8030, 0.6f));
          c.Rect(cx - 10, 0, cx + 10, cy + 20, Hex(0xfff0c0, 0.9f));
          // The multipliers 7 and 13 with their moduli scatter the spark differently in each cell.
          c.Circle(cx - 16 + ((i * 7) % 32), cy - 30 - ((i * 13) % 30), 5, kWhite);
        }
        break;
      case 4: {
        // Cells 0-1 travel down-left and later cells up-right. The trail is drawn from k = 4 down
        // to 0, so the largest, opaque head (radius 9) lands on top of the fainter ones.
        const bool up = i >= 2;
        const float dx = up ? 0.894f : -0.894f, dy = up ? -0.447f : 0.447f;
        for (int k = 4; k >= 0; --k)
          c.Circle(cx - dx * k * 6, cy - dy * k * 6, 9 - k * 1.5f, Hex(0xb0ff80, 1 - k * 0.18f));
        c.Circle(cx + dx * 2, cy + dy * 2, 4 + (i % 2), kWhite);
        break;
      }
      case 5: case 6: {
        const Rgba col = e.variant == 5 ? Hex(0xff3030) : Hex(0xff9020);
        if (i < 12) {
          // The target ring shrinks 2 by 1 px per cell from 44x22, reaching 22x11 at cell 11,
          // under a fixed crosshair.
          c.Ring(cx, cy + 20, 44 - i * 2.f, 22 - i * 1.f, 3, col);
          c.Line(cx - 10, cy + 20, cx + 10, cy + 20, 2, col);
          c.Line(cx, cy + 10, cx, cy + 30, 2, col);
        } else {
          // t is 0.2 at cell 12 and reaches 1 at cell 16, where the white core is 4 px with alpha
          // 0.
          const float t = (i - 11) / 5.f;
          c.Glow(cx, cy, 30 + 30 * t, 30 + 30 * t, col.Alpha(1 - 0.6f * t), true);
          c.Circle(cx, cy, 24 * (1 - t) + 4, Hex(0xfff0c0, 1 - t));
        }
        break;
      }
      case 7:
        if (i < 3) {
          // i % 2 makes the warning diamond flicker at alpha 0.3, 0.6, 0.3.
          c.Diamond(cx, cy + 16, 40, 20, Hex(0x80c0ff, 0.3f + 0.3f * (i % 2)));
        } else {
          // The zigzag bolt runs from the cell top to its bottom edge and loses 0.25 alpha per
          // cell after cell 3.
          c.Polygon({{cx - 6, 0}, {cx + 8, 0}, {cx + 2, cy}, {cx + 10, cy}, {cx - 8, float(e.cellH)}, {cx - 2, cy + 6},
                     {cx - 10, cy + 6}},
                    Hex(0xe0f0ff, 1 - (i - 3) * 0.25f));
          c.Glow(cx, cy + 16, 28, 14, Hex(0x80c0ff), true);
        }
        break;
      case 8: case 10: {
        const float t = (i + 1.f) / e.cells;
        // t follows HitSpark's (i+1)/cells, so both the ring and the glow reach radius r by the
        // last cell.
        c.Ring(cx, cy, r * t, r * t * 0.5f, 6 * (1 - t) + 2, Hex(e.variant == 8 ? 0x40ffe0 : 0xff60d0, 1 - 0.6f * t));
        c.Glow(cx, cy, r * t, r * t * 0.5f, Hex(e.variant == 8 ? 0x40ffe0 : 0xff60d0, 0.4f * (1 - t)), true);
        break;
      }
      case 9:
        c.Glow(cx, cy, 26, 26, Hex(0xff3060, 0.8f), true);
        for (int k = 0; k < 3; ++k) {
          // 2.094 is about 2π/3, so three orbiters sit 120 degrees apart and turn 0.7 rad per
          // cell.
          const float a = k * 2.094f + i * 0.7f;
          c.Circle(cx + std::cos(a) * 12, cy + std::sin(a) * 12, 5, Hex(0xffc0d0));
        }
        break;
      case 11:
        // The ring grows 2 px wide and 1 px tall per cell from 24x12.
        c.Ring(cx, cy + 8, 24 + i * 2.f, 12 + i * 1.f, 5, Hex(0xd080ff, 0.9f));
        break;
      case 12:
        if (i < 6) {
          c.Ring(cx, cy + 16, 26, 13, 3, Hex(0xff4040, 0.5f + 0.08f * i));
          c.Line(cx, cy + 6, cx, cy + 26, 2, Hex(0xff4040));
        } else {
          const float t = (i - 5) / 5.f;
          c.Rect(cx - 8, 0, cx + 8, cy + 16, Hex(0xffe0e0, 1 - 0.7f * t));
          c.Glow(cx, cy + 16, 30, 16, Hex(0xff4040, 1 - 0.7f * t), true);
        }
        break;
      case 13:
        if (i < 6) {
          // The drop falls 8 px per cell for six cells. The splash ring then widens 5 px per cell
          // and fades by a fifth each cell.
          c.Ellipse(cx, 8 + i * 8.f, 5, 9, Hex(0x80c8ff));
        } else {
          c.Ring(cx, cy + 20, 8 + (i - 6) * 5.f, 4 + (i - 6) * 2.5f, 2, Hex(0x80c8ff, 1 - (i - 6) / 5.f));
        }
        break;
      case 14:
        for (int k = 0; k < 3; ++k) {
          // Three crosses 16 px apart rise 6 px per cell, each staggered 4 px higher than the
          // last, and lose 0.15 alpha per cell.
          const float x = cx - 16 + k * 16, y = cy + 10 - i * 6.f - k * 4;
          c.Rect(x - 2, y - 7, x + 2, y + 7, Hex(0x60ff80, 1 - i * 0.15f));
          c.Rect(x - 7, y - 2, x + 7, y + 2, Hex(0x60ff80, 1 - i * 0.15f));
        }
        break;
      case 16:
        // Cells 0-3 and 12 onward show the ground ring with four spokes turning 0.4 rad per cell.
        // Cells 4-11 show a column, with t going from 0 to 1.
        if (i < 4 || i >= 12) {
          c.Ring(cx, cy + 30, 40, 20, 3, kGold);
          for (int k = 0; k < 4; ++k) {
            const float a = k * 1.5708f + i * 0.4f;
            c.Line(cx + std::cos(a) * 30, cy + 30 + std::sin(a) * 15, cx + std::cos(a) * 48, cy + 30 + std::sin(a) * 24, 3, kGold);
          }
        } else {
          const float t = (i - 4) / 7.f;
          c.Rect(cx - 14, 0, cx + 14, cy + 30, Hex(0xffd040, 0.9f - 0.6f * t));
          c.Glow(cx, cy + 30, 50, 25, Hex(0xffd040, 1 - 0.5f * t), true);
        }
        break;
      case 18: {
        if (i <= 9) {
          // The clamp reaches 1 at cell 8, so cells 8 and 9 both draw the full 18 px body.
          const float t = std::min(1.f, (i + 1) / 9.f);
          c.Circle(cx, cy, 18 * t, Hex(0xff6030));
        } else {
          // Cells 10-15 face up-right and the rest down-left. The dark dot circles 12 px out, one
          // radian per cell.
          const bool up = i < 16;
          const float dx = up ? 0.894f : -0.894f, dy = up ? -0.447f : 0.447f;
          c.Circle(cx, cy, 18, Hex(0xff6030));
          c.Circle(cx + dx * 8, cy + dy * 8, 6, Hex(0xffe0a0));
          c.Line(cx - dx * 20, cy - dy * 20 - 6, cx - dx * 30, cy - dy * 30 - 6, 2, kWhite.Alpha(0.6f));
          c.Circle(cx + std::cos(i * 1.f) * 12, cy + std::sin(i * 1.f) * 12, 3, kInk);
        }
        break;
      }
      default: {  // 19: beam segments along the down-left to up-right line
        // Cells come in groups of 12, and segment 11 of each group stays blank. Group 0 spans the
        // whole line, group 1 the lower half ending at centre, and group 2 the upper half from
        // centre.
        const int seg = i % 12, group = i / 12;
        if (seg > 10) break;
        // The width ramps 4, 7, 10, holds 22 for segments 3-4, then shrinks: about 18.9 at segment
        // 5 down to about 3.1 at segment 10.
        const float width = seg < 3 ? 4.f + 3 * seg : seg < 5 ? 22.f : 22.f * (1 - (seg - 4) / 7.f);
        const float x0 = group == 2 ? cx : cx - 64, y0 = group == 2 ? cy : cy + 32;
        const float x1 = group == 1 ? cx : cx + 64, y1 = group == 1 ? cy : cy - 32;
        c.Line(x0, y0, x1, y1, width + 10, Hex(0xc060ff, 0.5f));
        c.Line(x0, y0, x1, y1, width, Hex(0xf0e0ff));
        if (group > 0) c.Glow(cx, cy, 40, 40, Hex(0xc060ff), true);
        break;
      }
    }
  });
}

}  // namespace

// Dispatches on e.look and returns true after painting. Any look not listed draws nothing and
// returns false.
bool PaintEffect(const Entry& e, Canvas& c) {
  switch (e.look) {
    case Look::HitSpark: HitSpark(e, c); return true;
    case Look::Burst: Burst(e, c); return true;
    case Look::MarkerCells: MarkerCells(e, c); return true;
    case Look::DownCells: DownCells(e, c); return true;
    case Look::BarrierCells: BarrierCells(e, c); return true;
    case Look::ItemIcon: ItemIcon(e, c); return true;
    case Look::CollectCell: CollectCell(e, c); return true;
    case Look::Arrow: Arrow(e, c); return true;
    case Look::Bullet: Bullet(e, c); return true;
    case Look::DamageFloor: DamageFloor(e, c); return true;
    case Look::MagicCircle: MagicCircle(e, c); return true;
    case Look::FireBurst: FireBurst(e, c); return true;
    case Look::Pillar: Pillar(e, c); return true;
    case Look::OrbCells: OrbCells(e, c); return true;
    case Look::EnemyAttack: EnemyAttack(e, c); return true;
    default: return false;
  }
}

}  // namespace assetpack
