// The player's skills: arrow, the three shadows, damage floor, bullet and barrier. In the
// lounge they move, sound and last the same but hit nobody.
#include "app/platform.h"
#include "chara/attack_kinds.h"

namespace {

bool FacesUp(int facing) { return facing == 0 || facing == 3; }

// Whether an enemy's truncated position lies within 50 pixels of the object.
bool WithinReach(const AttackObject& o, const CharaCommon& e, float* dxOut = nullptr, float* dyOut = nullptr) {
  const float dx = static_cast<float>(static_cast<int>(e.posX)) - o.posX;
  const float dy = static_cast<float>(static_cast<int>(e.posY)) - o.posY;
  if (dxOut != nullptr) *dxOut = dx;
  if (dyOut != nullptr) *dyOut = dy;
  return dx * dx + dy * dy <= 2500.0f;
}

// 20: drawn, loosed at frame 9 and flying 40 across and 20 along y a frame, through
// every wall and every enemy on its way.
bool UpdateArrow(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t == 9) o.PlaySound();
  if (t >= 9) o.MoveDiagonal(o.facing, 200, true);
  HitArmed(o, HitKind::Normal, 4, nullptr, [&](const CharaCommon& e) { return WithinReach(o, e); });
  return t == 300;
}

bool UpdateArrowInLounge(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t == 9) o.PlaySound();
  if (t >= 9) {
    if (o.ProbeStep(o.facing, 100.0f)) return true;
    o.MoveDiagonal(o.facing, 200, true);
  }
  return t == 300;
}

void DrawArrow(AttackObject& o) {
  const int t = o.lifeFrames;
  const int base = FacesUp(o.facing) ? 0 : 6;
  int cell = -1;
  if (t <= 8) {
    cell = CycleCell(t, 3, 6) + base;
  } else if (t <= 293) {
    cell = 3 + base;
  } else if (t <= 299) {
    cell = CycleCell(t, 3, 2) + 4 + base;
  }
  if (cell >= 0) o.DrawCell(cell, o.screenX, o.screenY, 1.0, o.facing == 2 || o.facing == 3 ? 1 : 0);
}

// 22..24: a shadow of the player's swing, striking from beside or behind the player.
struct Shadow {
  int kind;
  int strikeTurn;   // the strike's direction is (facing + strikeTurn) mod 4
  int plainCells;   // facings (as bits) drawn with cells 0..4; the others use 5..9
  int mirrorMask;   // facings (as bits) drawn mirrored
};

constexpr Shadow kShadows[] = {
    {AttackKind::ShadowB, 2, 0b1001, 0b0101},
    {AttackKind::ShadowR, 1, 0b0011, 0b1010},
    {AttackKind::ShadowL, 3, 0b1100, 0b1010},
};

const Shadow& ShadowOf(int kind) {
  for (const Shadow& s : kShadows) {
    if (s.kind == kind) return s;
  }
  return kShadows[0];
}

// The band of half-height 20 around the diagonal ray from the shadow toward `dir`; the
// divisions are done as they stand, a zero dx included.
bool InStrikeBand(float dx, float dy, int dir) {
  switch (dir) {
    case 2: return (dy + 20) / dx >= 0.5f && (dy - 20) / dx <= 0.5f;
    case 3: return (dy + 20) / dx >= -0.5f && (dy - 20) / dx <= -0.5f;
    case 0: return (dy - 20) / dx >= 0.5f && (dy + 20) / dx <= 0.5f;
    case 1: return (dy - 20) / dx >= -0.5f && (dy + 20) / dx <= -0.5f;
    default: return false;
  }
}

bool UpdateShadow(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t >= 6 && t <= 14) {
    const int strikeDir = (o.facing + ShadowOf(o.kind).strikeTurn) % 4;
    for (std::size_t i = 0; i < o.targets.size(); ++i) {
      float dx = 0, dy = 0;
      if (!o.canHit[i] || !WithinReach(o, *o.targets[i], &dx, &dy) || !InStrikeBand(dx, dy, strikeDir)) continue;
      o.HitTarget(static_cast<int>(i), o.damage, strikeDir, HitKind::Normal, 1, BattlePlayer());
    }
  }
  return t == 15;
}

bool UpdateShadowInLounge(AttackObject& o) { return o.lifeFrames == 15; }

void DrawShadow(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t > 14 || o.facing < 0 || o.facing > 3) return;
  const Shadow& s = ShadowOf(o.kind);
  const int bit = 1 << o.facing;
  Gfx_SetBlend(1, 100);
  o.DrawCell(CycleCell(t, 3, 5) + ((s.plainCells & bit) != 0 ? 0 : 5), o.screenX, o.screenY, 1.0,
             (s.mirrorMask & bit) != 0 ? 1 : 0);
  Gfx_SetBlend(0, 0);
}

