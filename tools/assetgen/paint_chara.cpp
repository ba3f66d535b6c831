// Characters: Tiva, the crew and the twelve enemy kinds. Every cell shows its facing (the
// base cells face down-left or up-right; the game mirrors them for the other two diagonals)
// with the eyes, a stripe on the back of the head and an arrow on the ground.
#include <cmath>

#include "tools/assetgen/painters.h"

namespace assetpack {
namespace {

enum class Shape { Humanoid, Blob, Caster, Brute, Dasher, Jelly, Crystal, Soldier, Crawler, Overlord };
enum class Act { Idle, Walk, Attack, Cast, Dodge, Kneel, Vanish, Stun,
                 Swing,  // a three-stage strike: wind-up, blow, follow-through (Tiva, kind 0)
                 Roll,   // Tiva's dodge: a spin that reads the same from every side
                 Spell,  // Tiva's skill pose: an orb raised high over a ground circle
                 Slam,   // kind 2: arms lifted, held high, brought down on the floor
                 Aim };  // kind 1: a charge gathering in front, growing with the phase

struct Style {
  Shape shape;
  Rgba body, accent, head;
  float size;  // body height in pixels
  bool spikes = false;  // a crest of spikes on the back (a brute kind)
  float idleBob = 1.5f;  // how far the second idle cell rises
};

struct Pose {
  Act act = Act::Idle;
  bool up = false;    // false: faces down-left; true: faces up-right
  float phase = 0;    // 0..1 through the action
  int frame = 0;      // frame index within the action
};

// The blade of a three-stage strike from the hand at (hx, hy) along the facing (fx, fy):
// raised behind with a glint (wind-up), a wide bright arc ahead (the blow, when it can
// hit), then low ahead with a fading trail (follow-through).
void Swing(Canvas& c, float hx, float hy, float fx, float fy, float w, const Style& s, const Pose& p) {
  const Rgba blade = Hex(0xfff2b0), edge = kInk.Alpha(0.8f);
  const float len = w * 1.05f;
  if (p.phase < 0.3f) {
    const float bx = hx - fx * len * 0.6f, by = hy - len * 0.9f;
    c.Line(hx, hy, bx, by, 5, edge);
    c.Line(hx, hy, bx, by, 3, blade);
    c.Glow(bx, by, 7, 7, kGold, true);
    c.Circle(bx, by, 2.5f, kWhite);
    return;
  }
  if (p.phase <= 0.8f) {
    const float a0 = std::atan2(fy, fx);
    for (int k = 0; k < 9; ++k) {
      const float a = a0 - 1.1f + k * 0.275f;
      c.Line(hx, hy, hx + std::cos(a) * len * 1.5f, hy + std::sin(a) * len, 7.f - k * 0.4f,
             s.body.Alpha(0.45f + 0.06f * k));
    }
    c.Line(hx, hy, hx + fx * len * 1.5f, hy + fy * len, 6, edge);
    c.Line(hx, hy, hx + fx * len * 1.5f, hy + fy * len, 4, blade);
    return;
  }
  const float bx = hx + fx * len, by = hy + len * 0.6f;
  c.Line(hx, hy, bx, by, 5, edge);
  c.Line(hx, hy, bx, by, 3, blade);
  for (int k = 1; k <= 3; ++k) c.Line(hx, hy, bx - fy * k * 5, by - k * 6.f, 3, s.body.Alpha(0.7f - k * 0.15f));
}

// Draws one figure with its feet at (cx, feet).
void Figure(Canvas& c, float cx, float feet, const Style& s, const Pose& p) {
  const float fx = p.up ? 0.894f : -0.894f, fy = p.up ? -0.447f : 0.447f;  // facing on the floor
  const float side = p.up ? 1.f : -1.f;                                     // screen side it faces
  float h = s.size, w = s.size * 0.55f;
  float bob = 0, squash = 1, alpha = 1;
  if (p.act == Act::Idle) bob = (p.frame % 2) * s.idleBob;
  if (p.act == Act::Walk) bob = (p.frame % 2) * 2.5f;
  if (p.act == Act::Kneel) squash = 0.72f;
  if (p.act == Act::Dodge) squash = 0.55f;
  if (p.act == Act::Roll) squash = 0.5f;
  // The slam rises onto its toes, then crouches into the blow.
  if (p.act == Act::Slam) squash = p.phase < 0.75f ? 1.f + 0.12f * std::min(1.f, p.phase * 2) : 0.8f;
  if (p.act == Act::Swing && p.phase < 0.3f) bob = -1.5f;
  if (p.act == Act::Vanish) alpha = std::max(0.1f, 1.f - p.phase);
  const float base = feet;
  // shadow and the facing arrow on the ground
  c.Ellipse(cx, feet, w * 0.75f, w * 0.3f, Rgba(0, 0, 0, 0.35f * alpha));
  const float ax = cx + fx * w * 0.95f, ay = feet + fy * w * 0.95f;
  if (p.act != Act::Roll)
    c.Polygon({{ax + fx * 8, ay + fy * 8}, {ax - fy * 9 * 2, ay + fx * 9 * 0.5f}, {ax + fy * 9 * 2, ay - fx * 9 * 0.5f}},
            s.accent.Alpha(0.95f * alpha));
  // legs: alternate when walking
  const float step = p.act == Act::Walk ? ((p.frame % 4) < 2 ? 1.f : -1.f) * w * 0.18f : 0.f;
  const Rgba dark = s.body.Scale(0.55f).Alpha(alpha);
  const float hipY = base - h * 0.32f * squash - bob;
  const float bodyTop = base - h * squash - bob;
  if (s.shape != Shape::Jelly && s.shape != Shape::Crystal && s.shape != Shape::Crawler && p.act != Act::Dodge &&
      p.act != Act::Roll) {
    c.Line(cx - w * 0.18f, hipY, cx - w * 0.2f + step, base - 2, w * 0.16f, dark);
    c.Line(cx + w * 0.18f, hipY, cx + w * 0.2f - step, base - 2, w * 0.16f, dark);
  }
  const Rgba body = s.body.Alpha(alpha), accent = s.accent.Alpha(alpha), head = s.head.Alpha(alpha);
  float headX = cx + side * w * 0.05f, headY = bodyTop + h * 0.18f * squash, headR = h * 0.18f;
  switch (s.shape) {
    case Shape::Humanoid:
    case Shape::Soldier:
    case Shape::Overlord:
      c.Ellipse(cx, hipY - h * 0.18f * squash, w * 0.42f, h * 0.26f * squash, body);
      c.Rect(cx - w * 0.3f, hipY - h * 0.1f * squash, cx + w * 0.3f, hipY - h * 0.04f * squash, accent);
      if (s.shape == Shape::Overlord) {
        c.Polygon({{headX - headR, headY - headR * 0.5f}, {headX - headR * 1.6f, headY - headR * 2.f},
                   {headX - headR * 0.4f, headY - headR}},
                  accent);
        c.Polygon({{headX + headR, headY - headR * 0.5f}, {headX + headR * 1.6f, headY - headR * 2.f},
                   {headX + headR * 0.4f, headY - headR}},
                  accent);
      }
      break;
    case Shape::Blob:
      headY = hipY - h * 0.15f * squash, headR = h * 0.3f;
      c.Ellipse(cx, hipY - h * 0.12f * squash, w * 0.6f, h * 0.34f * squash, body);
      break;
    case Shape::Caster:
      c.Polygon({{cx - w * 0.5f, base - 2}, {cx + w * 0.5f, base - 2}, {cx, bodyTop + h * 0.25f}}, body);
      c.Polygon({{headX - headR * 1.3f, headY - headR * 0.4f}, {headX + headR * 1.3f, headY - headR * 0.4f},
                 {headX + side * headR * 0.6f, headY - headR * 2.4f}},
                accent);
      break;
    case Shape::Brute:
      w *= 1.3f;
      c.Ellipse(cx, hipY - h * 0.2f * squash, w * 0.5f, h * 0.3f * squash, body);
      c.Circle(cx - w * 0.45f, hipY - h * 0.25f * squash, w * 0.18f, body.Scale(0.8f));
      c.Circle(cx + w * 0.45f, hipY - h * 0.25f * squash, w * 0.18f, body.Scale(0.8f));
      headR = h * 0.13f, headY = bodyTop + h * 0.2f * squash;
      for (int k = -2; k <= 2 && s.spikes; ++k)
        c.Polygon({{cx + k * w * 0.18f - 5, hipY - h * 0.42f * squash}, {cx + k * w * 0.18f + 5, hipY - h * 0.42f * squash},
                   {cx + k * w * 0.18f, hipY - h * 0.62f * squash}},
                  accent);
      break;
    case Shape::Dasher:
      c.Polygon({{cx + fx * w * 0.9f, hipY - h * 0.15f + fy * w * 0.4f}, {cx - fx * w * 0.5f - fy * w * 0.4f, hipY - h * 0.4f},
                 {cx - fx * w * 0.5f + fy * w * 0.4f, hipY + h * 0.05f}},
                body);
      headX = cx + fx * w * 0.3f;
      break;
    case Shape::Jelly:
      for (int k = -2; k <= 2; ++k)
        c.Line(cx + k * w * 0.15f, hipY, cx + k * w * 0.18f + std::sin(p.frame + k) * 4, base - 2, 3, accent);
      c.Ellipse(cx, hipY - h * 0.15f * squash, w * 0.55f, h * 0.28f * squash, body.Alpha(0.9f * alpha));
      headY = hipY - h * 0.2f * squash, headR = h * 0.2f;
      break;
    case Shape::Crystal:
      // leans toward its facing, with a bright core on that side
      c.Polygon({{cx + side * w * 0.25f, bodyTop}, {cx + w * 0.55f, hipY - h * 0.2f}, {cx, base - 4},
                 {cx - w * 0.55f, hipY - h * 0.2f}},
                body);
      c.Circle(cx + side * w * 0.22f, hipY - h * 0.45f + (p.up ? -1.f : 1.f) * h * 0.05f, w * 0.1f, kWhite.Alpha(alpha));
      c.Polygon({{cx, bodyTop + h * 0.12f}, {cx + w * 0.25f, hipY - h * 0.2f}, {cx, base - h * 0.15f},
                 {cx - w * 0.25f, hipY - h * 0.2f}},
                accent.Alpha(0.8f * alpha));
      headY = hipY - h * 0.25f, headR = h * 0.1f;
      break;
    case Shape::Crawler:
      for (int k = 0; k < 3; ++k) {
        const float lx = cx - w * 0.6f + k * w * 0.6f, lift = ((k + p.frame) % 2) * 3.f;
        c.Line(lx, hipY, lx - w * 0.25f, base - 2 - lift, 3, dark);
        c.Line(lx, hipY, lx + w * 0.25f, base - 2 - lift, 3, dark);
      }
      c.Ellipse(cx, hipY - 2, w * 0.95f, h * 0.22f * squash, body);
      headX = cx + fx * w * 0.85f, headY = hipY - 4 + fy * w * 0.3f, headR = h * 0.14f;
      break;
  }
  if (s.shape != Shape::Crystal) {
    c.Circle(headX, headY, headR, s.shape == Shape::Blob || s.shape == Shape::Jelly ? body : head);
    if (s.shape == Shape::Soldier) c.Ellipse(headX, headY - headR * 0.35f, headR * 1.1f, headR * 0.7f, accent);
  }
  // facing marks: eyes toward a down-left facing, a stripe on the back of the head for up-right;
  // the roll is used for every facing, so it shows neither
  if (p.act == Act::Roll) {
  } else if (!p.up) {
    const float ex = headX - headR * 0.35f, ey = headY + headR * 0.1f;
    c.Circle(ex - headR * 0.28f, ey, std::max(1.2f, headR * 0.16f), kInk.Alpha(alpha));
    c.Circle(ex + headR * 0.28f, ey + headR * 0.08f, std::max(1.2f, headR * 0.16f), kInk.Alpha(alpha));
  } else {
    c.Line(headX - headR * 0.2f, headY - headR * 0.7f, headX + headR * 0.6f, headY - headR * 0.1f,
           std::max(2.f, headR * 0.3f), accent);
  }
  // the action's own marks
  const float hx = cx + fx * w * 0.5f, hy = hipY - h * 0.15f + fy * w * 0.5f;
  switch (p.act) {
    case Act::Attack: {
      const float reach = w * (0.7f + 0.8f * std::sin(p.phase * 3.14159f));
      const float a0 = std::atan2(fy, fx) - 1.2f + 2.4f * p.phase;
      for (int k = 0; k < 6; ++k) {
        const float a = a0 - k * 0.12f;
        c.Line(hx, hy, hx + std::cos(a) * reach * 1.4f, hy + std::sin(a) * reach * 0.9f, 4.f - k * 0.5f,
               Rgba(1, 1, 1, 0.9f - k * 0.14f));
      }
      break;
    }
    case Act::Cast:
      c.Glow(cx + side * w * 0.2f, bodyTop - h * 0.08f, w * (0.3f + 0.4f * p.phase), w * (0.3f + 0.4f * p.phase),
             s.accent.Alpha(0.9f), true);
      c.Circle(cx + side * w * 0.2f, bodyTop - h * 0.08f, w * 0.12f, kWhite);
      break;
    case Act::Dodge:
      for (int k = 1; k <= 3; ++k)
        c.Line(cx - fx * w * (0.6f + 0.3f * k), hipY - k * 4.f, cx - fx * w * (1.2f + 0.3f * k), hipY - k * 4.f - fy * 6, 2,
               kWhite.Alpha(0.7f));
      c.Ring(cx, hipY - h * 0.1f, w * 0.5f, h * 0.25f, 2, kWhite.Alpha(0.8f));
      break;
    case Act::Kneel:
      for (int k = 0; k < 3; ++k) c.Diamond(cx - w * 0.4f + k * w * 0.4f, bodyTop - 6 - (p.frame + k) % 3 * 4.f, 8, 12, kGold);
      break;
    case Act::Vanish:
      for (int k = -2; k <= 2; ++k) c.Line(cx + k * w * 0.2f, bodyTop - 6, cx + k * w * 0.2f, base, 2, s.accent.Alpha(0.5f));
      break;
    case Act::Swing: Swing(c, hx, hy, fx, fy, w, s, p); break;
    case Act::Roll:
      // a blur ring around the curled body and four spokes turning with the frame
      c.Ring(cx, hipY - h * 0.12f, w * 0.75f, h * 0.32f, 3, kWhite.Alpha(0.9f));
      for (int k = 0; k < 4; ++k) {
        const float a = k * 1.5708f + p.frame * 0.5f;
        c.Line(cx, hipY - h * 0.12f, cx + std::cos(a) * w * 0.7f, hipY - h * 0.12f + std::sin(a) * h * 0.28f, 3,
               s.accent.Alpha(0.85f));
      }
      break;
    case Act::Spell: {
      // a ground circle that widens and an orb raised on the facing side, brighter each frame
      const float r = w * (0.8f + 0.5f * p.phase);
      c.Ring(cx, feet, r, r * 0.45f, 3, Hex(0x7affd8).Alpha(0.9f));
      const float ox = cx + side * w * 0.45f, oy = bodyTop - h * 0.25f;
      c.Line(cx + side * w * 0.25f, hipY - h * 0.3f, ox, oy, 4, head);
      c.Glow(ox, oy, w * (0.45f + 0.5f * p.phase), w * (0.45f + 0.5f * p.phase), Hex(0x7affd8), true);
      c.Circle(ox, oy, w * (0.16f + 0.08f * p.phase), kWhite);
      break;
    }
    case Act::Slam: {
      // arms: lifted over the head until the last quarter, then driven into the floor
      const float down = p.phase >= 0.75f ? 1.f : 0.f;
      const float shoulder = hipY - h * 0.3f, top = bodyTop + h * 0.1f;
      const float armY = down > 0 ? base - 4 : shoulder + (top - shoulder) * std::min(1.f, p.phase * 2.2f);
      for (float k : {-1.f, 1.f}) c.Line(cx + k * w * 0.5f, shoulder, cx + k * w * 0.35f, armY, w * 0.16f, body);
      for (float k : {-1.f, 1.f}) c.Circle(cx + k * w * 0.35f, armY, w * 0.14f, accent);
      if (down > 0) {
        const float r = w * (0.55f + p.frame % 3 * 0.12f);
        c.Ring(cx, base, r, r * 0.4f, 4, kGold);
        for (int k = 0; k < 5; ++k) c.Line(cx - r + k * r * 0.5f, base, cx - r * 1.1f + k * r * 0.55f, base - 12, 3, kGold);
      } else if (p.phase >= 0.45f) {
        c.Glow(cx, armY, w * 0.4f, w * 0.25f, kGold.Alpha(0.9f), true);  // held high: the warning
      }
      break;
    }
    case Act::Aim: {
      const float r = w * (0.3f + 0.35f * p.phase);
      c.Glow(hx + fx * 6, hy + fy * 6, r, r, s.accent, true);
      c.Ring(hx + fx * 6, hy + fy * 6, r * 0.8f, r * 0.8f, 2, s.body.Scale(0.7f));
      c.Circle(hx + fx * 6, hy + fy * 6, w * (0.1f + 0.1f * p.phase), kWhite);
      break;
    }
    case Act::Stun:
      for (int k = 0; k < 3; ++k) {
        const float a = k * 2.094f + p.frame;
        c.Circle(headX + std::cos(a) * headR * 1.6f, headY - headR * 1.2f + std::sin(a) * headR * 0.5f, 2.5f, kGold);
      }
      break;
    default: break;
  }
}

// --- Tiva --------------------------------------------------------------------------------
const Style kTiva{Shape::Humanoid, Hex(0x3ad0ff), Hex(0xffffff), Hex(0xffe0c8), 48};

void PlayerBody(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    Pose p;
    if (i < 4) p = {Act::Idle, i >= 2, 0, i % 2};
    else if (i < 8) p = {Act::Walk, i >= 6, 0, i % 2 * 2};  // slow walk, two steps
    else if (i < 16) p = {Act::Walk, i >= 12, 0, (i - 8) % 4};
    else p = {Act::Roll, false, (i - 16) / 3.f, i - 16};
    Figure(c, 32, 58, kTiva, p);
  });
}

