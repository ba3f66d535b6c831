/*
 * Applies hits, heals and timed effects to a character. TakeHit runs in a fixed order. A counter
 * sends half the damage back to the attacker. Otherwise the barrier, the perk multipliers,
 * invincibility, the side guard, and the weak point or broken sides each reshape the damage before
 * it lowers hp, never below 0, and queues a popup, a sound and a spark. The last-stand check comes
 * after every path.
 */
#include "chara/chara_common.h"

#include "app/platform.h"
#include "chara/combat_resources.h"

namespace {

// Relative side hit, indexed by (attacker's direction - target's direction) + 3; -1 = none.
// Opposite facings meet front to front; the same facing means a hit in the back.
constexpr int kSideByTurn[7] = {
    RelativeSide::Right, RelativeSide::Front, RelativeSide::Left, RelativeSide::Back,
    RelativeSide::Right, RelativeSide::Front, RelativeSide::Left,
};

// Example: attacker facing 2 and target facing 2 give turn 0, index 3, Back; attacker 0 and target
// 3 give turn -3, index 0, Right.
int SideHit(int attackerDir, int targetDir) {
  const int turn = attackerDir - targetDir;
  return turn >= -3 && turn <= 3 ? kSideByTurn[turn + 3] : -1;
}

// More sparks and numbers than a character shows at once: made room for up front so the
// hits of a running battle do not allocate.
constexpr std::size_t kShownRoom = 16;

}  // namespace

CharaCommon::CharaCommon() {
  hitEffects.reserve(kShownRoom);
  popups.reserve(kShownRoom);
}

void CharaCommon::AddBodyPoint(int dx, int dy) {
  bodyPointsX.push_back(dx);
  bodyPointsY.push_back(dy - footOffset);
}

// Never drops below the base: with base 1.0, current 1.2 and f 0.5 the product is 0.6, stored as
// 1.0.
void CharaCommon::ScaleAttack(float f) {
  const float scaled = attackMul * f;
  attackMul = scaled > attackMulBase ? scaled : attackMulBase;
}

void CharaCommon::ScaleSpeed(float f) {
  const float scaled = speedMul * f;
  speedMul = scaled > speedMulBase ? scaled : speedMulBase;
}

void CharaCommon::TakeHit(int damage, int attackerDir, int hitKind, int effectKind,
                          CharaCommon* attacker) {
  // Taken from the original damage, so broken sides add their quarter even after a guard or
  // barrier has zeroed it.
  const int quarter = damage / 4;
  const bool dodges = invincible && hitKind != HitKind::Unblockable;

  if (counterActive && attacker != nullptr) {
    // A null attacker keeps the returned hit from being countered again; the target itself takes
    // nothing here.
    attacker->TakeHit(damage / 2, direction, HitKind::Unguarded, effectKind, nullptr);
  } else if (damage >= 0) {
    if (!invincible) {
      wasHit = true;
      wasHitTimer = 0;
    }
    if (barrierActive && hitKind != HitKind::Unblockable && !invincible) {
      damage = 0;
      ++barrierHits;
    }
    // Both perks multiply when both are set: 10 becomes 15, then 30.
    if (cellUpPerk) damage = static_cast<int>(static_cast<float>(damage) * 1.5f);
    if (cellUp2Perk) damage = static_cast<int>(static_cast<float>(damage) * 2.0f);

    if (dodges) {
      popups.push_back({damage, 0, true, true, false});
    } else {
      if (hitKind == HitKind::Normal && !weakExposed) {
        const int side = SideHit(attackerDir, direction);
        if (side >= 0 && sideGuard[side] == SideState::Guard) {
          sideGuardHp[side] -= protectBreakPerk ? damage * 2 : damage;
          damage = 0;
          if (sideGuardHp[side] <= 0) Snd_Play(seBreak, 1, 1);
        }
      }
      if (weakExposed) {
        damage = static_cast<int>(static_cast<float>(damage) * 2.5f);
      } else {
        // Every broken side lets a quarter through, even past a guard.
        for (int mark : sideMark) {
          if (mark == SideState::Break) damage += quarter;
        }
      }
      if (noDamage) damage = 0;
      hp -= damage;
      if (hp < 0) hp = 0;
      flashTimer = 0;
      flashActive = true;
      popups.push_back({damage, 0, true, false, false});
      PlayHitSound(effectKind);
    }
    if (effectKind != 0) {
      hitEffects.push_back({static_cast<int>(posX), static_cast<int>(posY) + footOffset, 0,
                            effectKind});
    }
  }

  // Also reached after a counter; it saves the character once at 1 hp with a 300-frame barrier of
  // kind 0.
  if (lastStandArmed && hp == 0) {
    hp = 1;
    lastStandArmed = false;
    barrierTimer = 0;
    barrierActive = true;
    barrierFrames = 300;
    barrierHits = 0;
    barrierKind = 0;
  }
}

void CharaCommon::Heal(int n) {
  hp += n;
  if (hp > maxHp) hp = maxHp;
  // The popup shows n even when the maxHp cap cut the actual gain.
  popups.push_back({-n, 0, true, invincible, false});
}

void CharaCommon::Stun(int frames) {
  stunFrames = frames;
  stateAfterStun = 0;
  SetState(kStateStunned);
}

void CharaCommon::StartBarrier(int frames, int kind) {
  barrierFrames = frames;
  barrierTimer = 0;
  barrierHits = 0;
  barrierKind = kind;
  barrierActive = true;
}

void CharaCommon::ExposeWeakness() {
  weakTimer = 0;
  weakFrames = 500;
  weakExposed = true;
}
