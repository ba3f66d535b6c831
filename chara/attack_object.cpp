/*
 * Gives each attack object its target lists and its life frame by frame. Reset, which is the
 * constructor's whole body, fills the fields and builds three parallel vectors from the battle's
 * opposing side: targets, canHit and sinceHit. Index i means the same character in all three.
 * Update first re-arms targets, then runs the kind's update function from StepsOfKind. Only an
 * object that is not finished runs CommonTail, which counts disarmed frames, ticks the state timer
 * and places the object on screen. HitTarget hurts an armed target once and disarms it until its
 * count reaches the kind's rearm value.
 */
#include "chara/attack_object.h"

#include <algorithm>

#include "app/platform.h"
#include "chara/attack_kinds.h"
#include "chara/attack_manager.h"
#include "chara/chara_common.h"
#include "world/area_mgr.h"

AttackObject::AttackObject(int owner, int kind, float x, float y, int damage, int facing, const int* images,
                           const int* sound) {
  Reset(owner, kind, x, y, damage, facing, images, sound);
}

void AttackObject::Reset(int owner, int kind, float x, float y, int damage, int facing, const int* images,
                         const int* sound) {
  // Assigning only the base part resets position, timers and state while the target vectors keep
  // their capacity; BuildTargets below then clears and refills them.
  static_cast<BasicState&>(*this) = BasicState();
  this->kind = kind;
  this->images = images;
  this->sound = sound;
  alpha = 0;
  this->facing = facing;
  drawLayer = InitialDrawLayer(kind);
  this->owner = owner;
  this->damage = damage;
  chosenTarget = 0;
  posX = x;
  posY = y;
  // Only enemy objects fall back to the manager's per-kind pictures and sound, and only for a null
  // argument and a kind the manager lists.
  if (owner == AttackOwner::Enemy) {
    AttackManager& m = AttackManager::Instance();
    if (this->images == nullptr && m.HasKindCells(kind)) this->images = m.kindCells[kind];
    if (this->sound == nullptr && m.HasKindSound(kind)) this->sound = &m.kindSound[kind];
  }
  // Must come after owner is set, since owner decides which side is targeted.
  BuildTargets();
}

void AttackObject::ReserveTargets(int count) {
  // A negative count is treated as zero.
  const auto n = static_cast<std::size_t>(std::max(count, 0));
  targets.reserve(n);
  canHit.reserve(n);
  sinceHit.reserve(n);
}

int InitialDrawLayer(int kind) { return StepsOfKind(kind).drawLayer; }

void AttackObject::BuildTargets() {
  targets.clear();
  AppendBattleTargets();
  canHit.assign(targets.size(), 1);
  sinceHit.assign(targets.size(), 0);
}

void AttackObject::AppendBattleTargets() {
  for (int j = 0; j < BattleTargetCount(); ++j) targets.push_back(BattleTarget(j));
}

int AttackObject::BattleTargetCount() const {
  if (owner == AttackOwner::Player) return BattleEnemyCount();
  return BattlePlayer() != nullptr ? 1 : 0;
}

CharaCommon* AttackObject::BattleTarget(int j) const {
  return owner == AttackOwner::Player ? BattleEnemy(j) : BattlePlayer();
}

bool AttackObject::StillATarget(const CharaCommon* target) const {
  for (int j = 0; j < BattleTargetCount(); ++j) {
    if (BattleTarget(j) == target) return true;
  }
  return false;
}

