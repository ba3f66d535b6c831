/*
 * A melee walker built on Enemy. Update measures the player, runs one state (idle, walk, retreat,
 * a timed strike or collecting), lets StartCollectingIfAlone take over the roaming states, then
 * asks for guard or counter on each side before UpdateSides and CommonTick. The player is only
 * hurt through StrikeFrame, which runs in frames 6 to 14 of Attack.
 */
#include "enemy/enemy0.h"

#include "app/platform.h"
#include "chara/player.h"

namespace {

constexpr BodyOffset kBody[] = {{20, 0}, {11, 18}, {-11, 18}, {0, 2}};
// Hit points 30, a magcell drain of 20, guard 30 on each side, and a drop roll weighted 10 to HP
// recovery against 90 to nothing.
constexpr EnemySetup kSetup = {30, 20, 10, 20, 30, kBody, {10, 0, 0, 0, 90}};
constexpr int kGaugeLift = 32;
// Collection starts only with the player at least 500 pixels away (250000 is 500 squared), and it
// heals 3 every 100 frames.
constexpr CollectionRule kCollection = {250000.0f, 100, 100, 3, 250000.0f};

constexpr float kStrikeRangeSq = 50.0f * 50.0f;
constexpr float kCloseSq = 200.0f * 200.0f;
constexpr int kSpeed = 20;

constexpr AnimRow kIdleAnim = {10, 2, 0, 2};
constexpr AnimRow kWalkAnim = {5, 4, 4, 8};
constexpr AnimRow kAttackAnim = {3, 5, 16, 21};

}  // namespace

void Enemy0::Setup() { ApplySetup(kSetup); }

void Enemy0::StrikeIfClose() {
  // Ranges are compared squared, so 50 pixels is 2500. A dodging player never starts a strike.
  if (toPlayerDistSq > kStrikeRangeSq || PlayerDodging()) return;
  AimAtPlayerDiagonal();
  Snd_Play(seEnemy0Strike, 1, 1);
  SetState(Enemy0State::Attack);
}

void Enemy0::StrikeFrame() {
  if (player == nullptr) return;
  // The first body point on the facing diagonal within reach takes the hit. strikeDone then stops
  // the later frames of the same swing from hitting again.
  for (std::size_t k = 0; k < player->bodyPointsX.size(); ++k) {
    const int px = static_cast<int>(player->posX + static_cast<float>(player->bodyPointsX[k]));
    const int py = static_cast<int>(player->posY + static_cast<float>(player->bodyPointsY[k]));
    if (OnFacingDiagonal(static_cast<float>(px), static_cast<float>(py), kStrikeRangeSq)) {
      strikeDone = true;
      HitPlayer(10, 1);
      return;
    }
  }
}

void Enemy0::Update() {
  MeasurePlayer();
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      // At frame 30 it retreats when Sys_Random(3) returns 0, and otherwise walks.
      if (t == 30) SetState(Sys_Random(3) == 0 ? int{Enemy0State::Retreat} : int{EnemyState::Walk});
      StrikeIfClose();
      break;
    case EnemyState::Walk:
      if (t >= 150) FaceIfOnDiagonal();
      // Every 50 frames it re-aims: within 200 pixels it faces the player, and farther off it
      // crosses to the player's diagonal.
      if (t % 50 == 0) {
        if (toPlayerDistSq <= kCloseSq) {
          FacePlayer();
        } else {
          CrossToPlayerDiagonal();
        }
      }
      ReverseIfBlocked(kSpeed);
      MoveDiagonal(direction, kSpeed, false);
      StrikeIfClose();
      break;
    case Enemy0State::Retreat:
      ReverseIfBlocked(kSpeed);
      if (t % 50 == 0) FaceAwayFromPlayer();
      // Retreat ends after 60 frames, or sooner when ProbeStep reports true for the current
      // direction.
      if (ProbeStep(direction, kSpeed)) SetState(EnemyState::Walk);
      MoveDiagonal(direction, kSpeed, false);
      if (stateTimer == 60) SetState(EnemyState::Walk);
      break;
    case Enemy0State::Attack:
      if (!strikeDone && t >= 6 && t <= 14) StrikeFrame();
      if (t == 15) {
        // Frame 15 ends the swing with a 100-frame stun and clears strikeDone for the next strike.
        Stun(100);
        strikeDone = false;
      }
      break;
    case EnemyState::Collecting: {
      const CollectionEvents events = CollectTick(kCollection);
      if (events.noticed) Stun(50);
      if (events.disturbed) Stun(50);
      break;
    }
    default:
      break;
  }
  StartCollectingIfAlone(kCollection, state == EnemyState::Idle || state == EnemyState::Walk ||
                                          state == Enemy0State::Retreat);
  RequestSidesForState();
  UpdateSides();
  CommonTick(false);
}

void Enemy0::RequestSidesForState() {
  using namespace SideState;
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Walk:
    case Enemy0State::Retreat: RequestSides(Guard, None, Guard, Guard); break;
    // Striking, it turns hits from ahead and behind back on the striker.
    case Enemy0State::Attack: RequestSides(Counter, Counter, None, None); break;
    case EnemyState::Stunned:
      if (stateTimer < 10) {
        RequestSides(None, Counter, None, None);
      } else {
        RequestSides(None, None, None, None);
      }
      break;
    case EnemyState::Collecting: RequestSides(Guard, Guard, None, None); break;
    default: break;
  }
}

void Enemy0::Animate() {
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Stunned:
    case EnemyState::Collecting: PlayAnim(kIdleAnim); break;
    case EnemyState::Walk:
    case Enemy0State::Retreat: PlayAnim(kWalkAnim); break;
    case Enemy0State::Attack: PlayAnim(kAttackAnim); break;
    default: break;
  }
  CommonAnim();
}

void Enemy0::Draw() {
  DrawBody(enemy0Cells);
  DrawGaugeAndSparks(kGaugeLift);
}
