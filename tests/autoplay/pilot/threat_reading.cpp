#include "tests/autoplay/pilot/threat_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/scene_battle.h"
#include "chara/attack_manager.h"
#include "chara/basic_state.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "enemy/enemy0.h"
#include "enemy/enemy1.h"
#include "enemy/enemy2.h"
#include "enemy/enemy3.h"
#include "enemy/enemy6.h"
#include "enemy/enemy8.h"
#include "tests/autoplay/pilot/enemy_kind.h"
#include "tests/autoplay/pilot/floor_moves.h"

namespace {

// How an enemy's shot or field looks to the pilot: when it starts to hurt, when it stops,
// and the oval it covers. Ovals are widened by the player's own body, which the game
// tests point by point.
struct FieldShape {
  int from;   // first harmful frame of the object's life; -1 = never harmful
  int to;     // last harmful frame
  float ry;   // half-height of the harmful oval
  float rx;   // half-width
  bool moves; // it travels: judged by distance, whatever its frame
};

constexpr float kBodyMarginX = 18.0f;
constexpr float kBodyMarginY = 14.0f;

// Enemy kinds of attack objects, by kind number. The pillar (1), the lingering strike
// marks (3), the crawlers (9) and the beam (19) stay harmful longer than a dodge lasts.
constexpr std::array<FieldShape, 20> kFields = {{
    {3, 11, 16, 32, false},      // 0 fireball at a mark
    {18, 130, 120, 240, false},  // 1 pillar of the slam
    {-1, -1, 0, 0, false},       // 2 smoke: only darkens
    {20, 999, 30, 60, false},    // 3 strike mark
    {0, 200, 20, 24, true},      // 4 dart
    {50, 58, 22, 44, false},     // 5 rain drop
    {50, 58, 22, 44, false},     // 6 rain drop
    {50, 61, 16, 32, false},     // 7 called strike
    {0, 14, 64, 128, false},     // 8 burst
    {20, 499, 16, 32, true},     // 9 crawler
    {56, 167, 230, 460, false},  // 10 rings (the outer ring's reach)
    {0, 200, 16, 32, true},      // 11 roller
    {30, 44, 24, 48, false},     // 12 spike
    {2, 15, 30, 60, false},      // 13 eruption
    {-1, -1, 0, 0, false},       // 14 heals enemies
    {-1, -1, 0, 0, false},       // 15 enrages enemies
    {156, 172, 32, 64, false},   // 16 marked strike
    {-1, -1, 0, 0, false},       // 17 shields enemies
    {27, 999, 18, 18, true},     // 18 homing orb
    {12, 199, 22, 22, false},    // 19 beam (a band, judged apart)
}};

bool InsideOval(float px, float py, float cx, float cy, float ry, float rx) {
  const float nx = (px - cx) / (rx + kBodyMarginX);
  const float ny = (py - cy) / (ry + kBodyMarginY);
  return nx * nx + ny * ny <= 1.0f;
}

// Distance of (px, py) across the beam fired from (x, y) toward direction d, in y pixels;
// negative when the point lies behind the muzzle.
float BeamOffset(float px, float py, float x, float y, int d) {
  const auto& s = floor_moves::kStep[d];
  const float along = (px - x) * s.x;
  if (along < -20.0f) return -1.0f;
  return std::fabs((py - y) - (px - x) * s.y / s.x);
}

void ReadObject(const AttackObject& o, const Player& p, std::vector<Threat>& out) {
  if (o.kind < 0 || o.kind >= static_cast<int>(kFields.size())) return;
  const FieldShape& f = kFields[o.kind];
  if (f.from < 0 || o.lifeFrames > f.to) return;
  const int left = std::max(0, f.from - o.lifeFrames);
  const bool lingers = f.to - std::max(f.from, o.lifeFrames) > 10;
  if (o.kind == 19) {
    Threat beam{o.posX, o.posY, 0.0f, 0.0f, left, true, o.facing};
    out.push_back(beam);
    return;
  }
  if (o.kind == 16 && o.lifeFrames < 90) {
    // It settles on wherever the player stands at frame 90: being anywhere is being marked.
    out.push_back({p.posX, p.posY, f.ry, f.rx, f.from - o.lifeFrames, false});
    return;
  }
  if (f.moves) {
    const float dx = p.posX - o.posX;
    const float dy = p.posY - o.posY;
    if (dx * dx + dy * dy <= 90.0f * 90.0f) out.push_back({o.posX, o.posY, 45.0f, 90.0f, left, false});
    return;
  }
  if (o.kind == 10) {
    // Three rings, each hurting only on its edge; inside the ring is safe.
    struct Ring {
      int from, to;
      float outerY, outerX, innerY, innerX;
    };
    constexpr Ring kRings[3] = {{56, 67, 65, 130, 45, 90}, {106, 117, 130, 260, 90, 180}, {156, 167, 230, 460, 150, 300}};
    for (const Ring& r : kRings) {
      if (o.lifeFrames > r.to) continue;
      const bool inOuter = InsideOval(p.posX, p.posY, o.posX, o.posY, r.outerY, r.outerX);
      const float nx = (p.posX - o.posX) / std::max(1.0f, r.innerX - kBodyMarginX);
      const float ny = (p.posY - o.posY) / std::max(1.0f, r.innerY - kBodyMarginY);
      const bool safeInside = nx * nx + ny * ny < 1.0f;
      if (inOuter && !safeInside) out.push_back({o.posX, o.posY, r.outerY, r.outerX, std::max(0, r.from - o.lifeFrames), false});
      return;  // only the next ring matters now
    }
    return;
  }
  out.push_back({o.posX, o.posY, f.ry, f.rx, left, lingers, -1, o.damage});
}

// Strikes the enemies deliver with their own bodies: the kind, the state that winds up,
// the frames of that state in which it lands, and how far it reaches.
struct BodyStrike {
  int kind;
  int state;
  int from;
  int to;
  float reach;
};
constexpr std::array<BodyStrike, 7> kBodyStrikes = {{
    {0, Enemy0State::Attack, 6, 14, 70.0f},
    {8, SoldierState::Strike, 9, 18, 70.0f},
    {10, SoldierState::Strike, 9, 18, 70.0f},
    {6, Enemy6State::Heavy, 15, 24, 80.0f},
    {6, Enemy6State::Triple, 10, 19, 80.0f},
    {6, Enemy6State::Triple, 30, 39, 80.0f},
    {6, Enemy6State::Triple, 50, 59, 80.0f},
}};

void ReadEnemy(const Enemy& e, const Player& p, std::vector<Threat>& out) {
  const int kind = EnemyKindOf(e);
  const float dx = p.posX - e.posX;
  const float dy = p.posY - e.posY;
  const float distSq = dx * dx + dy * dy;
  for (const BodyStrike& s : kBodyStrikes) {
    if (s.kind != kind || s.state != e.state || e.stateTimer > s.to || distSq > s.reach * s.reach) continue;
    out.push_back({e.posX, e.posY, s.reach * 0.6f, s.reach * 1.1f, std::max(0, s.from - e.stateTimer), false});
    return;
  }
  if (kind == 1 && e.state == Enemy1State::Shoot && e.stateTimer <= 18) {
    // The caster fixes its aim on the player at frame 10 and the shot bursts at 18.
    const bool aimed = e.stateTimer >= 10;
    const auto* caster = static_cast<const Enemy1*>(&e);
    const float ax = aimed ? caster->aimX : p.posX;
    const float ay = aimed ? caster->aimY : p.posY;
    out.push_back({ax, ay, 16.0f, 32.0f, 18 - e.stateTimer, false, -1, 20});
  } else if (kind == 1 && e.state == Enemy1State::Barrage && e.stateTimer <= 390) {
    // A shot every 30 frames from frame 120, at wherever the player stands then.
    const int next = std::max(120, (e.stateTimer + 29) / 30 * 30);
    if (next <= 390) out.push_back({p.posX, p.posY, 16.0f, 32.0f, next - e.stateTimer + 3, false, -1, 10});
  } else if (kind == 2 && e.state == Enemy2State::Slam) {
    // The slam raises a pillar over the brute itself at frame 64, harmful from 18 frames on.
    out.push_back({e.posX, e.posY, 120.0f, 240.0f, std::max(0, 82 - e.stateTimer), true});
  } else if (kind == 3 && e.state == Enemy3State::Dash && e.stateTimer < 60) {
    // The dash runs along its facing diagonal from frame 15; anyone near that line is in it.
    const auto& s = floor_moves::kStep[e.direction];
    const float along = dx * s.x + dy * s.y;
    const float off = std::fabs(dy - dx * s.y / s.x);
    if ((along > -40.0f && off < 50.0f) || distSq < 60.0f * 60.0f) {
      out.push_back({e.posX, e.posY, 60.0f, 120.0f, std::max(0, 15 - e.stateTimer), false});
    }
  }
}

}  // namespace

