/*
 * A heavy brute built on Enemy. Update runs a cycle of idle, a random walk, pause, chase and
 * brace, each lasting 100 frames. It slams whenever the player comes within 100 pixels, and is
 * forced to slam at the end of the brace. It then may switch once to smoke, keeps the step sound
 * going, may start collecting, and guards all four sides. Its three sounds are copies made in
 * Setup and handed to Gfx_FreeImage in Release.
 */
#include "enemy/enemy2.h"

#include "app/platform.h"
#include "chara/attack_manager.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 35}, {0, 18}, {18, 26}, {-18, 26}};
constexpr EnemySetup kSetup = {120, 50, 25, 50, 30, kBody, {0, 0, 10, 0, 90}};
constexpr int kGaugeLift = 40;
// Collection starts only with the player at least 800 pixels away (640000 is 800 squared), and a
// drain is noticed within 500.
constexpr CollectionRule kCollection = {640000.0f, 300, 100, 10, 250000.0f};

constexpr int kSpeed = 50;
constexpr float kSlamSq = 100.0f * 100.0f;
constexpr int kSmogAge = 1000;

constexpr AnimRow kIdleAnim = {10, 2, 0, 2};
constexpr AnimRow kWalkAnim = {5, 2, 6, 8};
constexpr AnimRow kSmogAnim = {3, 2, 36, 38};
// The slam in four phases: lift, swing, hold, impact.
struct SlamPhase {
  int until;  // stateTimer below which the row applies
  AnimRow row;
};
// A row applies while stateTimer is below its limit, and the first match wins. Frame 40 uses the
// third row, and the last limit catches every later frame.
constexpr SlamPhase kSlamPhases[] = {
    {21, {3, 2, 12, 24}}, {36, {3, 5, 14, 26}}, {57, {3, 2, 19, 31}}, {0x7fffffff, {3, 3, 21, 33}}};

}  // namespace

void Enemy2::Setup() {
  ApplySetup(kSetup);
  walkSound = Snd_Duplicate(seEnemy2Walk, 3);
  slamSound = Snd_Duplicate(seEnemy2Attack, 3);
  impactSound = Snd_Duplicate(seEnemy2Attack2, 3);
}

void Enemy2::Release() {
  for (int sound : {walkSound, slamSound, impactSound}) Gfx_FreeImage(sound);
}

void Enemy2::StartSlam() {
  Snd_Play(slamSound, 1, 1);
  SetState(Enemy2State::Slam);
}

void Enemy2::SlamIfClose() {
  if (toPlayerDistSq <= kSlamSq) StartSlam();
}

void Enemy2::Update() {
  MeasurePlayer();
  const int t = stateTimer;
  const int before = state;
  switch (state) {
    case EnemyState::Idle:
      if (t == 100) SetState(EnemyState::Walk);
      break;
    case EnemyState::Walk:
      TurnAsideIfBlocked(kSpeed);
      if (t == 0) direction = Sys_Random(3);
      MoveDiagonal(direction, kSpeed, false);
      if (t == 100) SetState(Enemy2State::Pause);
      break;
    case Enemy2State::Pause:
      if (t == 100) SetState(Enemy2State::Chase);
      SlamIfClose();
      break;
    case Enemy2State::Chase:
      ReverseIfBlocked(kSpeed);
      FaceIfOnDiagonal();
      if (t % 30 == 0) FacePlayer();
      MoveDiagonal(direction, kSpeed, false);
      if (t == 100) SetState(Enemy2State::Brace);
      SlamIfClose();
      break;
    case Enemy2State::Brace:
      // Frame 100 of the brace forces the slam whatever the distance.
      if (t == 100) {
        StartSlam();
      } else {
        SlamIfClose();
      }
      break;
    case Enemy2State::Slam:
      // The impact sound at 57 starts with the last animation row. The hit lands at 64, and the
      // 100-frame stun starts at 66.
      if (t == 57) Snd_Play(impactSound, 1, 1);
      if (t == 64) {
        AttackManager& attacks = AttackManager::Instance();
        SpawnAttack(1, posX, posY, 100, 0, attacks.enemy2AttackCells, &attacks.seTower);
      }
      if (t == 66) Stun(100);
      break;
    case Enemy2State::Smog:
      if (!Snd_IsPlaying(seEnemy2Smog)) Snd_Play(seEnemy2Smog, 1, 1);
      if (t == 100) SpawnAttack(2, posX, posY, 0, 0, &AttackManager::Instance().blackImage, nullptr);
      if (t == 150) Stun(10);
      break;
    case EnemyState::Collecting: {
      const CollectionEvents events = CollectTick(kCollection);
      if (events.noticed) {
        FacePlayer();
        SetState(Enemy2State::Pause);
      }
      // A hit on the same frame as being noticed overrides the Pause with Idle.
      if (events.disturbed) SetState(EnemyState::Idle);
      break;
    }
    default:
      break;
  }
  // Once, badly hurt and old enough, it covers itself in smoke.
  if (before >= EnemyState::Idle && before <= Enemy2State::Brace && lifeFrames > kSmogAge &&
      hp < maxHp / 3 && !smogUsed) {
    smogUsed = true;
    SetState(Enemy2State::Smog);
  }
  StepWalkSound();

  StartCollectingIfAlone(kCollection, state == EnemyState::Idle || state == EnemyState::Walk);
  using namespace SideState;
  RequestSides(Guard, Guard, Guard, Guard);
  UpdateSides();
  CommonTick(false);
}

// Heavy steps while it moves; they fade out over four frames when it stops.
void Enemy2::StepWalkSound() {
  if (state == EnemyState::Walk || state == Enemy2State::Chase) {
    if (!Snd_IsPlaying(walkSound)) {
      Snd_SetVolume(255, walkSound);  // the last fade left it silent
      Snd_Play(walkSound, 1, 1);
    }
  } else if (Snd_IsPlaying(walkSound)) {
    // From walkFade 3 the volumes run 255, 170, 85 and 0. Then the sound stops and walkFade
    // returns to 3 for the next stop.
    Snd_SetVolume(walkFade * 255 / 3, walkSound);
    if (walkFade == 0) {
      Snd_Stop(walkSound);
      walkFade = 3;
    } else {
      --walkFade;
    }
  }
}

void Enemy2::Animate() {
  // A removed enemy skips animating altogether, CommonAnim included.
  if (removeMe) return;
  switch (state) {
    case EnemyState::Idle:
    case Enemy2State::Pause:
    case Enemy2State::Brace:
    case EnemyState::Stunned:
    case EnemyState::Collecting: PlayAnim(kIdleAnim); break;
    case EnemyState::Walk:
    case Enemy2State::Chase: PlayAnim(kWalkAnim); break;
    case Enemy2State::Slam:
      for (const SlamPhase& p : kSlamPhases) {
        if (stateTimer < p.until) {
          PlayAnim(p.row);
          break;
        }
      }
      break;
    case Enemy2State::Smog: PlayAnim(kSmogAnim); break;
    default: break;
  }
  CommonAnim();
}

void Enemy2::Draw() {
  DrawBody(enemy2Cells);
  if (state == Enemy2State::Smog) {
    // The smoke cycles six cells, three frames each, timed from the state timer.
    Gfx_DrawRotated(screenX, screenY - footOffset, 1.0, 0.0, effect3Cells[stateTimer / 3 % 6], 1, 0);
  }
  DrawGaugeAndSparks(kGaugeLift);
}
