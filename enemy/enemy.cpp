/*
 * Gives every enemy the combat upkeep it shares on top of CharaCommon: setup from an EnemySetup,
 * guarded sides, drops and the offset to the player. Initialise runs Setup before storing the
 * player, so Initialise has not yet set player while Setup runs. UpdateSides is the per-frame
 * core: it turns side requests made relative to the facing into absolute marks, lets broken
 * guards, weakness and red tint override them, sets counterActive from the side facing the player,
 * rolls the drop and parks a dying enemy. ApplyPerks changes cell drain and drop odds from the
 * equipped perks.
 */
#include "enemy/enemy.h"

#include "app/platform.h"
#include "app/save.h"
#include "battle/drop_mgr.h"
#include "chara/attack_manager.h"
#include "chara/attack_skills.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "world/area_mgr.h"

namespace {

// Absolute direction of relative side r for an enemy facing f: front, back, right, left.
constexpr int kSideTurn[4] = {0, 2, 3, 1};
// Facing 3, r 2: (3 + 3) % 4 = 2.
int SideDirection(int facing, int r) { return (facing + kSideTurn[r]) % 4; }

// wasHit clears after this many counted frames.
constexpr int kHitMemoryFrames = 600;
constexpr int kParkFrame = 15;
// On dying frame kParkFrame the enemy is moved to this position on both axes.
constexpr float kParked = 10000.0f;

}  // namespace

Enemy::Enemy(int x, int y, int dir) {
  direction = dir;
  posX = static_cast<float>(x);
  posY = static_cast<float>(y);
}

void Enemy::Initialise(Player* p) {
  Setup();
  player = p;
}

// hp and maxHp both take setup.hp and each side's guard starts at setup.guard; perks run after
// dropWeights are copied because ApplyPerks rewrites them.
void Enemy::ApplySetup(const EnemySetup& setup, Perks perks) {
  hp = maxHp = setup.hp;
  cellDrain = setup.cellDrain;
  footOffset = setup.footOffset;
  popupHeight = setup.popupHeight;
  for (int& g : sideGuardHp) g = setup.guard;
  for (const BodyOffset& p : setup.bodyPoints) AddBodyPoint(p.dx, p.dy);
  for (int i = 0; i < 5; ++i) dropWeights[i] = setup.dropWeights[i];
  if (perks == Perks::Taken) ApplyPerks();
  WorldToScreen(posX, posY, &screenX, &screenY);
}

// Stored relative to the facing; UpdateSides turns them into absolute sides.
void Enemy::RequestSides(int front, int back, int right, int left) {
  sideRequest[RelativeSide::Front] = front;
  sideRequest[RelativeSide::Back] = back;
  sideRequest[RelativeSide::Right] = right;
  sideRequest[RelativeSide::Left] = left;
}

void Enemy::SpawnAttack(int kind, float x, float y, int power, int param, const int* images,
                        const int* sound) {
  AttackManager::Instance().Spawn(AttackOwner::Enemy, kind, x, y, power, param, images, sound);
}

// A missing target reads as offset 0; a zero x offset gets slope 1.
void Enemy::MeasurePlayer() {
  toPlayerX = targetX != nullptr ? *targetX - posX : 0.0f;
  toPlayerY = targetY != nullptr ? *targetY - posY : 0.0f;
  toPlayerSlope = toPlayerX == 0.0f ? 1.0f : toPlayerY / toPlayerX;
  toPlayerDistSq = toPlayerX * toPlayerX + toPlayerY * toPlayerY;
}

