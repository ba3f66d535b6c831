/*
 * Runs the boss as alternating humming A phases (open sides, contact damage, wave patterns) and
 * guarded B phases (strikes called on the player's position). Dropping hp to kPhase2Hp or
 * kPhase3Hp moves it to the next tier's A or B phase and starts one barrier per threshold. Tier 3
 * loops PhaseA3 and PhaseB3 with no further change. FireWave shoots from just below the body, and
 * CallStrike lands on the player.
 */
#include "enemy/enemy7.h"

#include <initializer_list>

#include "app/platform.h"
#include "chara/player.h"
#include "enemy/enemy_kit.h"
#include "enemy/enemy_sheets.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 54}, {30, 40}, {-30, 40}, {0, 25}, {15, 47}, {-15, 47}, {15, 32}, {-15, 32}};
constexpr EnemySetup kSetup = {1500, 0, 50, 70, 200, kBody, {0, 0, 0, 0, 100}};
constexpr int kGaugeLift = 100;

constexpr int kPhase2Hp = 750;
constexpr int kPhase3Hp = 300;
constexpr float kContactSq = 50.0f * 50.0f;
constexpr int kContactRest = 30;

// The order of the ring: up-left, down-left, down-right, up-right, left, down, right, up.
constexpr int kRing[8] = {0, 1, 2, 3, 6, 7, 5, 4};
// The fan of three directions toward each quadrant of the player.
constexpr int kFans[4][3] = {{0, 4, 6}, {1, 6, 7}, {2, 7, 5}, {3, 5, 4}};

constexpr AnimRow kHumAnim = {4, 12, 0, 0};
constexpr AnimRow kPulseAnim = {4, 12, 18, 18};

// Whether t is on a ten-frame step of one of the bursts that start at `starts`, 70 long.
bool InBurst(int t, std::initializer_list<int> starts) {
  for (int s : starts) {
    // Each burst has eight steps; one starting at 100 fires at 100, 110, ..., 170.
    if (t >= s && t <= s + 70 && (t - s) % 10 == 0) return true;
  }
  return false;
}

}  // namespace

void Enemy7::Setup() { ApplySetup(kSetup); }

void Enemy7::FireWave(int dir) {
  Snd_Play(seEnemy7Wave, 1, 1);
  SpawnAttack(11, posX, posY + 10.0f, 50, dir, nullptr, nullptr);
}

void Enemy7::CallStrike() {
  const WorldPoint p = PlayerPosition(*this);
  SpawnAttack(12, p.x, p.y, 80, 0, nullptr, nullptr);
}

void Enemy7::StrikeEvery(int period) {
  // t 0 is skipped, so the first strike comes one period into the phase: with 80, at 80, 160 and
  // so on.
  if (stateTimer != 0 && stateTimer % period == 0) CallStrike();
}

void Enemy7::PhaseB2Frame(int t) {
  // Four bursts of four waves (100 to 130, 200 to 230, 300 to 330, 400 to 430). The direction is
  // redrawn at each burst's start, so each burst fires one direction four times.
  if (t >= 100 && t <= 430 && t % 100 <= 30 && t % 10 == 0) {
    if (t % 100 == 0) waveDir = Sys_Random(7);
    FireWave(waveDir);
  }
  StrikeEvery(80);
  if (t == 500) SetState(Enemy7State::PhaseA2);
  // Tested after the timer, so a tier change on frame 500 wins over PhaseA2.
  if (hp <= kPhase3Hp) SetState(Enemy7State::PhaseB3);
}

void Enemy7::PhaseB3Frame(int t) {
  // The mode is drawn once per phase. Mode 0 fires all eight directions at t 0, 100, ..., 500.
  // Mode 1 fixes the player's quadrant by the signs of toPlayerX and toPlayerY at each hundred,
  // then fires one of that fan's three directions on each burst step.
  if (t == 0) volleyMode = Sys_Random(1);
  if (volleyMode == 0) {
    if (t % 100 == 0) {
      for (int dir = 0; dir < 8; ++dir) FireWave(dir);
    }
  } else {
    if (t == 100 || t == 200 || t == 300 || t == 400) {
      if (toPlayerX <= 0.0f) {
        quadrant = toPlayerY <= 0.0f ? 0 : 1;
      } else {
        quadrant = toPlayerY > 0.0f ? 2 : 3;
      }
    }
    if (InBurst(t, {100, 200, 300, 400})) FireWave(kFans[quadrant][Sys_Random(2)]);
  }
  StrikeEvery(50);
  if (t == 550) SetState(Enemy7State::PhaseA3);
}

