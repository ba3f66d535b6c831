#include "enemy/enemy_kit.h"

#include "app/platform.h"
#include "battle/drop_mgr.h"
#include "chara/player.h"
#include "world/area_mgr.h"

namespace {

constexpr int kFullFade = 10;

}  // namespace

void ApplySetupWithoutPerks(Enemy& e, const EnemySetup& setup) {
  e.hp = e.maxHp = setup.hp;
  e.cellDrain = setup.cellDrain;
  e.footOffset = setup.footOffset;
  e.popupHeight = setup.popupHeight;
  for (int& g : e.sideGuardHp) g = setup.guard;
  for (const BodyOffset& p : setup.bodyPoints) e.AddBodyPoint(p.dx, p.dy);
  for (int i = 0; i < 5; ++i) e.dropWeights[i] = setup.dropWeights[i];
  WorldToScreen(e.posX, e.posY, &e.screenX, &e.screenY);
}

bool OnDiagonalBand(int dir, float dx, float dy, float halfBand) {
  if (dx == 0.0f) return false;
  const float a = (dy - halfBand) / dx;
  const float b = (dy + halfBand) / dx;
  switch (dir) {
    case 0: return a >= 0.5f && b <= 0.5f;
    case 1: return a >= -0.5f && b <= -0.5f;
    case 2: return b >= 0.5f && a <= 0.5f;
    case 3: return b >= -0.5f && a <= -0.5f;
    default: return false;
  }
}

bool PlayerBodyInStrike(const Enemy& e, float reach, float halfBand) {
  const Player* p = e.player;
  if (p == nullptr) return false;
  for (std::size_t k = 0; k < p->bodyPointsX.size(); ++k) {
    const float px = static_cast<float>(static_cast<int>(p->posX + static_cast<float>(p->bodyPointsX[k])));
    const float py = static_cast<float>(static_cast<int>(p->posY + static_cast<float>(p->bodyPointsY[k])));
    const float dx = px - e.posX;
    const float dy = py - e.posY;
    if (dx * dx + dy * dy <= reach * reach && OnDiagonalBand(e.direction, dx, dy, halfBand)) return true;
  }
  return false;
}

void SpawnMarksAround(const Enemy& e) {
  for (const WorldOffset& o : kDiagonalReach) DropMgr::Instance().SpawnCollectMark(e.posX + o.dx, e.posY + o.dy);
}

WorldPoint PlayerPosition(const Enemy& e) {
  if (e.targetX == nullptr || e.targetY == nullptr) return {e.posX, e.posY};
  return {*e.targetX, *e.targetY};
}

void PlayIfIdle(int sound, int* fade) {
  if (Snd_IsPlaying(sound)) return;
  // A fade that ran before left the volume down; it would stay silent otherwise.
  Snd_SetVolume(255, sound);
  if (fade != nullptr) *fade = kFullFade;
  Snd_Play(sound, 1, 1);
}

void FadeOut(int sound, int& fade) {
  if (!Snd_IsPlaying(sound)) return;
  Snd_SetVolume(fade * 255 / kFullFade, sound);
  if (fade == 0) {
    Snd_Stop(sound);
    fade = kFullFade;
  } else {
    --fade;
  }
}
