/*
 * Runs the dasher one frame at a time. Update reads the player's offset and advances the current
 * state by stateTimer, then runs the summon clock, picks side states and ends with the shared
 * tick. It roams in turns (Walk, Pause, Wander2), then alternates Watch and Stalk until the player
 * lines up on one of its diagonals, which starts a Dash. Once lifeFrames passes kSummonAge,
 * TickSummonClock forces a Summon every kSummonEvery frames and holds the request while a Dash or
 * Summon runs. Animate picks cells from the same state and stateTimer.
 */
#include "enemy/enemy3.h"

#include "app/platform.h"
#include "chara/player.h"
#include "world/area_mgr.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 13}, {13, 15}, {19, 0}, {6, -12}, {-6, -15}, {-23, 4}};
constexpr EnemySetup kSetup = {100, 50, 20, 40, 10, kBody, {0, 0, 0, 50, 50}};
constexpr int kGaugeLift = 30;

constexpr int kSpeed = 40;
constexpr int kDashSpeed = 80;
constexpr int kDashWindUp = 15;
constexpr int kDashEnd = 60;
constexpr float kDashReach = 50.0f;

constexpr int kSummonAge = 1000;
constexpr int kSummonEvery = 1500;
constexpr int kSummonStrikes = 4;
// Summoned strikes land more than this far from each other when the floor allows it.
constexpr float kStrikeSpacingSq = 500.0f * 500.0f;
// Caps the redraws for one strike. When no draw lands far enough from the earlier strikes, the
// last point drawn is kept anyway.
constexpr int kMaxSpotDraws = 3000;

constexpr AnimRow kIdleAnim = {5, 8, 0, 8};
constexpr AnimRow kWalkAnim = {5, 3, 18, 21};
constexpr AnimRow kWindUpAnim = {5, 3, 24, 30};
constexpr AnimRow kDashAnim = {5, 3, 27, 33};

}  // namespace

void Enemy3::Setup() {
  ApplySetup(kSetup);
  dashSound = Snd_Duplicate(seEnemy3Dash, 3);
}

void Enemy3::Release() { Gfx_FreeImage(dashSound); }

void Enemy3::Roam() {
  ReverseIfBlocked(kSpeed);
  MoveDiagonal(direction, kSpeed, false);
}

// A dash holds still for kDashWindUp frames, then moves at kDashSpeed until frame kDashEnd or
// until ProbeStep reports the next step. The end test comes first, so a dash blocked at t 5 ends
// before its sound starts. Either end stops the sound, stuns for 50 frames and re-arms dashReady,
// so each dash hits the player at most once.
void Enemy3::DashFrame() {
  const int t = stateTimer;
  if (t == 0) Snd_Play(seEnemy3Cue, 1, 1);
  if (t >= kDashEnd || ProbeStep(direction, kDashSpeed)) {
    if (Snd_IsPlaying(dashSound)) Snd_Stop(dashSound);
    Stun(50);
    dashReady = true;
    return;
  }
  if (t == kDashWindUp) Snd_Play(dashSound, 1, 1);
  if (t < kDashWindUp) return;
  MoveDiagonal(direction, kDashSpeed, false);
  if (dashReady && player != nullptr && player->HitCircle(posX, posY, kDashReach)) {
    HitPlayer(50, 1);
    dashReady = false;
  }
}

void Enemy3::SummonStrikes() {
  // Zeroed so that, without a target, the first strike falls at 0, 0.
  float xs[kSummonStrikes] = {};
  float ys[kSummonStrikes] = {};
  if (targetX != nullptr && targetY != nullptr) {
    xs[0] = *targetX;
    ys[0] = *targetY;
  }
  const AreaMgr& area = AreaMgr::Instance();
  for (int n = 1; n < kSummonStrikes; ++n) {
    xs[n] = xs[n - 1];
    ys[n] = ys[n - 1];
    for (int draw = 0; draw < kMaxSpotDraws; ++draw) {
      area.RandomSpawnPoint(&xs[n], &ys[n], false);
      bool apart = true;
      for (int m = 0; m < n && apart; ++m) {
        const float dx = xs[n] - xs[m];
        const float dy = ys[n] - ys[m];
        // Squared distances avoid a root: to be apart, the squared gap must exceed 250000.
        apart = dx * dx + dy * dy > kStrikeSpacingSq;
      }
      if (apart) break;
    }
  }
  for (int n = 0; n < kSummonStrikes; ++n) SpawnAttack(3, xs[n], ys[n], 30, 0, nullptr, nullptr);
}

