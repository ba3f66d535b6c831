// The skills the player can equip (their costs, powers and names), the perk numbers, and
// what each skill spawns on which frame of the skill state.
#pragma once

class CharaCommon;

constexpr int kSkillCount = 21;  // ids 0..20; 0 is the empty slot

namespace SkillId {
enum : int {
  None = 0,
  ShadowB = 1,
  ShadowR = 2,
  ShadowL = 3,
  Bullet = 4,
  Arrow = 5,
  DamageFloor = 6,
  Barrier = 7,
  Bomb = 8,
  Screw = 9,
  Shave = 10,
  AttackUp = 11,
  SpeedUp = 12,
  Thunder = 13,
  CurseFire = 14,
  Cross = 15,
  Bullet2 = 16,
  Arrow2 = 17,
  Barrier2 = 18,
  Bomb2 = 19,
  Screw2 = 20,
};
}

// -1 for ids outside 0..20.
int SkillSpCost(int id);
// -1 also for the shadows 1..3, whose damage is the player's attack power.
int SkillPower(int id);
// The name the menus show, in the chosen language, and its catalogue key; nullptr for ids
// outside 0..20.
const char* SkillName(int id);
const char* SkillNameKey(int id);

constexpr int kPerkCount = 28;  // ids 0..27; 0 is the empty slot

namespace PerkId {
enum : int {
  None = 0,
  DropUpHp = 1,
  DropUpSp = 2,
  DropUpAtk = 3,
  DropUpSpd = 4,
  HpUp = 5,
  SpUp = 6,
  AtkUp = 7,
  SpdUp = 8,
  QuarterRecover = 9,
  CellGuard = 10,
  CellUp = 11,
  CellUse = 12,
  ProtectBreak = 13,
  LastStand = 14,
  HalfRecover = 15,
  Desperation = 16,
  ForceThrough = 17,
  DropUpHp2 = 18,
  DropUpSp2 = 19,
  DropUpAtk2 = 20,
  DropUpSpd2 = 21,
  HpUp2 = 22,
  SpUp2 = 23,
  AtkUp2 = 24,
  SpdUp2 = 25,
  CellGuard2 = 26,
  CellUp2 = 27,
};
}

// The sound the caster plays itself as a skill's objects appear.
enum class SkillCue { None, Dodge, Attack };

// Whether the skill puts anything on the floor; the others end their state at once.
bool SkillSpawnsObjects(int id);

// Frame `stateTimer` of the caster's skill state for skill `id`: spawns that frame's
// objects (owned by the player) in front of the caster and says which of its own sounds
// the caster plays. skillDamage and attackDamage are already scaled by its attack
// multiplier. The barrier clears the caster's wasHit as it is cast.
SkillCue SpawnSkillObjects(int id, int stateTimer, CharaCommon& caster, int skillDamage, int attackDamage);
