/*
 * Implements small helpers several enemy kinds share: a strike test against each of the player's
 * body points, marks on all four diagonals, the followed point with a fallback to the enemy, and a
 * start-and-fade pair for looping sounds.
 */
#include "enemy/enemy_kit.h"

#include "app/platform.h"
#include "battle/drop_mgr.h"
#include "chara/player.h"

namespace {

constexpr int kFullFade = 10;

}  // namespace

bool PlayerBodyInStrike(const Enemy& e, float reach, float halfBand) {
  const Player* p = e.player;
  if (p == nullptr) return false;
  for (std::size_t k = 0; k < p->bodyPointsX.size(); ++k) {
    const float px = static_cast<float>(static_cast<int>(p->posX + static_cast<float>(p->bodyPointsX[k])));
    const float py = static_cast<float>(static_cast<int>(p->posY + static_cast<float>(p->bodyPointsY[k])));
    const float dx = px - e.posX;
    const float dy = py - e.posY;
    if (dx * dx + dy * dy <= reach * reach && DiagonalRuleHolds(e.direction, dx, dy, halfBand)) return true;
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
  // A null fade is allowed for sounds that never fade.
  if (fade != nullptr) *fade = kFullFade;
  Snd_Play(sound, 1, 1);
}

void FadeOut(int sound, int& fade) {
  if (!Snd_IsPlaying(sound)) return;
  // Fade 10 gives volume 255, 5 gives 127 and 0 gives 0, after which the sound stops and fade
  // returns to 10 for the next start.
  Snd_SetVolume(fade * 255 / kFullFade, sound);
  if (fade == 0) {
    Snd_Stop(sound);
    fade = kFullFade;
  } else {
    --fade;
  }
}
