/*
 * Runs the heavy brute. Update advances the state, then PlaySounds, Pace, the side requests and
 * the shared tick. Walk and Prowl stalk the player along diagonals, and StrikeCheck starts Heavy
 * (one window, 80 damage) or Triple (three windows, 40 each). Pace swaps roamers between Walk and
 * Prowl by distance every kPaceEvery lifeFrames, starts collecting when alone, and fires Aura or
 * Blast once their timers pass the variant's periods. hitFlag is shared: a strike window hits only
 * while it is clear and then sets it, while the aura's touch needs it set and clears it.
 */
#include "enemy/enemy6.h"

#include "app/platform.h"
#include "chara/player.h"
#include "enemy/enemy_kit.h"
#include "enemy/enemy_search.h"
#include "enemy/enemy_sheets.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 0},    {0, 33},   {0, -34},  {22, -24},  {44, -13},  {67, -1},  {44, 13},
                                {22, 24},  {-22, -24}, {-44, -13}, {-67, -1}, {-44, 13}, {-22, 24}};
constexpr EnemySetup kSetup = {750, 100, 0, 60, 100, kBody, {0, 20, 0, 0, 80}};
constexpr int kGaugeLift = 50;
constexpr CollectionRule kCollection = {500.0f * 500.0f, 200, 100, 30, 500.0f * 500.0f};

constexpr Enemy6Periods kPeriods[3] = {{1200, 2000}, {1800, 1000}, {800, 1500}};

constexpr int kSpeed = 30;
constexpr float kFaceFarSq = 300.0f * 300.0f;
constexpr int kFaceLate = 150;
constexpr int kCrossEvery = 50;
constexpr float kWalkStrikeSq = 50.0f * 50.0f;
constexpr float kProwlStrikeSq = 40.0f * 40.0f;
constexpr float kProwlGiveUpSq = 400.0f * 400.0f;
constexpr int kProwlFrames = 150;
constexpr float kStrikeBand = 30.0f;
constexpr float kStrikeReach = 50.0f;
constexpr float kProwlFarSq = 350.0f * 350.0f;
constexpr int kPaceEvery = 100;

constexpr float kTouchSq = 60.0f * 60.0f;
constexpr int kTouchEvery = 30;
constexpr int kHazards = 4;
constexpr int kAuraEnd = 300;
constexpr int kBlastEnd = 200;

constexpr AnimRow kIdleAnim = {10, 3, 0, 3};
constexpr AnimRow kWalkAnim = {5, 4, 6, 12};
constexpr AnimRow kHeavyAnim = {5, 6, 24, 32};
constexpr AnimRow kTripleAnim = {5, 4, 25, 33};
constexpr AnimRow kCastAnim = {5, 2, 18, 20};
constexpr AnimRow kCollectAnim = {5, 3, 0, 3};

// Three ten-frame windows, matching the sounds at 10, 30 and 50 and the clears at 19, 39 and 59.
bool InTripleWindow(int t) { return (t >= 10 && t <= 19) || (t >= 30 && t <= 39) || (t >= 50 && t <= 59); }

}  // namespace

Enemy6Periods Enemy6PeriodsOf(int variant) {
  return variant >= 0 && variant < 3 ? kPeriods[variant] : Enemy6Periods{0, 0};
}

void Enemy6::Setup() {
  ApplySetup(kSetup);
  walkLoop = Snd_Duplicate(seEnemy6Walk, 3);
  auraSound = Snd_Duplicate(seEnemy6Aura, 3);
  blastSound = Snd_Duplicate(seEnemy6Blast, 3);
}

// Its own copies of the shared sounds would otherwise outlive every battle.
void Enemy6::Release() {
  Gfx_FreeImage(walkLoop);
  Gfx_FreeImage(auraSound);
  Gfx_FreeImage(blastSound);
}

bool Enemy6::Roaming() const {
  return state == EnemyState::Idle || state == Enemy6State::Walk || state == Enemy6State::Prowl;
}

void Enemy6::Stalk() {
  // Snaps onto the player's diagonal only when it is at least 300 away or 150 frames into the
  // state. It crosses over every 50 frames, starting at 0.
  if (toPlayerDistSq >= kFaceFarSq || stateTimer >= kFaceLate) FaceIfOnDiagonal();
  if (stateTimer % kCrossEvery == 0) CrossToPlayerDiagonal();
  ReverseIfBlocked(kSpeed);
  MoveDiagonal(direction, kSpeed, false);
}

