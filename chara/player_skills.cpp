// The three equipped skills: what a key press costs, and the frames of a skill state.
#include "app/main_loop.h"
#include "app/platform.h"
#include "battle/battle_hud.h"
#include "battle/drop_mgr.h"
#include "chara/attack_skills.h"
#include "chara/player.h"

namespace {

// A skill that spawns objects keeps its state until stateTimer reaches this.
constexpr int kSkillStateFrames = 18;
// Magcells the cell-use perk takes per point of SP it saved.
constexpr int kCellsPerSp = 10;

// Excludes None itself and anything at or past kSkillCount.
bool IsSkill(int id) { return id > SkillId::None && id < kSkillCount; }

}  // namespace

// Lounge mode skips the cost. With cellUsePerk the cost halves by integer division, 5 becoming 2,
// and cost * kCellsPerSp magcells are drained, 20 for a cost of 2.
void Player::TrySkill(int slot, int keyCode) {
  if (KeyCounter[keyCode] != 1) return;
  const int id = skillSlots[slot];
  if (!IsSkill(id)) {
    Snd_Play(seCantSkill, 1, 1);
    return;
  }
  if (mode == PlayerMode::Lounge) {
    SetState(PlayerState::Skill1 + slot);
    return;
  }
  int cost = SkillSpCost(id);
  if (cellUsePerk) cost /= 2;
  if (sp < cost) {
    Snd_Play(seCantSkill, 1, 1);
    return;
  }
  SetState(PlayerState::Skill1 + slot);
  sp -= cost;
  if (cellUsePerk && cost != 0) DropMgr::Instance().DrainMagcells(cost * kCellsPerSp);
}

// Runs on every frame of a skill state: flashes the HUD slot on frame 0, asks SpawnSkillObjects
// for this frame with skill and swing damage scaled by attackMul, and plays the cue it returns.
void Player::UseSkill(int slot) {
  const int id = skillSlots[slot];
  if (stateTimer == 0 && id != SkillId::None) BattleHud::Instance().FlashSkill(slot);
  if (IsSkill(id)) {
    const int damage = static_cast<int>(static_cast<float>(skillPower[slot]) * attackMul);
    const int swing = static_cast<int>(static_cast<float>(attackPower) * attackMul);
    switch (SpawnSkillObjects(id, stateTimer, *this, damage, swing)) {
      case SkillCue::Dodge: Snd_Play(seDodge, 1, 1); break;
      case SkillCue::Attack: Snd_Play(seAttack, 1, 1); break;
      case SkillCue::None: break;
    }
  }
  // An empty slot or a skill that spawns nothing returns to Idle on its first frame.
  if (!IsSkill(id) || !SkillSpawnsObjects(id) || stateTimer >= kSkillStateFrames) {
    SetState(PlayerState::Idle);
  }
}
