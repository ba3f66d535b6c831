/*
 * Runs Enemy9 frame by frame: in Idle and Crawl, Charge grows a rain timer and a heal timer, and
 * Triggers switches to a near rain, a far rain aimed at the player or a heal once a timer reaches
 * the variant's wait. Each of those states ends in a 100-frame stun, the heal also ending early
 * when the enemy is hit. PlayLoops swaps the two shared loops by state, and Animate and DrawChant
 * share one raise, hold and release timing keyed to each state's release frame.
 */
#include "enemy/enemy9.h"

#include "app/platform.h"
#include "enemy/enemy_kit.h"
#include "enemy/enemy_sheets.h"

namespace {

constexpr BodyOffset kBody[] = {{0, 19},  {0, -10}, {-18, -2}, {-37, 10}, {-56, 19}, {-37, 29}, {-18, 39},
                                {0, 47},  {18, 39}, {37, 29},  {56, 19},  {37, 10},  {18, -2}};
constexpr EnemySetup kSetup = {500, 0, 20, 60, 100, kBody, {0, 20, 0, 0, 80}};
constexpr int kGaugeLift = 60;

// Rows are rain then heal waits: variant 1 rains after 150 charged frames and heals after 1000.
constexpr Enemy9Waits kWaits[4] = {{300, 600}, {150, 1000}, {400, 300}, {100, 1200}};

constexpr int kSpeed = 10;
constexpr float kNearSq = 200.0f * 200.0f;
// Far rain fixes its aim at frame 60, drops fall every third frame from 80 to 107 (ten drops), and
// the rain ends at 110; the heal lands at 180 and ends at 200.
constexpr int kRainAim = 60;
constexpr int kRainFrom = 80;
constexpr int kRainTo = 107;
constexpr int kRainEnd = 110;
constexpr int kHealAt = 180;
constexpr int kHealEnd = 200;

constexpr AnimRow kIdleAnim = {8, 6, 0, 6};
constexpr AnimRow kCrawlAnim = {5, 6, 0, 6};
// A chant raises the claws, holds them up until the release frame, releases, then rests.
constexpr AnimRow kRaiseAnim = {3, 6, 12, 20};
constexpr AnimRow kHoldAnim = {3, 2, 16, 24};
constexpr AnimRow kReleaseAnim = {3, 2, 18, 26};

}  // namespace

Enemy9Waits Enemy9WaitsOf(int variant) {
  return variant >= 0 && variant < 4 ? kWaits[variant] : Enemy9Waits{0, 0};
}

void Enemy9::Setup() {
  ApplySetup(kSetup);
  // The global handles themselves: every Enemy9 of a battle shares its two loops.
  loopA = seEnemy9LoopA;
  // Copies the handles' current values, so the sounds must be loaded before any Enemy9 is set up.
  loopB = seEnemy9LoopB;
}

void Enemy9::Charge() {
  // Near the player the rain charges twice as fast and the heal not at all; with a 300-frame wait,
  // rain comes after 150 near frames.
  if (toPlayerDistSq < kNearSq) {
    rainTimer += 2;
  } else {
    ++rainTimer;
    ++healTimer;
  }
}

void Enemy9::RainDrops(float x, float y) {
  const int t = stateTimer;
  if (t < kRainFrom || t > kRainTo || (t - kRainFrom) % 3 != 0) return;
  const int dx = Sys_Random(400) - 200;
  const int dy = Sys_Random(200) - 100;
  SpawnAttack(13, x + static_cast<float>(dx), y + static_cast<float>(dy), 50, 0, nullptr, nullptr);
}

void Enemy9::PlayLoops() {
  if (state == EnemyState::Idle || state == EnemyState::Stunned) {
    FadeOut(loopB, fadeB);
    PlayIfIdle(loopA, &fadeA);
  } else if (state == Enemy9State::Crawl) {
    FadeOut(loopA, fadeA);
    PlayIfIdle(loopB, &fadeB);
  }
}

void Enemy9::Triggers(const Enemy9Waits& waits) {
  if (rainTimer >= waits.rain) {
    Snd_Play(seEnemy9Rain, 1, 1);
    SetState(toPlayerDistSq >= kNearSq ? int{Enemy9State::RainFar} : int{Enemy9State::RainNear});
    rainTimer = -1;
  }
  if (healTimer >= waits.heal) {
    // A heal triggered while wasHit is still set starts silent, and the HealAll case ends it on
    // the next update.
    if (!wasHit) Snd_Play(seEnemy9Heal, 1, 1);
    SetState(Enemy9State::HealAll);
    healTimer = -1;
  }
}