void PlayerAttack(const Entry& e, Canvas& c) {
  EachCell(e, c, [&](int i) {
    const int row = i / 6, k = i % 6;
    Pose p;
    if (row < 2) p = {Act::Swing, row == 1, k / 4.f, k};
    else p = {Act::Spell, row == 3, k / 5.f, k};
    Figure(c, 64, 90, kTiva, p);
  });
}

// --- the crew -------------------------------------------------------------------------------
void Npc(const Entry& e, Canvas& c) {
  Style s = kTiva;
  int slot = 2;  // cells per facing in one row pair
  switch (e.variant) {
    case 1: s = {Shape::Humanoid, Hex(0x34405a), Hex(0xffd54a), Hex(0xf0d0b8), 50}; break;       // commander
    case 2: s = {Shape::Brute, Hex(0x6a7a5a), Hex(0xffa040), Hex(0xe8c8a8), 80}; slot = 5; break;  // large collector
    case 3: s = {Shape::Humanoid, Hex(0x5a6a8a), Hex(0x60ff9a), Hex(0xf0d0b8), 72}; slot = 5; break;
    case 4: s = {Shape::Humanoid, Hex(0x7a5a8a), Hex(0x9fe8ff), Hex(0xffe0c8), 42}; break;
    case 5: s = {Shape::Humanoid, Hex(0xe8e8f0), Hex(0x7affd8), Hex(0xf0d8c0), 48}; break;        // zozu
    default: s = {Shape::Humanoid, Hex(0xf4f4f4), Hex(0xff5a7a), Hex(0xf0d0b8), 48}; break;       // doctor
  }
  // The crew only stand and breathe in the lounge: their idle pair needs to read.
  s.idleBob = 3.f;
  EachCell(e, c, [&](int i) {
    Pose p;
    if (e.variant == 5) {
      // zozu: 0-1 down-left, 2-3 down-right, 8-9 up-right, 10-11 up-left: the right-hand
      // column pair of each row is the mirror image of the left-hand one
      const int col = i % 4, row = i / 4;
      const bool up = row >= 2;
      p = {row % 2 == 1 ? Act::Walk : Act::Idle, up, 0, col % 2};
      const bool mirrored = col >= 2;
      Canvas tmp(e.cellW, e.cellH);
      Figure(tmp, e.cellW / 2.f, e.cellH * 0.9f, s, p);
      c.Stamp(tmp, 0, 0, 1.f, mirrored);
      return;
    }
    if (slot == 2) {
      // 0-1 idle down, 2-3 idle up, 4-5 walk down, 6-7 walk up
      const int pair = i / 2;
      p = {pair >= 2 ? Act::Walk : Act::Idle, pair % 2 == 1, 0, i % 2 + (pair >= 2 ? 1 : 0)};
    } else {
      const int row = i / 5, k = i % 5;
      if (row < 2) p = {k < 2 ? Act::Idle : Act::Attack, row == 1, (k - 2) / 3.f, k};
      else p = {Act::Walk, k >= 2, 0, k};  // run: 10-11 down, 12-13 up
    }
    Figure(c, e.cellW / 2.f, e.cellH * (slot == 2 ? 0.9f : 0.78f), s, p);
  });
}

