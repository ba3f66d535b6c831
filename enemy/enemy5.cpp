/*
 * Runs the harmless wanderer. Idle lasts kIdleFrames and then picks Wander or Drift. Wander steers
 * away from the player and turns aside when blocked; Drift picks random directions and reverses.
 * Each lasts kRoamFrames. After the switch, a roaming enemy that is far from the player, old
 * enough and not hit kneels, then collects: it drains and heals every kCollectPeriod frames until
 * noticed or hit. It never guards any side.
 */
#include "enemy/enemy5.h"

#include "app/platform.h"
#include "battle/drop_mgr.h"
#include "enemy/enemy_kit.h"
#include "enemy/enemy_sheets.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 38}, {17, 30}, {-23, 28}, {-8, 13}, {8, 20}};
constexpr EnemySetup kSetup = {300, 100, 20, 50, 30, kBody, {15, 0, 0, 0, 85}};
constexpr int kGaugeLift = 60;

constexpr int kSpeed = 10;
constexpr int kIdleFrames = 300;
constexpr int kRoamFrames = 500;
constexpr int kTurnEvery = 100;
constexpr int kKneelFrames = 9;
constexpr float kKneelDistSq = 500.0f * 500.0f;  // strictly beyond
constexpr int kKneelAge = 500;
constexpr float kNoticeSq = 300.0f * 300.0f;
constexpr int kCollectPeriod = 30;
constexpr int kCollectHeal = 20;

constexpr AnimRow kIdleAnim = {20, 2, 0, 2};
constexpr AnimRow kRoamAnim = {10, 6, 6, 12};
constexpr AnimRow kKneelAnim = {5, 3, 18, 24};
constexpr AnimRow kCollectAnim = {10, 3, 21, 27};

}  // namespace

void Enemy5::Setup() { ApplySetup(kSetup); }

void Enemy5::CollectFrame() {
  // Wraps the timer so marks spawn at 0 and the drain and heal come at 29 of every cycle.
  stateTimer %= kCollectPeriod;
  const int t = stateTimer;
  if (t == 0) SpawnMarksAround(*this);
  if (t == kCollectPeriod - 1) {
    DropMgr::Instance().DrainMagcells(cellDrain);
    Heal(kCollectHeal);
    // The player is looked for only on the drain frame, while a hit ends collecting on any frame.
    if (toPlayerDistSq < kNoticeSq) {
      FacePlayer();
      Stun(50);
    }
  }
  if (wasHit) Stun(50);
}

void Enemy5::Update() {
  MeasurePlayer();
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      if (t == kIdleFrames) SetState(Sys_Random(1) == 0 ? Enemy5State::Wander : Enemy5State::Drift);
      break;
    case Enemy5State::Wander:
      if (t % kTurnEvery == 0) FaceAwayFromPlayer();
      TurnAsideIfBlocked(kSpeed);
      MoveDiagonal(direction, kSpeed, false);
      // int{} gives both arms of the conditional one type, since the enumerators come from
      // different unnamed enums. Only a draw of 0 switches straight to Drift.
      if (t == kRoamFrames) SetState(Sys_Random(4) == 0 ? int{Enemy5State::Drift} : int{EnemyState::Idle});
      break;
    case Enemy5State::Drift:
      if (t % kTurnEvery == 0) direction = Sys_Random(3);
      ReverseIfBlocked(kSpeed);
      MoveDiagonal(direction, kSpeed, false);
      if (t == kRoamFrames) SetState(Sys_Random(4) == 0 ? int{Enemy5State::Wander} : int{EnemyState::Idle});
      break;
    case Enemy5State::Kneel:
      if (t == kKneelFrames) SetState(EnemyState::Collecting);
      break;
    case EnemyState::Collecting: CollectFrame(); break;
    default: break;
  }
  // Checked after the switch, so it overrides any roaming transition made this frame. Kneel is not
  // roaming, so the check fires once. The distance must be strictly beyond 500, and any hit blocks
  // kneeling.
  const bool roaming = state == EnemyState::Idle || state == Enemy5State::Wander || state == Enemy5State::Drift;
  if (roaming && toPlayerDistSq > kKneelDistSq && lifeFrames >= kKneelAge && !wasHit) {
    SetState(Enemy5State::Kneel);
  }
  RequestSides(SideState::None, SideState::None, SideState::None, SideState::None);
  UpdateSides();
  CommonTick(false);
}

void Enemy5::Animate() {
  if (removeMe) return;
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Stunned: PlayAnim(kIdleAnim); break;
    case Enemy5State::Wander:
    case Enemy5State::Drift: PlayAnim(kRoamAnim); break;
    case Enemy5State::Kneel: PlayAnim(kKneelAnim); break;
    case EnemyState::Collecting: PlayAnim(kCollectAnim); break;
    default: break;
  }
  CommonAnim();
}

void Enemy5::Draw() {
  DrawBody(enemy5Cells);
  DrawGaugeAndSparks(kGaugeLift);
}
