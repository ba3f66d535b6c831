/*
 * The last boss, built on Enemy. Update runs walking, the beam, three casts and the drain. Clocks
 * may then replace Idle or Walk with a special, a drain or rollers, and ChargeSounds follows the
 * casts before the sides and CommonTick. Each clock counts every frame except those of its own
 * state. Draw splits the cast's orb ring around the body, timed from the same stateTimer that
 * fires each cast at frame 100.
 */
#include "enemy/enemy11.h"

#include "app/platform.h"
#include "battle/drop_mgr.h"
#include "chara/combat_resources.h"
#include "enemy/enemy_kit.h"
#include "enemy/enemy_sheets.h"
#include "world/area_mgr.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 68},  {0, 3},   {66, 35}, {-66, 35}, {22, 58},  {53, 42},
                                {-22, 58}, {-53, 42}, {50, 25}, {22, 11},  {-50, 25}, {-22, 11}};
// Hit points 2500, a magcell drain of 1000, guard 250 on each side, and drop weights that only
// give nothing.
constexpr EnemySetup kSetup = {2500, 1000, 50, 90, 250, kBody, {0, 0, 0, 0, 100}};
constexpr int kGaugeLift = 70;

constexpr int kSpeed = 40;
constexpr int kCastAt = 100;
constexpr int kSpecialDue = 1500;
constexpr int kDrainDue = 500;
constexpr int kRollerDue = 1300;
constexpr int kDrainAmount = 250;
constexpr int kDrainEnd = 200;
constexpr int kBeamEnd = 200;

// Where the beam starts for each facing.
constexpr WorldOffset kBeamStarts[4] = {{-84.0f, -40.0f}, {-64.0f, 20.0f}, {64.0f, 20.0f}, {84.0f, -60.0f}};

// The ring of charge orbs: one more every 5 frames, from the upper left round the bottom
// to the upper right; the first two stand behind the body.
struct Orb {
  int delay;
  int dx;
  int dy;
};
constexpr Orb kOrbs[13] = {{0, -57, -28}, {60, 57, -28}, {5, -75, -17}, {55, 75, -17}, {10, -83, 0},
                           {50, 83, 0},   {15, -75, 17}, {45, 75, 17},  {20, -57, 28}, {40, 57, 28},
                           {25, -26, 36}, {35, 26, 36},  {30, 0, 37}};
constexpr int kOrbsBehind = 2;
constexpr int kOrbRelease = 85;
constexpr int kOrbsGone = 100;

constexpr AnimRow kIdleAnim = {10, 2, 0, 2};
constexpr AnimRow kWalkAnim = {5, 2, 4, 6};
constexpr AnimRow kCastAnim = {7, 2, 8, 10};
constexpr AnimRow kBeamAnim = {5, 2, 12, 14};

}  // namespace

void Enemy11::Setup() { ApplySetup(kSetup, Perks::Ignored); }

bool Enemy11::Casting() const {
  return state == Enemy11State::Enrage || state == Enemy11State::Shield || state == Enemy11State::Rollers;
}

void Enemy11::WalkFrame() {
  if (!Snd_IsPlaying(seEnemy11Loop)) Snd_Play(seEnemy11Loop, 1, 1);
  // When ProbeStep reports true, the value of Sys_Random(1) decides whether it reverses or turns
  // aside.
  if (ProbeStep(direction, kSpeed)) {
    if (Sys_Random(1) == 0) {
      ReverseIfBlocked(kSpeed);
    } else {
      TurnAsideIfBlocked(kSpeed);
    }
  }
  // After 150 frames of walking, landing on the player's diagonal switches to the beam.
  if (stateTimer > 150 && FaceIfOnDiagonal()) SetState(Enemy11State::Beam);
  MoveDiagonal(direction, kSpeed, false);
}

void Enemy11::DrainFrame() {
  const int t = stateTimer;
  if (t == 0) SpawnAttack(16, 0.0f, 0.0f, 300, 0, nullptr, nullptr);
  if (!Snd_IsPlaying(seEnemy11Loop)) Snd_Play(seEnemy11Loop, 1, 1);
  if (t >= 40 && !Snd_IsPlaying(seCollection)) Snd_Play(seCollection, 1, 1);
  // Four drains of 250 at frames 40, 80, 120 and 160, which is 1000 in all if nothing cuts the
  // drain short.
  if (t == 40 || t == 80 || t == 120 || t == 160) {
    SpawnMarksAround(*this);
    DropMgr::Instance().DrainMagcells(kDrainAmount);
  }
  // A hit ends the drain early with a 50-frame stun. Clocks clears wasHit on entry, so an older
  // hit does not end it.
  if (wasHit) {
    Stun(50);
    wasHit = false;
  }
  if (t == kDrainEnd) Stun(100);
}

void Enemy11::ReleaseRollers() {
  const AreaMgr& area = AreaMgr::Instance();
  for (int n = 0; n < 4; ++n) {
    // The rollers start on the four diagonals around the boss, numbered as the directions.
    const float x = posX + kDiagonalReach[n].dx;
    const float y = posY + kDiagonalReach[n].dy;
    // Blocked corners are skipped, so fewer than four rollers may appear. The direction number
    // goes along as the attack's parameter.
    if (!area.IsBlocked(x, y)) SpawnAttack(18, x, y, 50, n, nullptr, nullptr);
  }
}

void Enemy11::FireBeam() {
  // kBeamStarts has one row per direction, so any other value fires nothing.
  if (direction < 0 || direction > 3) return;
  const WorldOffset& p = kBeamStarts[direction];
  SpawnAttack(19, posX + p.dx, posY + p.dy, 30, direction, nullptr, nullptr);
}

