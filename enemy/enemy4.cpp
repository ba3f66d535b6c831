/*
 * Runs the warping caster. Idle waits kIdleFrames, then starts a Warp. The Warp vanishes, faces
 * the player, jumps to a random spawn point, reappears, leaves a blast and counts itself. When the
 * fifth warp's Idle ends, ChooseStormOrCollect picks Storm or Collecting. Storm fires volleys of
 * spaced strikes. Its end, like a near player or a hit while collecting, resets warpCount and
 * stuns. stanceFlip is random at Setup and toggled after each storm, and it picks which pair of
 * sides guards.
 */
#include "enemy/enemy4.h"

#include "app/platform.h"
#include "battle/drop_mgr.h"
#include "enemy/enemy_kit.h"
#include "enemy/enemy_search.h"
#include "enemy/enemy_sheets.h"
#include "world/area_mgr.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 33}, {19, 25}, {-14, 15}, {-10, 22}, {8, 12}};
constexpr EnemySetup kSetup = {200, 50, 30, 60, 100, kBody, {0, 0, 50, 0, 50}};
constexpr int kGaugeLift = 65;

constexpr int kIdleFrames = 50;
constexpr int kWarpsBeforeChoice = 5;
constexpr float kNearSq = 300.0f * 300.0f;

// Warp schedule.
constexpr int kVanishSound = 0;
constexpr int kMove = 14;
constexpr int kAppearSound = 15;
constexpr int kBlast = 20;
constexpr int kWarpEnd = 27;
constexpr int kHiddenFrom = 12;  // no body from here until it reappears
constexpr int kReappear = 15;

constexpr int kVolleyEvery = 80;
constexpr int kStormEnd = 480;
constexpr int kVolleySize = 50;
constexpr float kStrikeSpacingSq = 60.0f * 60.0f;

constexpr int kCollectPeriod = 70;
constexpr int kCollectHeal = 20;

constexpr AnimRow kIdleAnim = {10, 3, 0, 3};
constexpr AnimRow kVanishAnim = {3, 4, 6, 6};
constexpr AnimRow kStormAnim = {3, 2, 10, 12};
constexpr AnimRow kCollectAnim = {5, 3, 0, 3};

}  // namespace

bool Enemy4Collects(int hp, int maxHp, bool playerNear, int r) {
  // Integer halves and quarters: with maxHp 200, hp 100 is level 1 and hp 50 is level 2. Far from
  // the player, a draw r of 0..4 collects for r up to the level, so 1 in 5 draws collect when
  // healthy and 3 in 5 when badly hurt. A near player lowers the threshold by 2, so only level 2
  // with r 0 collects.
  const int level = hp > maxHp / 2 ? 0 : (hp > maxHp / 4 ? 1 : 2);
  const int threshold = level - (playerNear ? 2 : 0);
  return r <= threshold;
}

void Enemy4::Setup() {
  ApplySetup(kSetup);
  stanceFlip = Sys_Random(1) == 1;
}

void Enemy4::ChooseStormOrCollect() {
  if (Enemy4Collects(hp, maxHp, toPlayerDistSq < kNearSq, Sys_Random(4))) {
    // Clears a hit taken before collecting, so CollectFrame's hit check does not end the state on
    // its first frame.
    wasHit = false;
    SetState(EnemyState::Collecting);
  } else {
    SetState(Enemy4State::Storm);
  }
}

void Enemy4::StormVolley() {
  float xs[kVolleySize];
  float ys[kVolleySize];
  const WorldPoint p = PlayerPosition(*this);
  xs[0] = p.x;
  ys[0] = p.y;
  // Slot 0 holds the player's position; the rest are filled with kStrikeSpacingSq as the squared
  // spacing, giving 50 strikes per volley.
  PickSpacedPoints(xs, ys, kVolleySize, kStrikeSpacingSq);
  for (int n = 0; n < kVolleySize; ++n) SpawnAttack(7, xs[n], ys[n], 50, 0, nullptr, nullptr);
}