// --- enemies --------------------------------------------------------------------------------
Style EnemyStyle(int kind) {
  switch (kind) {
    case 0: return {Shape::Blob, Hex(0xe04040), Hex(0xffd0a0), Hex(0xe04040), 40};
    case 1: return {Shape::Caster, Hex(0x8a4ad8), Hex(0xd8a0ff), Hex(0xd0c0e0), 46};
    case 2: return {Shape::Brute, Hex(0x8a9098), Hex(0xd0d8e0), Hex(0x6a7078), 84};
    case 3: return {Shape::Dasher, Hex(0xff8a20), Hex(0xfff0a0), Hex(0xffb060), 42};
    case 4: return {Shape::Caster, Hex(0x20a8a0), Hex(0x9ffff0), Hex(0xc0e8e0), 84};
    case 5: return {Shape::Jelly, Hex(0xf0e080), Hex(0xfff8c0), Hex(0xf0e080), 80};
    case 6: return {Shape::Brute, Hex(0xa01830), Hex(0xff9090), Hex(0x601020), 80, true};
    case 7: return {Shape::Crystal, Hex(0x8a3ae0), Hex(0xffb0ff), Hex(0x8a3ae0), 150};
    case 8: return {Shape::Soldier, Hex(0x40a040), Hex(0xb0ff80), Hex(0xe8d0b0), 46};
    case 9: return {Shape::Crawler, Hex(0x8a5a30), Hex(0xffc080), Hex(0x6a4020), 70};
    case 10: return {Shape::Soldier, Hex(0x1f5a30), Hex(0x60d0ff), Hex(0xd0c0a0), 46};
    default: return {Shape::Overlord, Hex(0x1a1a1a), Hex(0xffc830), Hex(0x2a2a2a), 140};
  }
}

