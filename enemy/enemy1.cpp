/*
 * A ranged enemy built on Enemy. Update measures the player and runs one state (idle, walk, shoot,
 * barrage, flee or collecting). It then keeps the fire loop in step with Barrage, counts walking
 * frames and the barrage clock, may start collecting, and sets its sides. A shot needs the
 * variant's number of walking frames and resets that count. The barrage clock can take over any
 * state except Dying.
 */
#include "enemy/enemy1.h"

#include <iterator>

#include "app/platform.h"
#include "chara/attack_manager.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 32}, {24, 21}, {-24, 21}, {0, 9}};
constexpr EnemySetup kSetup = {80, 30, 25, 40, 30, kBody, {0, 10, 0, 0, 90}};
constexpr int kGaugeLift = 35;
constexpr CollectionRule kCollection = {250000.0f, 500, 100, 10, 250000.0f};

constexpr int kSpeed = 30;
constexpr float kFleeSq = 100.0f * 100.0f;
constexpr float kShootSq = 200.0f * 200.0f;

// By variant: frames of walking a shot needs, and frames between barrages.
struct Temper {
  int shotWalk;
  int barrageEvery;
};
// Rows are indexed by variant. Update falls back to row 0 for a variant outside 0..5.
constexpr Temper kTempers[] = {{20, 1000}, {50, 1500}, {20, 100000000}, {40, 500}, {100, 250}, {30, 1500}};

constexpr AnimRow kIdleAnim = {10, 4, 0, 4};
constexpr AnimRow kWalkAnim = {5, 3, 8, 12};
constexpr AnimRow kShootAnim = {3, 4, 16, 20};

}  // namespace

void Enemy1::Setup() {
  ApplySetup(kSetup);
  // fireLoop is a separate copy of the fire sound, and it plays only while Barrage lasts.
  fireLoop = Snd_Duplicate(seEnemy1Fire, 3);
}

void Enemy1::Release() { Gfx_FreeImage(fireLoop); }

void Enemy1::Fire(float x, float y, int power) {
  AttackManager& attacks = AttackManager::Instance();
  SpawnAttack(0, x, y, power, 0, attacks.enemy1AttackCells, &attacks.seMiniFire);
}

void Enemy1::Update() {
  MeasurePlayer();
  const bool known = variant >= 0 && variant < static_cast<int>(std::size(kTempers));
  const Temper& temper = kTempers[known ? variant : 0];
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      // The walk carries on the idle's count, starting at 50.
      if (t == 50) state = EnemyState::Walk;
      // From idle, a shot needs the player within 100 pixels; from walking, within 200.
      if (toPlayerDistSq <= kFleeSq && walkFrames >= temper.shotWalk) {
        SetState(Enemy1State::Shoot);
        walkFrames = 0;
      }
      break;
    case EnemyState::Walk:
      FaceIfOnDiagonal();
      ReverseIfBlocked(kSpeed);
      if (t % 40 == 0) FacePlayer();
      MoveDiagonal(direction, kSpeed, false);
      // Within 100 pixels the player is also within 200. So once enough walking frames have
      // gathered, the Shoot set below replaces this Flee.
      if (toPlayerDistSq <= kFleeSq) {
        direction = Sys_Random(3);
        SetState(Enemy1State::Flee);
      }
      if (toPlayerDistSq <= kShootSq && walkFrames >= temper.shotWalk) {
        SetState(Enemy1State::Shoot);
        walkFrames = 0;
      }
      break;
    case Enemy1State::Shoot:
      if (t == 10 && targetX != nullptr && targetY != nullptr) {
        // The aim is taken at frame 10 and truncated to whole pixels. The shot at frame 15
        // therefore goes where the target was, not where it has moved since.
        aimX = static_cast<float>(static_cast<int>(*targetX));
        aimY = static_cast<float>(static_cast<int>(*targetY));
      }
      if (t == 15) Fire(aimX, aimY, 20);
      if (t == 20) Stun(60);
      break;
    case Enemy1State::Barrage:
      // Unlike Shoot, the barrage fires at the live target. It fires at frames 100, 130, ... 390,
      // ten shots of power 10, before the stun at 400.
      if (t >= 100 && t % 30 == 0 && targetX != nullptr && targetY != nullptr) Fire(*targetX, *targetY, 10);
      if (t == 400) Stun(80);
      break;
    case Enemy1State::Flee:
      ReverseIfBlocked(kSpeed);
      MoveDiagonal(direction, kSpeed, false);
      if (t == 30) SetState(EnemyState::Walk);
      break;
    case EnemyState::Collecting: {
      const CollectionEvents events = CollectTick(kCollection);
      if (events.noticed) {
        FacePlayer();
        SetState(EnemyState::Idle);
      }
      if (events.disturbed) SetState(EnemyState::Idle);
      break;
    }
    default:
      break;
  }

  if (state == Enemy1State::Barrage) {
    if (!Snd_IsPlaying(fireLoop)) Snd_Play(fireLoop, 3, 1);
  } else if (Snd_IsPlaying(fireLoop)) {
    Snd_Stop(fireLoop);
  }
  if (state == EnemyState::Walk) ++walkFrames;
  // The clock strikes on the frame after it has reached its count, as the dasher's
  // summon clock does: a barrage every M + 1 frames.
  if (barrageTimer < temper.barrageEvery) {
    ++barrageTimer;
  } else {
    barrageTimer = 0;
    // This sets Barrage whatever the current state is, Stunned and Collecting included, except
    // while dying.
    if (state != EnemyState::Dying) SetState(Enemy1State::Barrage);
  }

  StartCollectingIfAlone(kCollection, state == EnemyState::Idle || state == EnemyState::Walk ||
                                          state == Enemy1State::Shoot);
  RequestSidesForState();
  UpdateSides();
  CommonTick(false);
}

void Enemy1::RequestSidesForState() {
  using namespace SideState;
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Walk:
    case Enemy1State::Flee: RequestSides(Guard, None, Guard, Guard); break;
    case Enemy1State::Shoot:
    case EnemyState::Stunned: RequestSides(Counter, None, None, None); break;
    case Enemy1State::Barrage: RequestSides(Guard, Guard, Guard, Guard); break;
    default: break;
  }
}

void Enemy1::Animate() {
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Stunned:
    case EnemyState::Collecting: PlayAnim(kIdleAnim); break;
    case EnemyState::Walk:
    case Enemy1State::Flee: PlayAnim(kWalkAnim); break;
    case Enemy1State::Shoot:
    case Enemy1State::Barrage: PlayAnim(kShootAnim); break;
    default: break;
  }
  CommonAnim();
}

void Enemy1::Draw() {
  DrawBody(enemy1Cells);
  if (state == Enemy1State::Barrage) {
    // The barrage aura cycles its six cells, each held three frames, timed by lifeFrames rather
    // than the state timer.
    Gfx_DrawRotated(screenX, screenY - footOffset, 1.0, 0.0, effect2Cells[lifeFrames / 3 % 6], 1, 0);
  }
  DrawGaugeAndSparks(kGaugeLift);
}
