// Enemy attacks that stay where they were put and strike there: fire bursts, the pillar,
// summoned flames, bombs, storm bolts, warp blasts, called strikes, rain and the drain.
#include "app/platform.h"
#include "chara/attack_kinds.h"

namespace {

// A blast whose reach grows: from frame `from` to `to` the ellipse (ry, rx).
struct Growth {
  int from;
  int to;
  int ry;
  int rx;
};

template <std::size_t N>
void HitGrowing(AttackObject& o, int effectKind, const Growth (&steps)[N]) {
  const int t = o.lifeFrames;
  for (const Growth& g : steps) {
    if (t >= g.from && t <= g.to) EnemyHitEllipse(o, effectKind, g.ry, g.rx);
  }
}

// 0: a small fire burst at the aimed point.
bool UpdateFireBurst(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t == 3) o.PlaySound();
  if (t >= 3) EnemyHitEllipse(o, 2, 16, 32);
  return t == 12;
}

void DrawFireBurst(AttackObject& o) { o.DrawCell(CycleCell(o.lifeFrames, 3, 4), o.screenX, o.screenY - 17); }

// 1: a charge, then a pillar of fire that keeps burning whoever stands in it.
bool UpdatePillar(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t == 18) o.LoopSoundIfIdle();
  if (t >= 18) EnemyHitEllipse(o, 5, 120, 240);
  if (t >= 121 && t <= 130) o.SetSoundVolume(255 - (t - 121) * 255 / 10);
  if (t == 130) {
    if (o.SoundPlaying()) o.StopSound();
    // The sound is shared: the next pillar must not start faded out.
    o.SetSoundVolume(255);
    return true;
  }
  return false;
}

void DrawPillar(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t < 18) {
    o.DrawCell(CycleCell(t, 3, 6), o.screenX, o.screenY, 2.0);
    return;
  }
  for (int k = 0; k < 15; ++k) o.DrawCell(CycleCell(t, 3, 3) + 6, o.screenX, o.screenY - 60 * k, 2.0);
}

// 3: a flame that rises where it was summoned and burns for a long while.
bool UpdateSummonedFlame(AttackObject& o) {
  const int t = o.lifeFrames;
  o.PlaySoundIfIdle();
  if (t >= 20 && t <= 999) EnemyHitEllipse(o, 0, 30, 60);
  return t == 1027;
}

void DrawSummonedFlame(AttackObject& o) {
  const int t = o.lifeFrames;
  int cell = 0;
  if (t < 27) {
    cell = CycleCell(t, 3, 9);
  } else if (t < 1000) {
    cell = CycleCell(t, 3, 6) + 9;
  } else {
    cell = 8 - CycleCell(t - 1000, 3, 9);
  }
  o.DrawCell(cell, o.screenX, o.screenY);
}

// 5 and 6: a target mark, then the bomb goes off.
bool UpdateBomb(AttackObject& o, int effectKind) {
  const int t = o.lifeFrames;
  if (t == 0) o.PlaySound();
  if (t >= 50 && t <= 58) EnemyHitEllipse(o, effectKind, 22, 44);
  return t == 65;
}

bool UpdateRedBomb(AttackObject& o) { return UpdateBomb(o, 2); }
bool UpdateOrangeBomb(AttackObject& o) { return UpdateBomb(o, 6); }

void DrawBomb(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t < 50) {
    o.DrawCell(CycleCell(t, 5, 17), o.screenX, o.screenY);
  } else if (t <= 64) {
    o.drawLayer = 1;
    o.DrawCell(CycleCell(t - 50, 3, 5) + 12, o.screenX, o.screenY);
  }
}

// 7: a warning flicker, then a bolt.
bool UpdateBolt(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t == 50) o.PlaySound();
  if (t >= 50 && t <= 61) EnemyHitEllipse(o, 4, 16, 32);
  return t == 65;
}

void DrawBolt(AttackObject& o) {
  const int t = o.lifeFrames;
  int cell = -1;
  if (t <= 49) {
    cell = CycleCell(t, 10, 2);
  } else if (t <= 52) {
    o.drawLayer = 1;
    cell = 3;
  } else if (t <= 55) {
    cell = 5;
  } else if (t <= 61) {
    cell = CycleCell(t, 3, 3) + 3;
  }
  if (cell >= 0) o.DrawCell(cell, o.screenX, o.screenY - 16);
}

