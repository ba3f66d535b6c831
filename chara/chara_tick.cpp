#include "app/platform.h"
#include "chara/chara_common.h"
#include "chara/combat_resources.h"
#include "world/area_mgr.h"

namespace {

constexpr int kDyingFrames = 30;
constexpr int kRedTintFrames = 600;
// Absorbed hits that end a barrier, by barrierKind.
constexpr int kBarrierHitLimit[2] = {3, 5};

}  // namespace

void CharaCommon::CommonTick(bool ownScreenPos) {
  // A stun shortened below the time already spent ends at once instead of never.
  if (state == kStateStunned && stateTimer >= stunFrames && stateAfterStun != kStateStunned) {
    SetState(stateAfterStun);
  } else if (state == kStateDying && stateTimer == kDyingFrames) {
    removeMe = true;
  }
  TickStateTimer();
  if (!ownScreenPos) WorldToScreen(posX, posY, &screenX, &screenY);
  if (hp <= 0 && state != kStateDying) {
    if (Snd_IsPlaying(seDown)) Snd_Stop(seDown);
    Snd_Play(seDown, 1, 1);
    SetState(kStateDying);
  }
  if (barrierActive) {
    // Hits absorbed in one frame can pass the limit; the barrier still ends.
    const bool spent = (barrierKind == 0 || barrierKind == 1) &&
                       barrierHits >= kBarrierHitLimit[barrierKind];
    if (barrierTimer == barrierFrames || spent) barrierActive = false;
    ++barrierTimer;
  }
  if (weakExposed) {
    if (weakTimer == weakFrames) weakExposed = false;
    ++weakTimer;
  }
  if (redTint) {
    if (redTintTimer == kRedTintFrames) {
      redTint = false;
      redTintTimer = -1;
    }
    ++redTintTimer;
  }
  if (fadeIn) {
    ++fadeInTimer;
    if (fadeInTimer >= kFadeInFrames) fadeIn = false;
  }
}

void CharaCommon::CommonAnim() {
  if (state == kStateDying && direction >= 0 && direction <= 3) animFrame = stateTimer / 3 % 5;
  mirror = direction == 0 || direction == 2 ? 1 : 0;
}