void Enemy::UpdateSides() {
  // The collection sound is not restarted while playing.
  if (state == EnemyState::Collecting && !Snd_IsPlaying(seCollection)) Snd_Play(seCollection, 1, 1);
  const bool faced = direction >= 0 && direction <= 3;

  if (faced) {
    for (int r = 0; r < 4; ++r) {
      const int request = sideRequest[r];
      // A request outside None..Counter leaves that side's mark as it was.
      if (request >= SideState::None && request <= SideState::Counter) {
        sideMark[SideDirection(direction, r)] = request;
      }
    }
    // A countering front holds the worn-out sides together until it stops.
    if (sideMark[SideDirection(direction, RelativeSide::Front)] != SideState::Counter) {
      for (int r = 0; r < 4; ++r) {
        int& mark = sideMark[SideDirection(direction, r)];
        if (sideGuardHp[r] <= 0 && mark != SideState::Counter) mark = SideState::Break;
      }
    }
  }
  if (weakExposed) {
    // Weakness exposes every side but a countering one; red tint, applied after, turns every side
    // to Counter.
    for (int& mark : sideMark) {
      if (mark != SideState::Counter) mark = SideState::Exposed;
    }
  }
  if (redTint) {
    for (int& mark : sideMark) mark = SideState::Counter;
  }
  // Looks at the side opposite the player's facing: facing 1 checks sideMark[3].
  counterActive = player != nullptr && player->direction >= 0 &&
                  sideMark[(player->direction + 2) % 4] == SideState::Counter;

  // One draw on every call keeps the random sequence independent of when deaths happen.
  const int roll = Sys_Random(99);
  // Drops once, on dying frame 1, by cumulative weight: weights 20, 10, 0, 0, 0 and roll 25 pick
  // kind 1; a roll at or above the total drops nothing.
  if (state == EnemyState::Dying && stateTimer == 1) {
    int sum = 0;
    for (int kind = 0; kind < 5; ++kind) {
      sum += dropWeights[kind];
      if (roll < sum) {
        DropMgr::Instance().SpawnDrop(kind, static_cast<int>(posX), static_cast<int>(posY));
        break;
      }
    }
  }

  if (faced) {
    // Copies the absolute marks back into facing-relative order.
    for (int r = 0; r < 4; ++r) sideGuard[r] = sideMark[SideDirection(direction, r)];
  }
  // The timer only counts while wasHit is set.
  if (wasHit && ++wasHitTimer >= kHitMemoryFrames) {
    wasHit = false;
    wasHitTimer = 0;
  }
  if (state == EnemyState::Dying && stateTimer == kParkFrame) {
    posX = kParked;
    posY = kParked;
  }
}

namespace {

struct DropRaiser {
  int perk;
  int weight;  // index of dropWeights raised
  int amount;
};
constexpr DropRaiser kDropRaisers[] = {
    {PerkId::DropUpHp, DropWeight::HpRecovery, 10},   {PerkId::DropUpSp, DropWeight::SpRecovery, 10},
    {PerkId::DropUpAtk, DropWeight::AttackUp, 10},    {PerkId::DropUpSpd, DropWeight::SpeedUp, 10},
    {PerkId::DropUpHp2, DropWeight::HpRecovery, 30},  {PerkId::DropUpSp2, DropWeight::SpRecovery, 30},
    {PerkId::DropUpAtk2, DropWeight::AttackUp, 30},   {PerkId::DropUpSpd2, DropWeight::SpeedUp, 30},
};

const DropRaiser* FindDropRaiser(int perk) {
  for (const DropRaiser& r : kDropRaisers) {
    if (r.perk == perk) return &r;
  }
  return nullptr;
}

}  // namespace

void Enemy::ApplyPerks() {
  for (int perk : Progress.equippedPerks) {
    // Truncates: cellDrain 10 becomes 7.
    if (perk == PerkId::CellGuard) cellDrain = static_cast<int>(static_cast<float>(cellDrain) * 0.75f);
    if (perk == PerkId::CellGuard2) cellDrain = static_cast<int>(static_cast<float>(cellDrain) * 0.5f);
    if (perk == PerkId::ProtectBreak) protectBreakPerk = true;
    const DropRaiser* raiser = FindDropRaiser(perk);
    if (raiser == nullptr) continue;
    // The first raiser takes its amount evenly from the other possible outcomes, and
    // ends the look at the perks.
    dropWeights[raiser->weight] += raiser->amount;
    int positive = 0;
    for (int w : dropWeights) positive += w > 0 ? 1 : 0;
    for (int j = 0; j < 5; ++j) {
      // A raiser on index 0 with weights 40, 30, 30, 0, 0 gives 50, 30, 30; three are positive, so
      // each other positive one loses 10 / 2 = 5, ending at 50, 25, 25.
      if (j != raiser->weight && dropWeights[j] > 0) dropWeights[j] -= raiser->amount / (positive - 1);
    }
    return;
  }
}