void Enemy3::Update() {
  MeasurePlayer();
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      if (t == 60) SetState(EnemyState::Walk);
      break;
    case EnemyState::Walk:
      Roam();
      // Roam has already stepped this frame, so the new direction applies from the next step.
      // Directions 0 and 2 turn to 1 or 3, and 1 and 3 turn to 0 or 2.
      if (t == 0) {
        const bool flip = Sys_Random(1) == 1;
        if (direction == 0 || direction == 2) {
          direction = flip ? 3 : 1;
        } else {
          direction = flip ? 2 : 0;
        }
      }
      if (t == 50) SetState(Enemy3State::Pause);
      break;
    case Enemy3State::Pause:
      if (t == 50) {
        direction = Sys_Random(3);
        SetState(Enemy3State::Wander2);
      }
      break;
    case Enemy3State::Wander2:
      Roam();
      if (t == 50) SetState(Enemy3State::Watch);
      break;
    case Enemy3State::Watch:
      if (FaceIfOnDiagonal()) SetState(Enemy3State::Dash);
      // Read live: a dash begun this frame has restarted the count.
      if (stateTimer == 50) {
        FacePlayer();
        SetState(Enemy3State::Stalk);
      }
      break;
    case Enemy3State::Stalk:
      ReverseIfBlocked(kSpeed);
      // Stalk lasts 50 frames, so it re-aims only at t 0 and t 50.
      if (t % 50 == 0) FacePlayer();
      MoveDiagonal(direction, kSpeed, false);
      if (FaceIfOnDiagonal()) SetState(Enemy3State::Dash);
      if (stateTimer == 50) SetState(Enemy3State::Watch);
      break;
    case Enemy3State::Dash:
      DashFrame();
      break;
    case Enemy3State::Summon:
      if (t == 0) Snd_Play(seEnemy3Cue, 1, 1);
      if (t == kDashWindUp) {
        SummonStrikes();
        Stun(50);
      }
      break;
    default:
      break;
  }
  TickSummonClock();
  RequestSidesForState();
  UpdateSides();
  CommonTick(false);
}

void Enemy3::TickSummonClock() {
  // summonReady starts true, so the first summon comes on the first frame past kSummonAge spent
  // outside a Dash or Summon. Later summons wait for summonTimer to reach kSummonEvery.
  if (lifeFrames <= kSummonAge || state == EnemyState::Dying) return;
  if (summonTimer == kSummonEvery) summonReady = true;
  if (summonReady && state != Enemy3State::Dash && state != Enemy3State::Summon) {
    summonReady = false;
    // Set to -1 so that the increment below leaves it at 0.
    summonTimer = -1;
    SetState(Enemy3State::Summon);
  }
  ++summonTimer;
}

void Enemy3::RequestSidesForState() {
  using namespace SideState;
  // The range counts on the shared Idle and Walk being numbered below Pause, with Stalk at 5.
  // States named in neither branch, such as Dying, request nothing.
  if (state >= EnemyState::Idle && state <= Enemy3State::Stalk) {
    // Roaming, it turns hits from either flank back on the striker.
    RequestSides(None, None, Counter, Counter);
  } else if (state == Enemy3State::Dash || state == Enemy3State::Summon || state == EnemyState::Stunned) {
    RequestSides(Guard, Guard, Guard, Guard);
  }
}

void Enemy3::Animate() {
  if (removeMe) return;
  switch (state) {
    case EnemyState::Idle:
    case Enemy3State::Pause:
    case Enemy3State::Watch:
    case EnemyState::Stunned: PlayAnim(kIdleAnim); break;
    case EnemyState::Walk:
    case Enemy3State::Wander2:
    case Enemy3State::Stalk: PlayAnim(kWalkAnim); break;
    // The wind-up cells cover the same first kDashWindUp frames in which DashFrame holds still.
    case Enemy3State::Dash: PlayAnim(stateTimer < kDashWindUp ? kWindUpAnim : kDashAnim); break;
    case Enemy3State::Summon: PlayAnim(kWindUpAnim); break;
    default: break;
  }
  CommonAnim();
}

void Enemy3::Draw() {
  DrawBody(enemy3Cells);
  DrawGaugeAndSparks(kGaugeLift);
}