// Which action each cell shows, by the animation tables of each kind.
Pose EnemyPose(int kind, int i) {
  auto in = [i](int first, int count) { return i >= first && i < first + count; };
  auto pose = [](Act a, bool up, int first, int count, int i) {
    return Pose{a, up, count > 1 ? float(i - first) / (count - 1) : 0.f, i - first};
  };
  switch (kind) {
    case 0:
      if (in(0, 2)) return pose(Act::Idle, false, 0, 2, i);
      if (in(2, 2)) return pose(Act::Idle, true, 2, 2, i);
      if (in(4, 4)) return pose(Act::Walk, false, 4, 4, i);
      if (in(8, 4)) return pose(Act::Walk, true, 8, 4, i);
      return pose(Act::Stun, i >= 14, 12, 4, i);
    case kEnemy0Attack: return pose(Act::Swing, i >= 5, i >= 5 ? 5 : 0, 5, i);
    case 1:
      if (in(0, 4)) return pose(Act::Idle, false, 0, 4, i);
      if (in(4, 4)) return pose(Act::Idle, true, 4, 4, i);
      if (in(8, 4)) return pose(Act::Walk, false, 8, 3, i);
      if (in(12, 4)) return pose(Act::Walk, true, 12, 3, i);
      return pose(Act::Aim, i >= 20, i >= 20 ? 20 : 16, 4, i);
    case 2:
      if (in(0, 2)) return pose(Act::Idle, false, 0, 2, i);
      if (in(2, 4)) return pose(Act::Idle, true, 2, 2, i);
      if (in(6, 2)) return pose(Act::Walk, false, 6, 2, i);
      if (in(8, 4)) return pose(Act::Walk, true, 8, 2, i);
      if (in(12, 12)) return pose(Act::Slam, false, 12, 12, i);
      if (in(24, 12)) return pose(Act::Slam, true, 24, 12, i);
      return pose(Act::Cast, i >= 38, i >= 38 ? 38 : 36, 2, i);
    case 3:
      if (in(0, 8)) return pose(Act::Idle, false, 0, 8, i);
      if (in(8, 10)) return pose(Act::Idle, true, 8, 8, i);
      if (in(18, 3)) return pose(Act::Walk, false, 18, 3, i);
      if (in(21, 3)) return pose(Act::Walk, true, 21, 3, i);
      if (in(24, 3)) return pose(Act::Aim, false, 24, 3, i);  // the dash's wind-up
      if (in(27, 3)) return pose(Act::Dodge, false, 27, 3, i);
      if (in(30, 3)) return pose(Act::Aim, true, 30, 3, i);
      return pose(Act::Dodge, true, 33, 3, i);
    case 4:
      if (in(0, 3)) return pose(Act::Idle, false, 0, 3, i);
      if (in(3, 3)) return pose(Act::Idle, true, 3, 3, i);
      if (in(6, 4)) return pose(Act::Vanish, false, 6, 4, i);
      return pose(Act::Cast, i >= 12, i >= 12 ? 12 : 10, 2, i);  // the storm
    case 5:
      if (in(0, 2)) return pose(Act::Idle, false, 0, 2, i);
      if (in(2, 4)) return pose(Act::Idle, true, 2, 2, i);
      if (in(6, 6)) return pose(Act::Walk, false, 6, 6, i);
      if (in(12, 6)) return pose(Act::Walk, true, 12, 6, i);
      if (in(18, 3)) return pose(Act::Kneel, false, 18, 3, i);
      if (in(21, 3)) return pose(Act::Kneel, false, 21, 3, i);
      return pose(Act::Kneel, true, i >= 27 ? 27 : 24, 3, i);
    case 6:
      if (in(0, 3)) return pose(Act::Idle, false, 0, 3, i);
      if (in(3, 3)) return pose(Act::Idle, true, 3, 3, i);
      if (in(6, 6)) return pose(Act::Walk, false, 6, 4, i);
      if (in(12, 6)) return pose(Act::Walk, true, 12, 4, i);
      if (in(18, 2)) return pose(Act::Cast, false, 18, 2, i);
      if (in(20, 4)) return pose(Act::Cast, true, 20, 2, i);
      if (in(24, 8)) return pose(Act::Attack, false, 24, 6, i);
      return pose(Act::Attack, true, 32, 6, i);
    case 7: return i < 18 ? pose(Act::Idle, false, 0, 12, i) : pose(Act::Cast, false, 18, 12, i);
    case 8:
    case 10:
      if (in(0, 2)) return pose(Act::Idle, false, 0, 2, i);
      if (in(2, 2)) return pose(Act::Idle, true, 2, 2, i);
      if (in(4, 2)) return pose(Act::Walk, false, 4, 2, i);
      if (in(6, 2)) return pose(Act::Walk, true, 6, 2, i);
      if (in(8, 6)) return pose(Act::Cast, false, 8, 6, i);
      if (in(14, 6)) return pose(Act::Cast, true, 14, 6, i);
      if (in(20, 6)) return pose(Act::Attack, false, 20, 6, i);
      return pose(Act::Attack, true, 26, 6, i);
    case 9:
      if (in(0, 6)) return pose(Act::Walk, false, 0, 6, i);
      if (in(6, 6)) return pose(Act::Walk, true, 6, 6, i);
      if (in(12, 8)) return pose(Act::Cast, false, 12, 8, i);
      return pose(Act::Cast, true, 20, 8, i);
    default:
      if (in(0, 2)) return pose(Act::Idle, false, 0, 2, i);
      if (in(2, 2)) return pose(Act::Idle, true, 2, 2, i);
      if (in(4, 2)) return pose(Act::Walk, false, 4, 2, i);
      if (in(6, 2)) return pose(Act::Walk, true, 6, 2, i);
      if (in(8, 2)) return pose(Act::Cast, false, 8, 2, i);
      if (in(10, 2)) return pose(Act::Cast, true, 10, 2, i);
      return pose(Act::Attack, i >= 14, i >= 14 ? 14 : 12, 2, i);
  }
}

