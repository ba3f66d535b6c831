// Battle guides that must read at a glance: the enemies' side marks, one picture per kind
// of side, and the arrow that points at an enemy out of view.
#include <cmath>
#include <vector>

#include "tools/assetgen/painters.h"

namespace assetpack {
namespace {

constexpr float kPi = 3.14159265f;

// The ground ring of the marker sheet: the side marks sit on it, a quarter each.
constexpr float kRingX = 64, kRingY = 64, kRingRx = 46, kRingRy = 23;
// Half the angle a side's plate covers.
constexpr float kHalfSpan = 0.62f;

// A point on the ring widened by `out` pixels (half as much along y, as the floor is).
Pt OnRing(float angle, float out) {
  return {kRingX + std::cos(angle) * (kRingRx + out), kRingY + std::sin(angle) * (kRingRy + out / 2)};
}

// The plate between two widenings from angle a0 to a1, as a polygon.
std::vector<Pt> Plate(float a0, float a1, float inner, float outer) {
  std::vector<Pt> pts;
  constexpr int kSteps = 12;
  for (int k = 0; k <= kSteps; ++k) pts.push_back(OnRing(a0 + (a1 - a0) * k / kSteps, outer));
  for (int k = kSteps; k >= 0; --k) pts.push_back(OnRing(a0 + (a1 - a0) * k / kSteps, inner));
  return pts;
}

void Edge(Canvas& c, float a0, float a1, float out, float width, const Rgba& col) {
  constexpr int kSteps = 12;
  for (int k = 0; k < kSteps; ++k) {
    const Pt p = OnRing(a0 + (a1 - a0) * k / kSteps, out), q = OnRing(a0 + (a1 - a0) * (k + 1) / kSteps, out);
    c.Line(p.x, p.y, q.x, q.y, width, col);
  }
}

// One side of the sheet: column = side (up-left, down-left, down-right, up-right), row =
// kind (open, guarded, counter, broken, weak point shown).
void SideMark(Canvas& c, int side, int kind) {
  const float dx[] = {-1, -1, 1, 1}, dy[] = {-1, 1, 1, -1};
  const float mid = std::atan2(dy[side], dx[side]);
  const float a0 = mid - kHalfSpan, a1 = mid + kHalfSpan;
  switch (kind) {
    case 0: {  // open: a faint dotted trace, nothing to stop a blow
      for (int k = 0; k <= 6; ++k) {
        const Pt p = OnRing(a0 + (a1 - a0) * k / 6, 6);
        c.Circle(p.x, p.y, 2.f, Rgba(0.85f, 0.9f, 1.f, 0.6f));
      }
      return;
    }
    case 1: {  // guarded: a solid, bright shield plate with a rim and a boss
      c.Polygon(Plate(a0, a1, 1, 15), Hex(0x2c6fd8));
      c.Polygon(Plate(a0 + 0.08f, a1 - 0.08f, 4, 12), Hex(0x8fd0ff));
      Edge(c, a0, a1, 15, 2.5f, kWhite);
      Edge(c, a0, a1, 1, 2, Hex(0x1a3c80));
      const Pt boss = OnRing(mid, 8);
      c.Ellipse(boss.x, boss.y, 5, 3.5f, kWhite);
      return;
    }
    case 2: {  // counter: red plate with spikes outward and a yellow warning edge
      c.Polygon(Plate(a0, a1, 1, 12), Hex(0xd01818));
      for (int k = 0; k < 4; ++k) {
        const float a = a0 + (a1 - a0) * (k + 0.5f) / 4, w = (a1 - a0) / 9;
        const Pt l = OnRing(a - w, 11), r = OnRing(a + w, 11), tip = OnRing(a, 18);
        c.Polygon({l, tip, r}, Hex(0xff3020));
        c.Line(l.x, l.y, tip.x, tip.y, 1.5f, Hex(0xffe040));
        c.Line(tip.x, tip.y, r.x, r.y, 1.5f, Hex(0xffe040));
      }
      Edge(c, a0, a1, 12, 2.5f, Hex(0xffe040));
      Edge(c, a0, a1, 1, 2, Hex(0x500000));
      return;
    }
    case 3: {  // broken: the shield in cracked pieces, pushed apart
      const float cut[] = {a0, mid - 0.18f, mid + 0.12f, a1};
      for (int k = 0; k < 3; ++k) {
        const float gap = 0.05f, drift = k == 1 ? 4.f : 0.f;
        c.Polygon(Plate(cut[k] + gap, cut[k + 1] - gap, 1 + drift, 13 + drift), Hex(0x30c8d8));
        Edge(c, cut[k] + gap, cut[k + 1] - gap, 13 + drift, 2, kWhite);
      }
      // The crack's zigzag across the middle piece.
      const Pt p0 = OnRing(mid - 0.05f, 17), p1 = OnRing(mid + 0.02f, 12), p2 = OnRing(mid - 0.06f, 8),
               p3 = OnRing(mid + 0.03f, 4);
      c.Line(p0.x, p0.y, p1.x, p1.y, 2, kInk);
      c.Line(p1.x, p1.y, p2.x, p2.y, 2, kInk);
      c.Line(p2.x, p2.y, p3.x, p3.y, 2, kInk);
      return;
    }
    default: {  // weak point shown: an open side lit yellow, with a glow to aim at
      const Pt at = OnRing(mid, 8);
      c.Glow(at.x, at.y, 22, 14, Hex(0xfff060, 0.8f));
      c.Polygon(Plate(a0, a1, 3, 11), Hex(0xffe020, 0.85f));
      Edge(c, a0, a1, 11, 2, kWhite);
      return;
    }
  }
}

void SideMarks(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) { SideMark(c, i % e.columns, i / e.columns); });
}

// Points right; the game turns it toward the enemy.
void EdgeArrow(const Entry& e, Canvas& c) {
  const float w = e.Width(), h = e.Height();
  const std::vector<Pt> head = {{w - 2, h / 2}, {4, 3}, {w * 0.38f, h / 2}, {4, h - 3}};
  c.Polygon(head, kInk.Alpha(0.8f));
  const std::vector<Pt> inner = {{w - 6, h / 2}, {8, 6}, {w * 0.42f, h / 2}, {8, h - 6}};
  c.Polygon(inner, Hex(0xff5030));
}

}  // namespace

bool PaintGuide(const Entry& e, Canvas& c) {
  switch (e.look) {
    case Look::SideMarks: SideMarks(e, c); return true;
    case Look::EdgeArrow: EdgeArrow(e, c); return true;
    default: return false;
  }
}

}  // namespace assetpack
