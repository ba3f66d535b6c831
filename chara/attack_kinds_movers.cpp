// Enemy attacks that travel: the soldier's shot, the wandering hazard, the fire wave and
// the roller that steers toward the player and bounces off walls.
#include <algorithm>

#include "app/platform.h"
#include "chara/attack_kinds.h"

namespace {

CharaCommon* PlayerOf(const AttackObject& o) { return o.targets.empty() ? nullptr : o.targets[0]; }

bool FacesUp(int facing) { return facing == 0 || facing == 3; }
int MirroredLeft(int facing) { return facing == 0 || facing == 2 ? 1 : 0; }

// 4: flies straight through walls and is spent on the first touch, hurting or not.
bool UpdateShot(AttackObject& o) {
  if (o.lifeFrames == 0) o.PlaySound();
  o.MoveDiagonal(o.facing, 80, true);
  for (std::size_t i = 0; i < o.targets.size(); ++i) {
    if (o.targets[i]->HitCircle(o.posX, o.posY, 15.0f)) {
      o.HitTarget(static_cast<int>(i), o.damage, o.facing, HitKind::Unguarded, 1, nullptr);
      return true;
    }
  }
  return o.lifeFrames == 200;
}

void DrawShot(AttackObject& o) {
  const int cell = CycleCell(o.lifeFrames, 3, 2) + (FacesUp(o.facing) ? 2 : 0);
  o.DrawCell(cell, o.screenX, o.screenY, 1.0, MirroredLeft(o.facing));
}

// 9: wanders in eight directions, drawing a new one whenever the way ahead is walled.
bool UpdateWanderer(AttackObject& o) {
  const int t = o.lifeFrames;
  o.PlaySoundIfIdle();
  o.MoveEightWay(o.facing, 30, false);
  for (int draws = 0; draws < kMaxDirectionDraws && o.ProbeStep(o.facing, 30.0f); ++draws) {
    o.facing = Sys_Random(7);
  }
  if (t >= 20 && t <= 499) EnemyHitEllipse(o, 7, 16, 32);
  return t == 519;
}

void DrawWanderer(AttackObject& o) {
  const int t = o.lifeFrames;
  const bool fading = t >= 500 && t <= 519;
  if (fading) Gfx_SetBlend(1, 255 - (t - 500) * 255 / 20);
  o.DrawCell(CycleCell(t, 3, 3), o.screenX, o.screenY);
  if (fading) Gfx_SetBlend(0, 0);
}

// 11: a wave that rolls across the floor, walls or not.
bool UpdateWave(AttackObject& o) {
  o.MoveEightWay(o.facing, 50, true);
  EnemyHitEllipse(o, 10, 16, 32);
  return o.lifeFrames == 200;
}

void DrawWave(AttackObject& o) { o.DrawCell(CycleCell(o.lifeFrames, 3, 3), o.screenX, o.screenY - 48); }

// 18: forms, then rolls ever faster along a diagonal, turning toward the player now and
// then and bouncing off walls, which arms it again.
int QuadrantFacing(float dx, float dy) {
  if (dx <= 0) return dy <= 0 ? 0 : 1;
  return dy > 0 ? 2 : 3;
}

void SteerRoller(AttackObject& o, int t) {
  const CharaCommon* player = PlayerOf(o);
  if (player == nullptr || !o.canHit[0]) return;
  const float dx = static_cast<float>(static_cast<int>(player->posX)) - o.posX;
  const float dy = static_cast<float>(static_cast<int>(player->posY)) - o.posY;
  if (t % 200 < 100) {
    const float ratio = dx == 0 ? 1.0f : dy / dx;
    const bool onDiagonal = (ratio >= 0.45f && ratio <= 0.55f) || (ratio >= -0.55f && ratio <= -0.45f);
    if (onDiagonal) o.facing = QuadrantFacing(dx, dy);
  }
  if (t % 50 == 0 && t != 0) o.facing = QuadrantFacing(dx, dy);
}

bool UpdateRoller(AttackObject& o) {
  const int t = o.lifeFrames;
  o.PlaySoundIfIdle();
  if (t >= 27 && t <= 999) {
    const int speed = (t - 27) * 30 / 50 < 30 ? (t - 27) * 30 / 50 : 30;
    o.MoveDiagonal(o.facing, speed, false);
    EnemyHit(o, 13, [&](const CharaCommon& c) { return c.HitCircle(o.posX, o.posY, 18.0f); });
    SteerRoller(o, t);
    if (o.ProbeStep(o.facing, static_cast<float>(speed))) {
      std::fill(o.canHit.begin(), o.canHit.end(), 1);
      constexpr int kReverse[4] = {2, 3, 0, 1};
      if (o.facing >= 0 && o.facing < 4) o.facing = kReverse[o.facing];
    }
  }
  return t == 1015;
}

void DrawRoller(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t < 27) {
    o.DrawCell(CycleCell(t, 3, 9), o.screenX, o.screenY);
  } else if (t <= 999) {
    // Rolling up-left / up-right uses cells 10..15, down-left / down-right 16..21.
    const int base = FacesUp(o.facing) ? 10 : 16;
    o.DrawCell(CycleCell(t, 5, 6) + base, o.screenX, o.screenY, 1.0, MirroredLeft(o.facing));
  } else {
    o.DrawCell(4 - CycleCell(t, 3, 5), o.screenX, o.screenY);
  }
}

constexpr AttackKindRow kRows[] = {
    {4, {UpdateShot, nullptr, DrawShot, 1}},
    {9, {UpdateWanderer, nullptr, DrawWanderer, 0, 30}},
    {11, {UpdateWave, nullptr, DrawWave, 1, 30}},
    {18, {UpdateRoller, nullptr, DrawRoller, 1, 100}},
};

}  // namespace

std::span<const AttackKindRow> EnemyMoverRows() { return kRows; }