// The draw 0..6 picks a heavy blow, a triple blow or (6) the other stalking state.
void Enemy6::StrikeCheck(float reachSq, int onSeven) {
  // No strike comes in the first 51 frames of Walk or Prowl, nor off the player's diagonal band.
  if (toPlayerDistSq > reachSq || stateTimer <= 50) return;
  if (!DiagonalRuleHolds(direction, toPlayerX, toPlayerY, kStrikeBand)) return;
  const int r = Sys_Random(6);
  // Each blow opens armed. An aura ends with the flag set (its touch re-arms every 30
  // frames, the last time on its final frame), and the flag's two uses have nothing to do
  // with each other: left alone, the first window after an aura could never hit.
  if (r != 6) hitFlag = false;
  // A draw of 0..2 gives Heavy (3 in 7) and 3..5 gives Triple; int{} unifies the enumerator types.
  SetState(r <= 2 ? int{Enemy6State::Heavy} : (r <= 5 ? int{Enemy6State::Triple} : onSeven));
}

void Enemy6::Strike(int damage) {
  if (player == nullptr || !PlayerBodyInStrike(*this, kStrikeReach, kStrikeBand)) return;
  // Setting the flag makes Update skip the rest of this window, so each window lands at most one
  // hit.
  hitFlag = true;
  player->TakeHit(damage, direction, HitKind::Unguarded, 1, this);
}

void Enemy6::AuraFrame() {
  const int t = stateTimer;
  // The touch is tested before the re-arm. At t 0 the flag is set, so the next touch within 60
  // deals 2 and clears it, and at most one touch lands per 30 frames.
  if (toPlayerDistSq <= kTouchSq && hitFlag && player != nullptr) {
    player->TakeHit(2, direction, HitKind::Unguarded, 0, nullptr);
    hitFlag = false;
  }
  if (t % kTouchEvery == 0) hitFlag = true;
  // Bursts at t 20, 70, ..., 270: six bursts of four distinct directions, 24 hazards in all.
  if (t >= 20 && t <= 270 && (t - 20) % 50 == 0) {
    int dirs[kHazards];
    DrawDistinctDirections(dirs, kHazards);
    for (int dir : dirs) SpawnAttack(9, posX, posY, 50, dir, nullptr, nullptr);
  }
  if (t == kAuraEnd) Stun(50);
}

void Enemy6::PlaySounds() {
  if (state == Enemy6State::Walk || state == Enemy6State::Prowl) {
    PlayIfIdle(walkLoop);
  } else if (Snd_IsPlaying(walkLoop)) {
    Snd_Stop(walkLoop);
  }
  if (state == Enemy6State::Aura) {
    PlayIfIdle(auraSound, &auraFade);
  } else {
    FadeOut(auraSound, auraFade);
  }
  if (state == Enemy6State::Blast) {
    PlayIfIdle(blastSound, &blastFade);
  } else {
    FadeOut(blastSound, blastFade);
  }
}

void Enemy6::Pace(const Enemy6Periods& periods) {
  // Checked in order. If Aura becomes due, the state leaves roaming, so a Blast due on the same
  // frame waits.
  if (lifeFrames % kPaceEvery == 0 && Roaming()) {
    SetState(toPlayerDistSq > kProwlFarSq ? int{Enemy6State::Prowl} : int{Enemy6State::Walk});
  }
  StartCollectingIfAlone(kCollection, Roaming());
  if (auraTimer > periods.aura && Roaming()) {
    // The timers freeze during Aura and Blast, so the -1 becomes 0 on the first frame after. For
    // variant 0, the aura fires when the timer reaches 1201.
    auraTimer = -1;
    SetState(Enemy6State::Aura);
  }
  if (blastTimer > periods.blast && Roaming()) {
    blastTimer = -1;
    SetState(Enemy6State::Blast);
  }
  if (state != Enemy6State::Aura && state != Enemy6State::Blast) {
    ++auraTimer;
    ++blastTimer;
  }
}