void AttackObject::RebuildTargets() {
  // Each target keeps its own flag and count wherever it now stands; someone new starts
  // armed. Worked in place, so the lists keep their room and a battle does not allocate.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (!StillATarget(targets[i])) continue;
    targets[kept] = targets[i];
    canHit[kept] = canHit[i];
    sinceHit[kept] = sinceHit[i];
    ++kept;
  }
  targets.resize(kept);
  canHit.resize(kept);
  sinceHit.resize(kept);
  // The second pass puts the lists in the battle's order. Slots before j already hold battle
  // targets 0..j-1, so the search starts at j. Example: kept [B, A] and battle [A, B, C]. At j=0
  // it finds A at 1 and swaps, giving [A, B]; at j=1 B is in place; at j=2 it misses and inserts
  // C, armed, at the end.
  for (int j = 0; j < BattleTargetCount(); ++j) {
    CharaCommon* target = BattleTarget(j);
    const auto found = std::find(targets.begin() + j, targets.end(), target);
    if (found == targets.end()) {
      targets.insert(targets.begin() + j, target);
      canHit.insert(canHit.begin() + j, 1);
      sinceHit.insert(sinceHit.begin() + j, 0);
      continue;
    }
    const auto k = found - targets.begin();
    std::swap(targets[j], targets[k]);
    std::swap(canHit[j], canHit[k]);
    std::swap(sinceHit[j], sinceHit[k]);
  }
}

void AttackObject::HitTarget(int i, int dmg, int attackerDir, int hitKind, int effectKind, CharaCommon* attacker) {
  if (!canHit[i]) return;
  targets[i]->TakeHit(dmg, attackerDir, hitKind, effectKind, attacker);
  canHit[i] = 0;
}

// Re-arms only on exact equality, which works because the count rises by one per frame. Example
// with rearm 10: a target hit on frame t gets count 1 from that frame's CommonTail and reaches 10
// at the end of frame t+9. RearmAll at the start of t+10 then arms it again.
void AttackObject::RearmTarget(int i, int frames) {
  if (frames != 0 && sinceHit[i] == frames) {
    canHit[i] = 1;
    sinceHit[i] = 0;
  }
}

void AttackObject::RearmAll(int frames) {
  for (std::size_t i = 0; i < targets.size(); ++i) RearmTarget(static_cast<int>(i), frames);
}

bool AttackObject::Update() {
  const AttackKindSteps& steps = StepsOfKind(kind);
  // Armed again before the hit test, so a target can be hit exactly `rearm` frames after
  // its last hit.
  RearmAll(steps.rearm);
  // A finished object skips CommonTail, so its counts and its timer stop on that frame.
  if (steps.update != nullptr && steps.update(*this)) return true;
  CommonTail();
  return false;
}

// This path runs no re-arming pass of its own before the kind's update.
bool AttackObject::UpdateInLounge() {
  const auto update = StepsOfKind(kind).updateInLounge;
  if (update != nullptr && update(*this)) return true;
  CommonTail();
  return false;
}

void AttackObject::Draw() {
  if (const auto draw = StepsOfKind(kind).draw) draw(*this);
}

// Runs after the kind's update, so the screen position reflects this frame's movement.
void AttackObject::CommonTail() {
  for (std::size_t i = 0; i < canHit.size(); ++i) {
    if (!canHit[i]) ++sinceHit[i];
  }
  TickStateTimer();
  WorldToScreen(posX, posY, &screenX, &screenY);
}

void AttackObject::PlaySound() const {
  if (sound != nullptr) Snd_Play(*sound, 1, 1);
}

void AttackObject::PlaySoundIfIdle() const {
  if (sound != nullptr && !Snd_IsPlaying(*sound)) Snd_Play(*sound, 1, 1);
}

void AttackObject::LoopSoundIfIdle() const {
  if (sound != nullptr && !Snd_IsPlaying(*sound)) Snd_Play(*sound, 3, 1);
}

void AttackObject::StopSound() const {
  if (sound != nullptr) Snd_Stop(*sound);
}

void AttackObject::SetSoundVolume(int volume) const {
  if (sound != nullptr) Snd_SetVolume(volume, *sound);
}

bool AttackObject::SoundPlaying() const { return sound != nullptr && Snd_IsPlaying(*sound) != 0; }

// c must be below the number of cells behind images; the cell is drawn without rotation.
void AttackObject::DrawCell(int c, int x, int y, double scale, int mirrored) const {
  if (images != nullptr) Gfx_DrawRotated(x, y, scale, 0.0, images[c], 1, mirrored);
}
