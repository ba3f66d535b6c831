// Everything thrown, placed or conjured that outlives the frame of whoever made it: the
// player's skills and the enemies' shots, blasts, beams and area effects. Each object is
// a small record with a kind number whose behaviour lives in the attack_kinds_* files.
#pragma once

#include <cstdint>
#include <vector>

#include "chara/basic_state.h"

class CharaCommon;

// Who made the object, and so whom it hurts.
namespace AttackOwner {
enum : int { Player = 0, Enemy = 1 };
}

// Kind numbers of the player's skills.
namespace AttackKind {
enum : int {
  Arrow = 20,
  ShadowB = 22,
  ShadowR = 23,
  ShadowL = 24,
  DamageFloor = 25,
  Bullet = 30,
  Barrier = 34,
};
}

// Kinds are numbered below this.
constexpr int kAttackKindCount = 40;

struct AttackObject : BasicState {
  // Starts at (x, y) with every target armed; images and sound may be null (nothing drawn,
  // nothing played). An enemy kind spawned without pictures or sound takes the pack's own.
  AttackObject(int owner, int kind, float x, float y, int damage, int facing, const int* images,
               const int* sound);
  // An idle object for the manager's spare list; Reset brings it to life.
  AttackObject() = default;
  // Everything as the constructor sets it; the target lists keep their room.
  void Reset(int owner, int kind, float x, float y, int damage, int facing, const int* images, const int* sound);
  void ReserveTargets(int count);

  // Player objects aim at the battle's enemies, enemy objects at the battle's player.
  void BuildTargets();
  // Like BuildTargets, but a target still in the battle keeps its bit and count.
  void RebuildTargets();
  // Hurts target i if it is armed, and disarms it.
  void HitTarget(int i, int damage, int attackerDir, int hitKind, int effectKind, CharaCommon* attacker);
  // Arms target i again once it has been disarmed for `frames` frames (0 never re-arms).
  void RearmTarget(int i, int frames);
  void RearmAll(int frames);

  // One frame of the kind's behaviour; true = finished, remove it.
  bool Update();
  // The lounge's variant of the player's kinds: same movement, sounds and lifetimes, no hits.
  bool UpdateInLounge();
  // Some kinds move to another draw layer as they draw, hence not const.
  void Draw();

  // The frame's closing bookkeeping every surviving object runs.
  void CommonTail();
  // Plays the object's own sound from the start; nothing without one.
  void PlaySound() const;
  void PlaySoundIfIdle() const;
  void LoopSoundIfIdle() const;
  void StopSound() const;
  void SetSoundVolume(int volume) const;
  bool SoundPlaying() const;
  // Cell c of the object's pictures centred at (x, y); nothing without pictures.
  void DrawCell(int c, int x, int y, double scale = 1.0, int mirrored = 0) const;

  int kind = 0;
  std::vector<CharaCommon*> targets;
  std::vector<uint8_t> canHit;  // one flag per target
  std::vector<int> sinceHit;    // frames each target has been disarmed
  const int* images = nullptr;
  const int* sound = nullptr;
  int alpha = 0;
  int facing = 0;
  int drawLayer = 0;  // which pass of the world draw shows it, 0..3
  int owner = AttackOwner::Player;
  int damage = 0;
  int chosenTarget = 0;

 private:
  void AppendBattleTargets();
  // Whom the object may aim at in the battle as it stands now: the enemies in list order,
  // or the player alone.
  int BattleTargetCount() const;
  CharaCommon* BattleTarget(int j) const;
  bool StillATarget(const CharaCommon* target) const;
};

// Draw layer a kind starts on.
int InitialDrawLayer(int kind);