bool Enemy7::Humming() const {
  return state == Enemy7State::PhaseA1 || state == Enemy7State::PhaseA2 || state == Enemy7State::PhaseA3;
}

void Enemy7::Contact() {
  // The count runs from the hit up to kContactRest, is reset to -1 and incremented back to 0. With
  // the count at 0 on the hit, the next contact can land 31 frames later.
  if (!contactHit && Humming() && toPlayerDistSq <= kContactSq && player != nullptr) {
    player->TakeHit(5, direction, HitKind::Unguarded, 0, nullptr);
    contactHit = true;
  }
  if (contactHit) {
    if (contactCooldown == kContactRest) {
      contactHit = false;
      contactCooldown = -1;
    }
    ++contactCooldown;
  }
}

void Enemy7::Update() {
  MeasurePlayer();
  const int t = stateTimer;
  switch (state) {
    case Enemy7State::PhaseA1:
      // Eight waves from t 100 to 450, one per ring slot.
      if (t >= 100 && t <= 450 && t % 50 == 0) FireWave(kRing[(t - 100) / 50]);
      if (t == 550) SetState(Enemy7State::PhaseB1);
      if (hp <= kPhase2Hp) SetState(Enemy7State::PhaseA2);
      break;
    case Enemy7State::PhaseB1:
      StrikeEvery(100);
      if (t == 550) SetState(Enemy7State::PhaseA1);
      if (hp <= kPhase2Hp) SetState(Enemy7State::PhaseB2);
      break;
    case Enemy7State::PhaseA2:
      // The ring twice over, a wave every 30 frames.
      if (t >= 100 && t <= 550 && (t - 100) % 30 == 0) FireWave(kRing[((t - 100) / 30) % 8]);
      StrikeEvery(150);
      if (t == 650) SetState(Enemy7State::PhaseB2);
      if (hp <= kPhase3Hp) SetState(Enemy7State::PhaseA3);
      break;
    case Enemy7State::PhaseB2: PhaseB2Frame(t); break;
    case Enemy7State::PhaseA3:
      // Three bursts of eight waves, each wave in a freshly drawn direction.
      if (InBurst(t, {100, 250, 400})) FireWave(Sys_Random(7));
      StrikeEvery(100);
      if (t == 550) SetState(Enemy7State::PhaseB3);
      break;
    case Enemy7State::PhaseB3: PhaseB3Frame(t); break;
    default: break;
  }
  // Each flag lets its threshold start a barrier once. One hit that drops hp from above 750 to 300
  // or below starts both on the same frame.
  if (hp <= kPhase2Hp && barrierReady1) {
    StartBarrier(500, 0);
    barrierReady1 = false;
  }
  if (hp <= kPhase3Hp && barrierReady2) {
    StartBarrier(500, 0);
    barrierReady2 = false;
  }
  if (Humming() && !Snd_IsPlaying(seEnemy7Hum)) Snd_Play(seEnemy7Hum, 1, 1);
  Contact();
  if (Humming()) {
    RequestSides(SideState::None, SideState::None, SideState::None, SideState::None);
  } else {
    RequestSides(SideState::Guard, SideState::Guard, SideState::Guard, SideState::Guard);
  }
  UpdateSides();
  CommonTick(false);
}

void Enemy7::Animate() {
  if (removeMe) return;
  if (Humming()) {
    PlayAnim(kHumAnim);
  } else if (state != EnemyState::Dying) {
    PlayAnim(kPulseAnim);
  }
  CommonAnim();
}

void Enemy7::Draw() {
  DrawBody(enemy7Cells);
  DrawGaugeAndSparks(kGaugeLift);
}