void Enemy9::Update() {
  MeasurePlayer();
  const Enemy9Waits waits = Enemy9WaitsOf(variant);
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
      if (t == 100) SetState(Enemy9State::Crawl);
      Charge();
      break;
    case Enemy9State::Crawl:
      MoveDiagonal(direction, kSpeed, false);
      if (t % 100 == 0) CrossToPlayerDiagonal();
      ReverseIfBlocked(kSpeed);
      // A draw that keeps it crawling leaves the timer past 300 for good.
      if (t == 300 && Sys_Random(2) == 1) SetState(EnemyState::Idle);
      Charge();
      break;
    case Enemy9State::RainNear:
      RainDrops(posX, posY);
      if (t == kRainEnd) Stun(100);
      break;
    case Enemy9State::RainFar:
      // Every drop of this rain falls around where the player stood at frame 60, not where they
      // move afterwards.
      if (t == kRainAim) {
        const WorldPoint p = PlayerPosition(*this);
        aimX = p.x;
        aimY = p.y;
      }
      RainDrops(aimX, aimY);
      if (t == kRainEnd) Stun(100);
      break;
    case Enemy9State::HealAll:
      if (t == kHealAt) SpawnAttack(14, 0.0f, 0.0f, 0, 0, nullptr, nullptr);
      // A hit before frame 180 cancels the heal before it spawns; clearing wasHit keeps an old hit
      // from cutting the next heal short.
      if (t == kHealEnd || wasHit) {
        Stun(100);
        wasHit = false;
      }
      break;
    default: break;
  }
  PlayLoops();
  Triggers(waits);
  if (state == EnemyState::Idle || state == Enemy9State::Crawl || state == Enemy9State::HealAll) {
    RequestSides(SideState::Guard, SideState::Guard, SideState::Guard, SideState::Guard);
  } else if (state == Enemy9State::RainNear || state == Enemy9State::RainFar || state == EnemyState::Stunned) {
    RequestSides(SideState::None, SideState::None, SideState::None, SideState::None);
  }
  UpdateSides();
  CommonTick(false);
}

void Enemy9::Animate() {
  const int t = stateTimer;
  switch (state) {
    case EnemyState::Idle:
    case EnemyState::Stunned: PlayAnim(kIdleAnim); break;
    case Enemy9State::Crawl: PlayAnim(kCrawlAnim); break;
    case Enemy9State::RainNear:
    case Enemy9State::RainFar:
    case Enemy9State::HealAll: {
      // Raise for frames 0 to 17, hold until the release frame, play the release for 6 frames,
      // then rest; for a heal that is hold 18 to 179 and release 180 to 185.
      const int release = state == Enemy9State::HealAll ? kHealAt : kRainFrom;
      if (t < 18) {
        PlayAnim(kRaiseAnim);
      } else if (t < release) {
        PlayAnim(kHoldAnim);
      } else if (t < release + 6) {
        PlayAnim(kReleaseAnim);
      } else {
        PlayAnim(kIdleAnim);
      }
      break;
    }
    default: break;
  }
  CommonAnim();
}

// The chant over the body: it gathers from frame 30, holds, and flashes as it is released.
void Enemy9::DrawChant(const int* cells, int releaseAt) const {
  const int t = stateTimer;
  int cell = -1;
  if (t >= 30 && t < 57) {
    // Nine gather cells at three frames each cover frames 30 to 56; cell 8 then holds, and the
    // release alternates cells 10 and 9 every three frames.
    cell = ((t - 30) / 3) % 9;
  } else if (t >= 57 && t < releaseAt) {
    cell = 8;
  } else if (t >= releaseAt && t < releaseAt + 6) {
    cell = ((t - releaseAt) / 3) % 2 == 0 ? 10 : 9;
  }
  if (cell >= 0) Gfx_DrawRotated(screenX, screenY - footOffset, 1.0, 0.0, cells[cell], 1, 0);
}

void Enemy9::Draw() {
  DrawBody(enemy9Cells);
  if (state == Enemy9State::RainNear || state == Enemy9State::RainFar) DrawChant(enemy9RainCells, kRainFrom);
  if (state == Enemy9State::HealAll) DrawChant(enemy9HealCells, kHealAt);
  DrawGaugeAndSparks(kGaugeLift);
}