// 25: a humming floor that burns every enemy on it every 50 frames for 1000 frames.
bool RunDamageFloor(AttackObject& o, bool hits) {
  const int t = o.lifeFrames;
  if (t >= 11) o.PlaySoundIfIdle();
  if (hits && t >= 10 && t <= 1009) {
    HitArmed(o, HitKind::Unguarded, 0, nullptr,
             [&](const CharaCommon& e) { return e.HitEllipse(o.posX, o.posY, 60, 120); });
  }
  if (t == 1020) {
    o.StopSound();
    return true;
  }
  return false;
}

bool UpdateDamageFloor(AttackObject& o) { return RunDamageFloor(o, true); }
bool UpdateDamageFloorInLounge(AttackObject& o) { return RunDamageFloor(o, false); }

void DrawDamageFloor(AttackObject& o) {
  const int t = o.lifeFrames;
  int alpha = 255;
  if (t <= 10) alpha = t * 255 / 10;
  if (t >= 1010 && t <= 1020) alpha = 255 - (t - 1010) * 255 / 10;
  Gfx_SetBlend(1, alpha);
  o.DrawCell(CycleCell(t, 3, 3) + 3, o.screenX, o.screenY);
  o.DrawCell(CycleCell(t, 5, 3), o.screenX, o.screenY);
  Gfx_SetBlend(0, 0);
}

// 30: charges for 14 frames, then flies 30 across and 15 along y a frame in small steps
// and bursts on the first enemy it touches.
bool FlyBullet(AttackObject& o, bool stopsAtWalls) {
  const int t = o.lifeFrames;
  if (t == 0) o.PlaySound();
  if (t >= 14) {
    for (int step = 0; step < 15; ++step) {
      if (stopsAtWalls && o.ProbeStep(o.facing, 10.0f)) return true;
      o.MoveDiagonal(o.facing, 10, true);
      if (stopsAtWalls) continue;
      for (std::size_t i = 0; i < o.targets.size(); ++i) {
        if (o.targets[i]->HitCircle(o.posX, o.posY, 20.0f)) {
          o.HitTarget(static_cast<int>(i), o.damage, o.facing, HitKind::Normal, 1, nullptr);
          return true;
        }
      }
    }
  }
  return t == 200;
}

bool UpdateBullet(AttackObject& o) { return FlyBullet(o, false); }
bool UpdateBulletInLounge(AttackObject& o) { return FlyBullet(o, true); }

void DrawBullet(AttackObject& o) {
  const int t = o.lifeFrames;
  const int cell = t < 14 ? CycleCell(t, 2, 7) : 7 + CycleCell(t, 2, 2);
  o.DrawCell(cell, o.screenX, o.screenY, 1.0, o.facing == 0 || o.facing == 2 ? 1 : 0);
}

// 34: a casting circle; the barrier rises at frame 51 unless a hit broke the cast.
bool CastBarrier(AttackObject& o, bool breakable, int frames) {
  const int t = o.lifeFrames;
  CharaCommon* player = BattlePlayer();
  if (t == 0) o.PlaySound();
  if (breakable && t <= 50 && player != nullptr && player->wasHit) {
    player->wasHit = false;
    return true;
  }
  if (t == 51 && player != nullptr) player->StartBarrier(frames, 0);
  return t == 65;
}

bool UpdateBarrier(AttackObject& o) { return CastBarrier(o, true, 1000); }
bool UpdateBarrierInLounge(AttackObject& o) { return CastBarrier(o, false, 300); }

void DrawBarrier(AttackObject& o) {
  const int t = o.lifeFrames;
  int cell = -1;
  if (t < 15) {
    cell = CycleCell(t, 3, 5);
  } else if (t <= 49) {
    const int m = t % 12;
    cell = m < 6 ? m / 2 + 4 : 6 - (m - 6) / 2;
  } else if (t <= 64) {
    cell = 4 - CycleCell(t - 50, 3, 5);
  }
  if (cell >= 0) o.DrawCell(cell, o.screenX, o.screenY);
}

constexpr AttackKindRow kRows[] = {
    {AttackKind::Arrow, {UpdateArrow, UpdateArrowInLounge, DrawArrow, 1, 30}},
    {AttackKind::ShadowB, {UpdateShadow, UpdateShadowInLounge, DrawShadow, 1}},
    {AttackKind::ShadowR, {UpdateShadow, UpdateShadowInLounge, DrawShadow, 1}},
    {AttackKind::ShadowL, {UpdateShadow, UpdateShadowInLounge, DrawShadow, 1}},
    {AttackKind::DamageFloor, {UpdateDamageFloor, UpdateDamageFloorInLounge, DrawDamageFloor, 0, 50}},
    {AttackKind::Bullet, {UpdateBullet, UpdateBulletInLounge, DrawBullet, 1}},
    {AttackKind::Barrier, {UpdateBarrier, UpdateBarrierInLounge, DrawBarrier, 0}},
};

}  // namespace

std::span<const AttackKindRow> PlayerSkillRows() { return kRows; }