void Enemy4::CollectFrame() {
  // Wraps the timer so the 70-frame cycle repeats: the mark at 0, the drain and heal at 69.
  stateTimer %= kCollectPeriod;
  const int t = stateTimer;
  if (t == 0 && direction >= 0 && direction <= 3) {
    // The mark stands ahead of it, on its facing diagonal.
    const WorldOffset& ahead = kDiagonalReach[direction];
    DropMgr::Instance().SpawnCollectMark(posX + ahead.dx, posY + ahead.dy);
  }
  if (t == kCollectPeriod - 1) {
    DropMgr::Instance().DrainMagcells(cellDrain);
    Heal(kCollectHeal);
  }
  // Unlike the other collectors it looks up every frame, not only as it drains.
  if (toPlayerDistSq < kNearSq) {
    FacePlayer();
    // Resetting warpCount means five more warps must pass before the next choice.
    warpCount = 0;
    Stun(50);
  }
  if (wasHit) {
    warpCount = 0;
    Stun(50);
  }
}

void Enemy4::Update() {
  MeasurePlayer();
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      // Each frame that waitCycles is above 0, it drops by one and restarts the count. A variant
      // of 20 therefore holds the first Idle 20 frames longer, which is why the test below reads
      // stateTimer live.
      if (waitCycles > 0) {
        --waitCycles;
        stateTimer = -1;
      }
      if (stateTimer == kIdleFrames) {
        if (warpCount == kWarpsBeforeChoice) {
          ChooseStormOrCollect();
        } else {
          SetState(Enemy4State::Warp);
        }
      }
      break;
    case Enemy4State::Warp:
      if (t == kVanishSound) Snd_Play(seEnemy4Vanish, 1, 1);
      if (t == kMove) {
        FacePlayer();
        // FacePlayer runs from the old position; RandomSpawnPoint then writes the new one straight
        // into posX and posY.
        AreaMgr::Instance().RandomSpawnPoint(&posX, &posY, true);
      }
      if (t == kAppearSound) Snd_Play(seEnemy4Appear, 1, 1);
      if (t == kBlast) SpawnAttack(8, posX, posY, 50, 0, nullptr, nullptr);
      if (t == kWarpEnd) {
        ++warpCount;
        SetState(EnemyState::Idle);
      }
      break;
    case Enemy4State::Storm:
      // 480 is itself a multiple of 80, hence the exclusion. Volleys fall at 0, 80, ..., 400: six
      // volleys, 300 strikes.
      if (t % kVolleyEvery == 0 && t != kStormEnd) StormVolley();
      if (t == kStormEnd) {
        Stun(50);
        stanceFlip = !stanceFlip;
        warpCount = 0;
      }
      break;
    case EnemyState::Collecting: CollectFrame(); break;
    default: break;
  }
  // The storm's roar repeats for as long as the storm lasts.
  if (state == Enemy4State::Storm && !Snd_IsPlaying(seEnemy4Storm)) Snd_Play(seEnemy4Storm, 1, 1);
  if (stanceFlip) {
    RequestSides(SideState::None, SideState::None, SideState::Guard, SideState::Guard);
  } else {
    RequestSides(SideState::Guard, SideState::Guard, SideState::None, SideState::None);
  }
  UpdateSides();
  CommonTick(false);
}

void Enemy4::Animate() {
  if (removeMe) return;
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Stunned: PlayAnim(kIdleAnim); break;
    case Enemy4State::Warp:
      // No cells are chosen from kHiddenFrom until kReappear, while Draw hides the body. From
      // kReappear, SetAnimFrameReverse runs until the warp ends.
      if (t < kHiddenFrom) PlayAnim(kVanishAnim);
      if (t >= kReappear && t < kWarpEnd) SetAnimFrameReverse();
      break;
    case Enemy4State::Storm: PlayAnim(kStormAnim); break;
    case EnemyState::Collecting: PlayAnim(kCollectAnim); break;
    default: break;
  }
  CommonAnim();
}

void Enemy4::Draw() {
  // The hidden span is frames 12 to 14.
  const bool hidden = state == Enemy4State::Warp && stateTimer >= kHiddenFrom && stateTimer < kReappear;
  if (!hidden) DrawBody(enemy4Cells);
  DrawGaugeAndSparks(kGaugeLift);
}