void Enemy6::Update() {
  MeasurePlayer();
  const Enemy6Periods periods = Enemy6PeriodsOf(variant);
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      if (t == 50) SetState(Enemy6State::Walk);
      break;
    case Enemy6State::Walk:
      Stalk();
      StrikeCheck(kWalkStrikeSq, Enemy6State::Prowl);
      break;
    case Enemy6State::Prowl:
      Stalk();
      // After a give-up, StrikeCheck reads the restarted stateTimer, so that frame cannot strike.
      if (t == kProwlFrames || toPlayerDistSq >= kProwlGiveUpSq) SetState(Enemy6State::Walk);
      StrikeCheck(kProwlStrikeSq, Enemy6State::Walk);
      break;
    case Enemy6State::Heavy:
      if (t == 15) Snd_Play(seEnemy6Strike, 1, 1);
      if (t >= 15 && t <= 24 && !hitFlag) Strike(80);
      // Clears the flag so the next strike window starts armed.
      if (t == 29) {
        hitFlag = false;
        Stun(30);
      }
      break;
    case Enemy6State::Triple:
      if (t == 10 || t == 30 || t == 50) Snd_Play(seEnemy6Strike, 1, 1);
      if (InTripleWindow(t) && !hitFlag) Strike(40);
      // Clearing at each window's last frame lets the next window hit again.
      if (t == 19 || t == 39 || t == 59) hitFlag = false;
      if (t == 60) Stun(30);
      break;
    case Enemy6State::Aura: AuraFrame(); break;
    case Enemy6State::Blast:
      if (t == 0) SpawnAttack(10, posX, posY, 200, 0, nullptr, nullptr);
      if (t == kBlastEnd) Stun(50);
      break;
    case EnemyState::Collecting: {
      const CollectionEvents events = CollectTick(kCollection);
      if (events.noticed || events.disturbed) Stun(30);
      break;
    }
    default: break;
  }
  PlaySounds();
  Pace(periods);
  RequestSidesForState();
  UpdateSides();
  CommonTick(false);
}

void Enemy6::RequestSidesForState() {
  using namespace SideState;
  switch (state) {
    case EnemyState::Idle: RequestSides(None, None, Counter, Counter); break;
    case Enemy6State::Walk:
    case Enemy6State::Prowl: RequestSides(None, Counter, Guard, Guard); break;
    case Enemy6State::Heavy:
    case Enemy6State::Triple: RequestSides(Counter, None, Guard, Guard); break;
    case Enemy6State::Aura:
    case Enemy6State::Blast:
    case EnemyState::Stunned:
    case EnemyState::Collecting: RequestSides(Counter, None, Counter, Counter); break;
    default: break;
  }
}

void Enemy6::Animate() {
  if (removeMe) return;
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Stunned: PlayAnim(kIdleAnim); break;
    // The idle cells, at twice the pace.
    case EnemyState::Collecting: PlayAnim(kCollectAnim); break;
    case Enemy6State::Walk:
    case Enemy6State::Prowl: PlayAnim(kWalkAnim); break;
    case Enemy6State::Heavy: PlayAnim(kHeavyAnim); break;
    case Enemy6State::Triple: PlayAnim(kTripleAnim); break;
    case Enemy6State::Aura:
    case Enemy6State::Blast: PlayAnim(kCastAnim); break;
    default: break;
  }
  CommonAnim();
}

void Enemy6::Draw() {
  const int x = screenX;
  const int y = screenY - footOffset;
  if (state == Enemy6State::Blast) {
    // Fades the blast in over ten frames: at t 5 the alpha is 127.
    Gfx_SetBlend(1, stateTimer < 10 ? stateTimer * 255 / 10 : 255);
    Gfx_DrawRotated(x, y, 2.0, 0.0, enemy6BlastCells[(lifeFrames / 3) % 4], 1, 0);
    Gfx_SetBlend(0, 0);
  }
  const int auraCell = (lifeFrames / 3) % 6;
  // The aura's back cells go under the body and its front cells over it, each cell held for 3
  // lifeFrames.
  if (state == Enemy6State::Aura) Gfx_DrawRotated(x, y, 1.0, 0.0, enemy6AuraBackCells[auraCell], 1, 0);
  DrawBody(enemy6Cells);
  if (state == Enemy6State::Aura) Gfx_DrawRotated(x, y, 1.0, 0.0, enemy6AuraFrontCells[auraCell], 1, 0);
  DrawGaugeAndSparks(kGaugeLift);
}
