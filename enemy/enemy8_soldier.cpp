// What both soldier kinds do, frame by frame.
#include "app/platform.h"
#include "chara/player.h"
#include "enemy/enemy8.h"
#include "enemy/enemy_kit.h"

namespace {

constexpr int kGaugeLift = 32;
constexpr int kSoldierCells = 32;
constexpr int kSpeed = 30;
// Compared with toPlayerDistSq, a squared distance, so no square root is taken: a player within 50
// units may be struck, while shots need one beyond 400.
constexpr float kStrikeSq = 50.0f * 50.0f;
constexpr float kShotFarSq = 400.0f * 400.0f;  // strictly beyond
constexpr CollectionRule kCollection = {700.0f * 700.0f, 500, 100, 20, 700.0f * 700.0f};

constexpr AnimRow kIdleAnim = {15, 2, 0, 2};
constexpr AnimRow kWalkAnim = {15, 2, 4, 6};
constexpr AnimRow kStrikeAnim = {3, 6, 20, 26};
constexpr AnimRow kShootAnim = {5, 6, 20, 26};
constexpr AnimRow kBombAnim = {5, 6, 8, 14};

}  // namespace

// The states from which shots, bombs and collection may begin; while striking, shooting, bombing,
// collecting or stunned, none of them starts.
bool Soldier::Roaming() const {
  return state == EnemyState::Idle || state == SoldierState::Walk || state == SoldierState::Retreat;
}

void Soldier::WalkFrame() {
  FaceIfOnDiagonal();
  ReverseIfBlocked(kSpeed);
  if (traits.crossesToPlayer && stateTimer % 50 == 0) CrossToPlayerDiagonal();
  MoveDiagonal(direction, kSpeed, false);
  // The stateTimer check keeps a Walk that has only just begun from turning Idle on a multiple of
  // 500.
  if (lifeFrames % 500 == 0 && stateTimer != 0 && Sys_Random(4) == 2) SetState(EnemyState::Idle);
  if (lifeFrames % 100 == 0 && Sys_Random(traits.retreatDraw) == 1) SetState(SoldierState::Retreat);
  // A strike needs both: the player within 50 units and lying on the diagonal the soldier faces.
  if (toPlayerDistSq <= kStrikeSq && DiagonalRuleHolds(direction, toPlayerX, toPlayerY)) {
    SetState(SoldierState::Strike);
  }
}

void Soldier::RetreatFrame() {
  FaceAwayFromPlayer();
  // ProbeStep returns true when the step is blocked (ReverseIfBlocked reverses on it), so a
  // cornered soldier goes back to walking; the step below still runs this frame.
  if (ProbeStep(direction, kSpeed)) SetState(SoldierState::Walk);
  MoveDiagonal(direction, kSpeed, false);
  // Enemy8's traits leave this false, so its retreat lasts 60 frames.
  if (traits.retreatsByClock) {
    if (lifeFrames % 100 == 0 && Sys_Random(2) == 1) SetState(SoldierState::Walk);
  } else if (stateTimer == 60) {
    SetState(SoldierState::Walk);
  }
}

void Soldier::StrikeFrame() {
  const int t = stateTimer;
  if (t == 9) Snd_Play(*traits.attackSound, 1, 1);
  // Frames 9 to 18 are the hit window; strikeDone limits each strike to one hit however long the
  // player stays in reach, and it is cleared at frame 18 for the next strike.
  if (t >= 9 && t <= 18 && !strikeDone && PlayerBodyInStrike(*this, 50.0f, 20.0f)) {
    strikeDone = true;
    HitPlayer(30, 1);
  }
  if (t == 18) {
    Stun(10);
    strikeDone = false;
  }
}

void Soldier::AttackTriggers(const SoldierWaits& waits) {
  // FaceIfOnDiagonal turns the soldier toward the player as a side effect, and being last it runs
  // only when the other checks pass.
  if (shotTimer > waits.shot && Roaming() && toPlayerDistSq > kShotFarSq && FaceIfOnDiagonal()) {
    SetState(SoldierState::Shoot);
  }
  if (bombTimer > waits.bomb && Roaming()) SetState(SoldierState::Bomb);
  // Both timers grow in every state; Shoot and Bomb set them to -1 on their last frame, so this
  // increment brings them to 0.
  ++shotTimer;
  ++bombTimer;
}

void Soldier::Update() {
  MeasurePlayer();
  const SoldierWaits waits = Waits();
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      if (t == 50) SetState(Sys_Random(1) == 0 ? int{SoldierState::Walk} : int{SoldierState::Retreat});
      break;
    case SoldierState::Walk: WalkFrame(); break;
    case SoldierState::Retreat: RetreatFrame(); break;
    case SoldierState::Strike: StrikeFrame(); break;
    case SoldierState::Shoot:
      if (t == 15) {
        Snd_Play(*traits.attackSound, 1, 1);
        SpawnAttack(4, posX, posY, 50, direction, nullptr, nullptr);
      }
      if (t == 30) {
        shotTimer = -1;
        Stun(10);
      }
      break;
    case SoldierState::Bomb:
      if (t == 0) {
        // The bomb lands where the player stands on the first Bomb frame, or on the soldier when
        // nothing is followed.
        const WorldPoint p = PlayerPosition(*this);
        SpawnAttack(traits.bombKind, p.x, p.y, 80, 0, nullptr, nullptr);
      }
      if (t == 30) {
        bombTimer = -1;
        Stun(50);
      }
      break;
    case EnemyState::Collecting: {
      const CollectionEvents events = CollectTick(kCollection);
      if (events.noticed || events.disturbed) Stun(50);
      break;
    }
    default: break;
  }
  // Only kinds whose traits allow collecting start it; Enemy8's traits do.
  if (traits.collects) StartCollectingIfAlone(kCollection, Roaming());
  AttackTriggers(waits);
  RequestSidesForState();
  UpdateSides();
  CommonTick(false);
}

void Soldier::RequestSidesForState() {
  using namespace SideState;
  switch (state) {
    case EnemyState::Idle:
    case SoldierState::Walk:
    // Roaming leaves the second side unguarded, striking or shooting keeps only the first guarded,
    // and bombing or stunned guards none.
    case SoldierState::Retreat: RequestSides(Guard, None, Guard, Guard); break;
    case SoldierState::Strike:
    case SoldierState::Shoot: RequestSides(Guard, None, None, None); break;
    case SoldierState::Bomb:
    case EnemyState::Stunned: RequestSides(None, None, None, None); break;
    default: break;
  }
}

void Soldier::Animate() {
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Stunned:
    case EnemyState::Collecting: PlayAnim(kIdleAnim); break;
    case SoldierState::Walk:
    case SoldierState::Retreat: PlayAnim(kWalkAnim); break;
    case SoldierState::Strike: PlayAnim(kStrikeAnim); break;
    case SoldierState::Shoot: PlayAnim(kShootAnim); break;
    case SoldierState::Bomb: PlayAnim(kBombAnim); break;
    default: break;
  }
  CommonAnim();
}

void Soldier::Draw() {
  DrawBody(std::span<const int>(traits.cells, kSoldierCells));
  DrawGaugeAndSparks(kGaugeLift);
}