bool Threat::Covers(float px, float py, float widen) const {
  if (beamDir < 0) return InsideOval(px, py, x, y, ry * widen, rx * widen);
  const float off = BeamOffset(px, py, x, y, beamDir);
  return off >= 0.0f && off <= 22.0f + kBodyMarginY + 6.0f;
}

bool FindSafeSpot(const std::vector<Threat>& threats, const Player& p, float* x, float* y) {
  constexpr int kAngles = 24;
  for (float radius = 60.0f; radius <= 480.0f; radius += 60.0f) {
    float bestSq = std::numeric_limits<float>::max();
    for (int a = 0; a < kAngles; ++a) {
      const float angle = 6.2831853f * static_cast<float>(a) / kAngles;
      // The floor is seen at a slant: a circle on it is twice as wide as tall.
      const float cx = p.posX + std::cos(angle) * radius;
      const float cy = p.posY + std::sin(angle) * radius * 0.5f;
      bool ok = true;
      for (const Threat& t : threats) ok = ok && !t.Covers(cx, cy);
      for (float f = 0.2f; ok && f <= 1.0f; f += 0.2f) {
        ok = !IsBlockedAt(static_cast<int>(p.posX + (cx - p.posX) * f), static_cast<int>(p.posY + (cy - p.posY) * f));
      }
      const float sq = (cx - p.posX) * (cx - p.posX) + (cy - p.posY) * (cy - p.posY);
      if (ok && sq < bestSq) {
        bestSq = sq;
        *x = cx;
        *y = cy;
      }
    }
    if (bestSq < std::numeric_limits<float>::max()) return true;
  }
  return false;
}

std::vector<Threat> ReadThreats(const Scene_Battle& battle, const Player& player) {
  std::vector<Threat> threats;
  for (const auto& e : battle.Enemies()) {
    if (e->hp > 0) ReadEnemy(*e, player, threats);
  }
  for (const auto& o : AttackManager::Instance().enemyObjects) ReadObject(*o, player, threats);
  std::stable_sort(threats.begin(), threats.end(),
                   [](const Threat& a, const Threat& b) { return a.framesLeft < b.framesLeft; });
  return threats;
}