// 8: the ring a warping enemy lands with.
constexpr Growth kWarpBlast[] = {{0, 2, 10, 20}, {3, 5, 28, 56}, {6, 8, 54, 108}, {9, 11, 60, 120}, {12, 14, 64, 128}};

bool UpdateWarpBlast(AttackObject& o) {
  if (o.lifeFrames == 0) o.PlaySound();
  HitGrowing(o, 4, kWarpBlast);
  return o.lifeFrames == 15;
}

void DrawWarpBlast(AttackObject& o) {
  if (o.lifeFrames <= 14) o.DrawCell(CycleCell(o.lifeFrames, 3, 5), o.screenX, o.screenY, 2.0);
}

// 12: a called strike that lands at frame 30.
bool UpdateCalledStrike(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t == 0) o.PlaySound();
  if (t >= 30) {
    o.drawLayer = 1;
    EnemyHitEllipse(o, 11, 24, 48);
  }
  return t == 45;
}

void DrawCalledStrike(AttackObject& o) {
  const int t = o.lifeFrames;
  int cell = -1;
  if (t <= 17) {
    cell = CycleCell(t, 3, 6);
  } else if (t <= 29) {
    cell = 5;
  } else if (t <= 44) {
    cell = CycleCell(t, 3, 5) + 6;
  }
  if (cell >= 0) o.DrawCell(cell, o.screenX, o.screenY, 2.0);
}

// 13: a falling drop that splashes.
constexpr Growth kRainDrop[] = {{2, 7, 9, 18}, {8, 9, 18, 36}, {10, 15, 30, 60}};

bool UpdateRainDrop(AttackObject& o) {
  if (o.lifeFrames == 0) o.PlaySound();
  HitGrowing(o, 12, kRainDrop);
  return o.lifeFrames == 22;
}

void DrawRainDrop(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t == 8) o.drawLayer = 1;
  if (t <= 21) o.DrawCell(CycleCell(t, 2, 11), o.screenX, o.screenY - 33);
}

// 16: marks the player, jumps to where the player stands at frame 90 and strikes there.
bool UpdateDrainStrike(AttackObject& o) {
  const int t = o.lifeFrames;
  CharaCommon* player = o.targets.empty() ? nullptr : o.targets[0];
  if (t == 0) o.PlaySound();
  if (t == 90 && player != nullptr) {
    o.posX = static_cast<float>(static_cast<int>(player->posX));
    o.posY = static_cast<float>(static_cast<int>(player->posY));
  }
  if (t >= 156) EnemyHitEllipse(o, 15, 32, 64);
  return t == 173;
}

void DrawDrainStrike(AttackObject& o) {
  const int t = o.lifeFrames;
  if (t <= 89) {
    const CharaCommon* player = o.targets.empty() ? nullptr : o.targets[0];
    if (player == nullptr) return;
    o.DrawCell(CycleCell(t, 30, 3), player->screenX, player->screenY - 32);
    o.DrawCell(CycleCell(t, 3, 4) + 12, player->screenX, player->screenY - 32);
  } else if (t <= 149) {
    o.DrawCell(CycleCell(t, 3, 2) + 2, o.screenX, o.screenY - 32);
  } else {
    o.DrawCell(CycleCell(t - 150, 3, 8) + 4, o.screenX, o.screenY - 32);
  }
}

constexpr AttackKindRow kRows[] = {
    {0, {UpdateFireBurst, nullptr, DrawFireBurst, 1}},
    {1, {UpdatePillar, nullptr, DrawPillar, 2, 30}},
    {3, {UpdateSummonedFlame, nullptr, DrawSummonedFlame, 0, 50}},
    {5, {UpdateRedBomb, nullptr, DrawBomb, 0}},
    {6, {UpdateOrangeBomb, nullptr, DrawBomb, 0}},
    {7, {UpdateBolt, nullptr, DrawBolt, 0}},
    {8, {UpdateWarpBlast, nullptr, DrawWarpBlast, 0}},
    {12, {UpdateCalledStrike, nullptr, DrawCalledStrike, 0}},
    {13, {UpdateRainDrop, nullptr, DrawRainDrop, 0}},
    {16, {UpdateDrainStrike, nullptr, DrawDrainStrike, 1}},
};

}  // namespace

std::span<const AttackKindRow> EnemyBlastRows() { return kRows; }