void Enemy11::Clocks() {
  // The clocks are tested in order, and every due one resets. When two come due in the same frame,
  // the later state stays and the earlier clock is spent. drainClock and rollerClock start 500
  // apart with dues 800 apart, so both pass together after 501 counted frames. That first time
  // Rollers wins.
  if (state != EnemyState::Idle && state != Enemy11State::Walk) return;
  if (specialClock > kSpecialDue) {
    SetState(Sys_Random(2000) < 1000 ? int{Enemy11State::Enrage} : int{Enemy11State::Shield});
    specialClock = 0;
  }
  if (drainClock > kDrainDue) {
    SetState(Enemy11State::Drain);
    wasHit = false;
    drainClock = 0;
  }
  if (rollerClock > kRollerDue) {
    SetState(Enemy11State::Rollers);
    rollerClock = 0;
  }
}

void Enemy11::ChargeSounds() {
  if (!Casting()) return;
  const int t = stateTimer;
  // Twelve charge sounds play, at frames 5, 10, ... 60, then the release at 85 as the orbs switch
  // to their release cells.
  if (t > 0 && t <= 60 && t % 5 == 0) Snd_Play(seEnemy11Charge, 1, 1);
  if (t == kOrbRelease) Snd_Play(seEnemy11Release, 1, 1);
}

void Enemy11::Update() {
  MeasurePlayer();
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      if (t == 100) SetState(Enemy11State::Walk);
      break;
    case Enemy11State::Walk: WalkFrame(); break;
    case Enemy11State::Enrage:
      if (t == kCastAt) {
        SpawnAttack(15, 0.0f, 0.0f, 0, 0, nullptr, nullptr);
        Stun(100);
      }
      break;
    case Enemy11State::Shield:
      if (t == kCastAt) {
        SpawnAttack(17, 0.0f, 0.0f, 0, 0, nullptr, nullptr);
        Stun(100);
      }
      break;
    case Enemy11State::Drain: DrainFrame(); break;
    case Enemy11State::Rollers:
      if (t == kCastAt) {
        ReleaseRollers();
        Stun(50);
      }
      break;
    case Enemy11State::Beam:
      if (t == 0) FireBeam();
      if (t == kBeamEnd) Stun(100);
      break;
    default: break;
  }
  Clocks();
  ChargeSounds();
  RequestSidesForState();
  UpdateSides();
  CommonTick(false);
  // Each clock stands still only during its own state. The stun after a cast counts for all three.
  if (state != Enemy11State::Enrage && state != Enemy11State::Shield) ++specialClock;
  if (state != Enemy11State::Drain) ++drainClock;
  if (state != Enemy11State::Rollers) ++rollerClock;
}

void Enemy11::RequestSidesForState() {
  using namespace SideState;
  switch (state) {
    case EnemyState::Idle:
    case Enemy11State::Walk:
    case EnemyState::Stunned: RequestSides(Guard, Guard, Guard, Guard); break;
    case Enemy11State::Enrage:
    case Enemy11State::Shield:
    case Enemy11State::Rollers:
    case Enemy11State::Beam: RequestSides(Guard, Guard, None, None); break;
    case Enemy11State::Drain: RequestSides(None, None, Guard, Guard); break;
    default: break;
  }
}

void Enemy11::Animate() {
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Stunned: PlayAnim(kIdleAnim); break;
    case Enemy11State::Walk: PlayAnim(kWalkAnim); break;
    case Enemy11State::Enrage:
    case Enemy11State::Drain:
    case Enemy11State::Shield:
    case Enemy11State::Rollers: PlayAnim(kCastAnim); break;
    case Enemy11State::Beam: PlayAnim(kBeamAnim); break;
    default: break;
  }
  CommonAnim();
}

void Enemy11::DrawOrbs(const int* cells, int first, int last) const {
  const int t = stateTimer;
  if (t >= kOrbsGone) return;
  Gfx_SetBlend(1, 200);
  for (int i = first; i < last; ++i) {
    const Orb& orb = kOrbs[i];
    const int d = t - orb.delay;
    if (d < 0) continue;
    int cell = 4;
    // Each orb shows cells 0 to 4 over its first 15 frames, holds cell 4, and from frame 85 cycles
    // cells 4 to 8. For the bottom orb (delay 30) at stateTimer 36, d is 6 and the cell is 2.
    if (d < 15) {
      cell = (d / 3) % 5;
    } else if (t >= kOrbRelease) {
      cell = ((t - kOrbRelease) / 3) % 5 + 4;
    }
    Gfx_DrawRotated(screenX + orb.dx, screenY - footOffset + orb.dy, 1.0, 0.0, cells[cell], 1, 0);
  }
  Gfx_SetBlend(0, 0);
}

void Enemy11::Draw() {
  const int* orbs = nullptr;
  if (state == Enemy11State::Enrage) orbs = enemy11OrbCellsA;
  if (state == Enemy11State::Shield) orbs = enemy11OrbCellsB;
  if (state == Enemy11State::Rollers) orbs = enemy11OrbCellsC;
  // The first kOrbsBehind orbs are drawn before the body, so the body covers them.
  if (orbs != nullptr) DrawOrbs(orbs, 0, kOrbsBehind);
  DrawBody(enemy11Cells);
  if (orbs != nullptr) DrawOrbs(orbs, kOrbsBehind, 13);
  DrawGaugeAndSparks(kGaugeLift);
}
