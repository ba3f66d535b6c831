// Enemy attacks that act on the whole field: the darkening, the ring blast, the beam,
// and the spells an enemy casts on its own side (heal, rage, shield).
#include "app/platform.h"
#include "chara/attack_kinds.h"

namespace {

// 2: the screen darkens, holds and clears over 700 frames; it hurts nobody.
int DarkeningAlpha(int t) {
  const float f = static_cast<float>(t);
  if (t < 100) return static_cast<int>(f * 200.0f / 100.0f);
  if (t < 300) return static_cast<int>((f - 100.0f) * 55.0f / 200.0f + 200.0f);
  if (t < 400) return 255;
  if (t < 600) return static_cast<int>(255.0f - (f - 400.0f) * 55.0f / 200.0f);
  return static_cast<int>(200.0f - (f - 600.0f) * 200.0f / 100.0f);
}

bool UpdateDarkening(AttackObject& o) {
  o.alpha = DarkeningAlpha(o.lifeFrames);
  return o.lifeFrames == 700;
}

void DrawDarkening(AttackObject& o) {
  if (o.images == nullptr) return;
  Gfx_SetBlend(1, o.alpha);
  Gfx_Draw(0, 0, o.images[0], 0);
  Gfx_SetBlend(0, 0);
}

// 10: three rings spreading from the caster; only the ring itself hurts, so a player
// standing well inside it is safe.
struct Ring {
  int from;  // the ring hurts from this frame for 12 frames
  int outerY, outerX;
  int innerY, innerX;
  int drawFrom;  // and is drawn from this frame for 21 frames
  double scale;
};

constexpr Ring kRings[] = {
    {56, 65, 130, 45, 90, 50, 1.0},
    {106, 130, 260, 90, 180, 100, 2.0},
    {156, 230, 460, 150, 300, 150, 3.0},
};

bool UpdateRingBlast(AttackObject& o) {
  const int t = o.lifeFrames;
  for (const Ring& r : kRings) {
    if (t == r.from) o.PlaySound();
    if (t >= r.from && t <= r.from + 11) {
      EnemyHit(o, 9, [&](const CharaCommon& c) {
        return c.HitEllipse(o.posX, o.posY, r.outerY, r.outerX) && c.OutsideEllipse(o.posX, o.posY, r.innerY, r.innerX);
      });
    }
  }
  return t == 200;
}

void DrawRingBlast(AttackObject& o) {
  const int t = o.lifeFrames;
  for (const Ring& r : kRings) {
    if (t >= r.drawFrom && t <= r.drawFrom + 20) o.DrawCell(CycleCell(t - r.drawFrom, 3, 7), o.screenX, o.screenY, r.scale);
  }
}

// 14: heals every enemy by half its hit points, with sparkles on each.
bool UpdateHealAll(AttackObject& o) {
  if (o.lifeFrames == 0) {
    o.PlaySound();
    for (int i = 0; i < BattleEnemyCount(); ++i) {
      CharaCommon* e = BattleEnemy(i);
      e->Heal(e->maxHp / 2);
    }
  }
  return o.lifeFrames == 24;
}

void DrawHealAll(AttackObject& o) {
  const int cell = CycleCell(o.lifeFrames, 5, 5);
  for (int i = 0; i < BattleEnemyCount(); ++i) {
    const CharaCommon* e = BattleEnemy(i);
    o.DrawCell(cell, e->screenX, e->screenY - e->footOffset);
  }
}

// 15 and 17 act once on every enemy and are done; keeping them alive afterwards would
// change nothing.
bool UpdateEnrage(AttackObject&) {
  for (int i = 0; i < BattleEnemyCount(); ++i) BattleEnemy(i)->redTint = true;
  return true;
}

bool UpdateShieldAll(AttackObject&) {
  for (int i = 0; i < BattleEnemyCount(); ++i) BattleEnemy(i)->StartBarrier(500, 0);
  return true;
}

// 19: a beam of unlimited length along the facing.
bool UpdateBeam(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t >= 12) o.PlaySoundIfIdle();
  if (t >= 12 && t <= 199) {
    EnemyHit(o, 14, [&](const CharaCommon& c) { return c.HitBand(o.posX, o.posY, o.facing, 44); });
  }
  if (t >= 200) o.SetSoundVolume(255 - (t - 200) * 255 / 17);
  if (t == 217) {
    o.StopSound();
    o.SetSoundVolume(255);
    return true;
  }
  return false;
}

void DrawBeam(AttackObject& o) {
  const int t = o.lifeFrames;
  int cell = 0;
  if (t <= 11) {
    cell = CycleCell(t, 3, 4);
  } else if (t <= 199) {
    cell = CycleCell(t - 12, 3, 2) + 3;
  } else {
    cell = CycleCell(t - 200, 3, 6) + 5;
  }
  const int f = o.facing >= 0 && o.facing < 4 ? o.facing : 0;
  const int mirrored = f == 0 || f == 2 ? 1 : 0;
  // The first segment has its own cells: the beam's root at the caster.
  o.DrawCell(cell + (f == 0 || f == 3 ? 24 : 12), o.screenX, o.screenY, 1.0, mirrored);
  for (int k = 1; k < 20; ++k) {
    o.DrawCell(cell, o.screenX + kFacingSignX[f] * 128 * k, o.screenY + kFacingSignY[f] * 64 * k, 1.0, mirrored);
  }
}

constexpr AttackKindRow kRows[] = {
    {2, {UpdateDarkening, nullptr, DrawDarkening, 3}},
    {10, {UpdateRingBlast, nullptr, DrawRingBlast, 0, 30}},
    {14, {UpdateHealAll, nullptr, DrawHealAll, 2}},
    {15, {UpdateEnrage, nullptr, nullptr, 1}},
    {17, {UpdateShieldAll, nullptr, nullptr, 0}},
    {19, {UpdateBeam, nullptr, DrawBeam, 2, 10}},
};

}  // namespace

std::span<const AttackKindRow> EnemyFieldRows() { return kRows; }
