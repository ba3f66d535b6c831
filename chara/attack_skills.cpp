/*
 * Holds the skill tables and turns a frame of a skill's state into spawned attack objects. kSkills
 * is indexed by id and gives the cost, power and name key that the Skill accessors read; each
 * accessor answers -1 or null outside 0..20. kSpawns lists the skills that put objects down. Each
 * row gives the frame the skill fires on, an offset per caster direction, which damage it carries,
 * and which shared pictures and sound of AttackManager it uses. SpawnSkillObjects can be called on
 * every frame of the skill state and acts only on the listed frame.
 */
#include "chara/attack_skills.h"

#include "app/text.h"
#include "chara/attack_kinds.h"
#include "chara/attack_manager.h"
#include "chara/chara_common.h"

namespace {

struct SkillRow {
  const char* name;  // catalogue key
  int spCost;
  int power;  // -1: the player's attack power
};

// Row order must follow SkillId, since the id is the index.
constexpr SkillRow kSkills[kSkillCount] = {
    {"skill.name.0", 0, 0},
    {"skill.name.1", 0, -1},
    {"skill.name.2", 0, -1},
    {"skill.name.3", 0, -1},
    {"skill.name.4", 20, 20},
    {"skill.name.5", 20, 30},
    {"skill.name.6", 20, 5},
    {"skill.name.7", 150, 0},
    {"skill.name.8", 50, 100},
    {"skill.name.9", 70, 50},
    {"skill.name.10", 50, 10},
    {"skill.name.11", 100, 0},
    {"skill.name.12", 50, 0},
    {"skill.name.13", 40, 40},
    {"skill.name.14", 50, 20},
    {"skill.name.15", 80, 100},
    {"skill.name.16", 30, 50},
    {"skill.name.17", 40, 60},
    {"skill.name.18", 200, 0},
    {"skill.name.19", 120, 300},
    {"skill.name.20", 100, 120},
};

bool Known(int id) { return id >= 0 && id < kSkillCount; }

// Where a skill's object appears, relative to the caster, by the caster's direction.
struct Offset {
  float dx;
  float dy;
};
using OffsetsByDirection = Offset[4];

// "n across and n/2 along y to the front" for the four diagonals.
constexpr Offset Front(float across, int dir) {
  return {static_cast<float>(kFacingSignX[dir]) * across, static_cast<float>(kFacingSignY[dir]) * across / 2};
}

enum class Damage { None, Skill, Attack };
enum class Pictures { Arrow, Shadow, Bullet, Floor, Circle };
enum class Sound { None, Arrow, Bullet, Floor, Circle };

struct SkillSpawn {
  int id;
  int atTimer;
  SkillCue cue;
  int kind;
  OffsetsByDirection offsets;
  Damage damage;
  bool facesCaster;  // otherwise facing 0
  Pictures pictures;
  Sound sound;
};

// One row per id, since FindSpawn takes the first match; ids not listed here, such as Bomb, spawn
// nothing. The floor fires on state frame 15 at the caster's own spot, and the barrier at offset
// (0, 12) in every direction.
constexpr SkillSpawn kSpawns[] = {
    {SkillId::Arrow, 0, SkillCue::Dodge, AttackKind::Arrow,
     {Front(80, 0), Front(80, 1), Front(80, 2), Front(80, 3)}, Damage::Skill, true, Pictures::Arrow, Sound::Arrow},
    {SkillId::ShadowB, 0, SkillCue::Attack, AttackKind::ShadowB,
     {Front(100, 0), Front(100, 1), Front(100, 2), Front(100, 3)}, Damage::Attack, true, Pictures::Shadow,
     Sound::None},
    {SkillId::ShadowR, 0, SkillCue::Attack, AttackKind::ShadowR,
     {{-50, -55}, {-110, 25}, {50, 55}, {110, -25}}, Damage::Attack, true, Pictures::Shadow, Sound::None},
    {SkillId::ShadowL, 0, SkillCue::Attack, AttackKind::ShadowL,
     {{-110, -25}, {-50, 55}, {110, 25}, {50, -55}}, Damage::Attack, true, Pictures::Shadow, Sound::None},
    {SkillId::Bullet, 0, SkillCue::None, AttackKind::Bullet,
     {Front(40, 0), Front(40, 1), Front(40, 2), Front(40, 3)}, Damage::Skill, true, Pictures::Bullet, Sound::Bullet},
    {SkillId::DamageFloor, 15, SkillCue::None, AttackKind::DamageFloor,
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, Damage::Skill, false, Pictures::Floor, Sound::Floor},
    {SkillId::Barrier, 0, SkillCue::None, AttackKind::Barrier,
     {{0, 12}, {0, 12}, {0, 12}, {0, 12}}, Damage::None, false, Pictures::Circle, Sound::Circle},
};

// Returns the start of the manager's arrays; the trailing nullptr covers values outside the
// enumeration.
const int* PicturesOf(Pictures p) {
  AttackManager& m = AttackManager::Instance();
  switch (p) {
    case Pictures::Arrow: return m.arrowCells;
    case Pictures::Shadow: return m.shadowCells;
    case Pictures::Bullet: return m.bulletCells;
    case Pictures::Floor: return m.floorCells;
    case Pictures::Circle: return m.circleCells;
  }
  return nullptr;
}

const int* SoundOf(Sound s) {
  AttackManager& m = AttackManager::Instance();
  switch (s) {
    case Sound::None: return nullptr;
    case Sound::Arrow: return &m.seArrow;
    case Sound::Bullet: return &m.seBullet;
    case Sound::Floor: return &m.seDamageFloor;
    case Sound::Circle: return &m.seMagicCircle;
  }
  return nullptr;
}

const SkillSpawn* FindSpawn(int id) {
  for (const SkillSpawn& s : kSpawns) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

}  // namespace

int SkillSpCost(int id) { return Known(id) ? kSkills[id].spCost : -1; }

int SkillPower(int id) { return Known(id) ? kSkills[id].power : -1; }

const char* SkillNameKey(int id) { return Known(id) ? kSkills[id].name : nullptr; }

const char* SkillName(int id) { return Known(id) ? Text(kSkills[id].name) : nullptr; }

bool SkillSpawnsObjects(int id) { return FindSpawn(id) != nullptr; }

SkillCue SpawnSkillObjects(int id, int stateTimer, CharaCommon& caster, int skillDamage, int attackDamage) {
  const SkillSpawn* spawn = FindSpawn(id);
  // Every other frame returns None, so calling this on each frame spawns only once.
  if (spawn == nullptr || spawn->atTimer != stateTimer) return SkillCue::None;
  // A direction outside 0..3 uses direction 0's offset, though the facing below still passes the
  // raw direction.
  const int dir = caster.direction >= 0 && caster.direction < 4 ? caster.direction : 0;
  const Offset at = spawn->offsets[dir];
  // Example: the barrier's Damage::None gives 0, and a shadow takes attackDamage.
  const int damage = spawn->damage == Damage::Skill ? skillDamage : spawn->damage == Damage::Attack ? attackDamage : 0;
  if (spawn->kind == AttackKind::Barrier) caster.wasHit = false;
  AttackManager::Instance().Spawn(AttackOwner::Player, spawn->kind, caster.posX + at.dx, caster.posY + at.dy, damage,
                                  spawn->facesCaster ? caster.direction : 0, PicturesOf(spawn->pictures),
                                  SoundOf(spawn->sound));
  return spawn->cue;
}
