// What the player and every enemy share: hit points, the damage model with guards,
// counter, barrier, weak point and perks, stun and dying, timed effects, hit sparks,
// floating numbers and the body points the attack shapes test.
#pragma once

#include <vector>

#include "chara/basic_state.h"

// Values of sideMark and sideGuard.
namespace SideState {
enum : int { None = 0, Guard = 1, Counter = 2, Break = 3, Exposed = 4 };
}

// How a hit meets guards, invincibility and barriers.
namespace HitKind {
enum : int { Normal = 0, Unguarded = 1, Unblockable = 2 };
}

// Indices of sideGuard and sideGuardHp, relative to the facing.
namespace RelativeSide {
enum : int { Front = 0, Back = 1, Right = 2, Left = 3 };
}

// Character states every class shares.
constexpr int kStateStunned = 10;
constexpr int kStateDying = 11;

// Frames of the fade from black as a character appears; the tick ends it, the tint ramps over it.
constexpr int kFadeInFrames = 50;

struct HitEffect {
  int x;  // world, already offset by footOffset
  int y;
  int timer;
  int kind;
};

struct Popup {
  int value;  // positive = damage, negative = healing
  int age;
  bool shown;
  bool dodge;
  bool altColour;  // cyan instead of green for negative values
};

class CharaCommon : public BasicState {
 public:
  CharaCommon();
  virtual ~CharaCommon() = default;
  // Frees what the character loaded itself.
  virtual void Release() {}

  void AddBodyPoint(int dx, int dy);
  void ScaleAttack(float f);
  void ScaleSpeed(float f);
  // attacker may be null; it only matters to a counter.
  void TakeHit(int damage, int attackerDir, int hitKind, int effectKind, CharaCommon* attacker);
  void Heal(int n);
  void Stun(int frames);
  void StartBarrier(int frames, int kind);
  void ExposeWeakness();
  // The player passes true: it places itself on the screen.
  void CommonTick(bool ownScreenPos);
  void CommonAnim();
  void ApplyTint();
  void DrawHitEffects();
  void DrawPopups(int colourMode);
  void PlayHitSound(int effectKind);

  // Attack shapes against this character's body points; true at the first point inside.
  bool HitCircle(float x, float y, float r) const;
  bool HitEllipse(float x, float y, int ry, int rx) const;
  bool OutsideEllipse(float x, float y, int ry, int rx) const;
  bool HitBand(float x, float y, int dir, int width) const;

  int hp = 0;
  int maxHp = 0;
  int sp = 0;
  int maxSp = 0;
  int sideRequest[4] = {};
  int sideMark[4] = {};   // SideState per absolute direction
  int sideGuard[4] = {};  // SideState per RelativeSide
  int sideGuardHp[4] = {};
  std::vector<int> bodyPointsX;
  std::vector<int> bodyPointsY;
  bool removeMe = false;
  int flashTimer = 0;
  bool flashActive = false;
  bool fadeIn = false;
  int fadeInTimer = 0;
  std::vector<HitEffect> hitEffects;
  int stunFrames = 0;
  int stateAfterStun = 0;
  std::vector<Popup> popups;
  int popupHeight = 0;
  int footOffset = 0;
  bool invincible = false;
  bool counterActive = false;
  bool redTint = false;
  int redTintTimer = 0;
  bool wasHit = false;
  int wasHitTimer = 0;
  float attackMulBase = 1.0f;
  float attackMul = 1.0f;
  float speedMulBase = 1.0f;
  float speedMul = 1.0f;
  bool noDamage = false;
  bool barrierActive = false;
  int barrierTimer = 0;
  int barrierFrames = 0;
  int barrierHits = 0;
  int barrierKind = 0;  // 0 ends after 3 absorbed hits, 1 after 5
  bool weakExposed = false;
  int weakTimer = 0;
  int weakFrames = 0;
  bool cellUsePerk = false;
  bool cellUpPerk = false;
  bool protectBreakPerk = false;
  bool lastStandArmed = false;
  bool lastStandPerk = false;
  bool desperationPerk = false;
  bool desperationActive = false;
  bool forceThroughPerk = false;
  bool cellUp2Perk = false;
};