// Marks of the later kinds' special states on top of the figure, so each reads at a glance.
void EnemyExtras(Canvas& c, int kind, int i, const Style& s, float cx, float feet) {
  const float top = feet - s.size;
  if (kind == 4 && i >= 10) {
    // storm: arms up under a crackling cloud
    c.Ellipse(cx, top - 6, 34, 10, Hex(0x305060, 0.9f));
    for (int k = -1; k <= 1; ++k) {
      const float x = cx + k * 20.f + ((i + k) % 2) * 4.f;
      c.Line(x, top - 2, x - 6, top + 10, 3, Hex(0xe8ffff));
      c.Line(x - 6, top + 10, x + 4, top + 14, 3, Hex(0xe8ffff));
      c.Line(x + 4, top + 14, x - 4, top + 28, 3, Hex(0xe8ffff));
    }
  }
  if (kind == 7) {
    if (i >= 18) {
      // phases B: shut inside a shell of light, every side guarded
      c.Ring(cx, feet - s.size * 0.5f, s.size * 0.42f, s.size * 0.55f, 5, Hex(0xfff0ff, 0.9f));
      c.Ring(cx, feet - s.size * 0.5f, s.size * 0.36f, s.size * 0.49f, 2, Hex(0xff80ff, 0.8f));
    } else {
      // phases A: open, humming rings on the ground
      const float r = 30.f + (i % 4) * 10.f;
      c.Ring(cx, feet - 4, r, r * 0.4f, 3, s.accent.Alpha(1.f - (i % 4) * 0.2f));
    }
  }
  if ((kind == 8 || kind == 10) && i >= 8 && i < 20) {
    // bomb call: a glowing charge held over the head
    const float t = float((i - 8) % 6) / 5.f;
    c.Line(cx + 6, top + 22, cx + 14, top + 12, 3, s.body.Scale(0.7f));
    c.Glow(cx + 15, top + 9, 7 + 5 * t, 7 + 5 * t, Hex(0xff9030), true);
    c.Circle(cx + 15, top + 9, 3.f + 2.f * t, Hex(0xffe0a0));
  }
}

void Enemy(const Entry& e, Canvas& c) {
  const int kind = e.variant == kEnemy0Attack ? 0 : e.variant;
  Style s = EnemyStyle(kind);
  EachCell(e, c, [&](int i) {
    Pose p = EnemyPose(e.variant, i);
    // feet sit below the cell centre, which the game puts footOffset above the position
    const float feet = std::min(e.variant == kEnemy0Attack ? 64 + 22.f : e.cellH * 0.5f + s.size * 0.4f, e.cellH - 4.f);
    Figure(c, e.cellW / 2.f, feet, s, p);
    if (e.variant != kEnemy0Attack) EnemyExtras(c, kind, i, s, e.cellW / 2.f, feet);
  });
}

}  // namespace

bool PaintCharacter(const Entry& e, Canvas& c) {
  switch (e.look) {
    case Look::PlayerBody: PlayerBody(e, c); return true;
    case Look::PlayerAttack: PlayerAttack(e, c); return true;
    case Look::Npc: Npc(e, c); return true;
    case Look::Enemy: Enemy(e, c); return true;
    default: return false;
  }
}

}  // namespace assetpack
