// What every hostile creature shares: the measured player, the four sides with guard
// durability, counters, breaks and the exposed weak point, magcell collection, the drop
// rolled on death, the facing moves the kinds build their AI from, and the HP gauge.
#pragma once

#include <span>

#include "chara/chara_common.h"

class Player;

// Values of state that mean the same in every kind; 1..9 belong to the kinds.
namespace EnemyState {
enum : int { Idle = 0, Walk = 1, Stunned = kStateStunned, Dying = kStateDying, Collecting = 12 };
}

// Indices of dropWeights (the drop kinds of the drop manager), [4] being no item.
namespace DropWeight {
enum : int { HpRecovery = 0, SpRecovery = 1, AttackUp = 2, SpeedUp = 3, Nothing = 4 };
}

// A kind's numbers for the shared collection pattern.
struct CollectionRule {
  float triggerDistSq;  // starts when the player is at least this far (squared)
  int minAge;           // lifeFrames needed before the first collection
  int period;           // frames between drains
  int heal;
  float noticeDistSq;   // a drain with the player closer than this is noticed
};

// What the collection step asks the kind to react to, in this order: the player came
// close as magcells were drained, then the enemy was hit (both may happen at once).
struct CollectionEvents {
  bool noticed;
  bool disturbed;
};

struct BodyOffset {
  int dx;
  int dy;
};

// What a kind's Setup fills in; guard durability is the same on all four sides.
struct EnemySetup {
  int hp;
  int cellDrain;
  int footOffset;
  int popupHeight;
  int guard;
  std::span<const BodyOffset> bodyPoints;
  int dropWeights[5];
};

// SetAnimFrame's arguments for one state.
struct AnimRow {
  int ticks;
  int count;
  int baseDown;  // first cell for directions 1 and 2
  int baseUp;    // first cell for directions 0 and 3
};

class Enemy : public CharaCommon {
 public:
  Enemy(int x, int y, int direction);

  void Release() override {}
  // Runs Setup, then remembers the player (so Setup must not use it).
  virtual void Initialise(Player* player);
  virtual void Setup() = 0;
  virtual void Update() = 0;
  virtual void Animate() = 0;
  virtual void Draw() = 0;

  void UpdateSides();
  void ApplyPerks();
  bool FaceIfOnDiagonal();
  void FacePlayer();
  void FaceAwayFromPlayer();
  void CrossToPlayerDiagonal();
  void ReverseIfBlocked(int speed);
  void TurnAsideIfBlocked(int speed);
  void DrawHpGauge(int lift);
  void DrawSideMarker(int d);

  // Helpers the kinds share.
  void MeasurePlayer();
  // Turns to the player's diagonal when it stands within 20 pixels of it; else keeps.
  void AimAtPlayerDiagonal();
  // Whether (x, y) lies within reach of the facing diagonal, as the aim test judges it.
  bool OnFacingDiagonal(float x, float y, float reachSq) const;
  // Tested after the kind's state machine: roaming far from the player, undisturbed and
  // old enough, the enemy starts collecting.
  void StartCollectingIfAlone(const CollectionRule& rule, bool roaming);
  // One frame of Collecting: the mark, the drain and the heal on the period; says what
  // the kind must react to.
  CollectionEvents CollectTick(const CollectionRule& rule);
  // Hit points, guards, body points, drops and perks, and the first screen position. The
  // kinds that never take the player's perks pass Ignored (no drop raise, no cheaper
  // drain, no faster guard wear).
  enum class Perks { Taken, Ignored };
  void ApplySetup(const EnemySetup& setup, Perks perks = Perks::Taken);
  void RequestSides(int front, int back, int right, int left);
  void PlayAnim(const AnimRow& row) { SetAnimFrame(row.ticks, row.count, row.baseDown, row.baseUp); }
  // An enemy-owned attack object; images and sound may be null (the pack's own then).
  void SpawnAttack(int kind, float x, float y, int power, int param, const int* images, const int* sound);
  // The body: downCells for the first frames of dying, else the tinted cell of `cells`.
  void DrawBody(std::span<const int> cells);
  // What every kind draws over its body: the HP gauge and the hit sparks.
  void DrawGaugeAndSparks(int lift);
  // Hits the player with this enemy as the attacker.
  void HitPlayer(int damage, int effectKind);
  bool PlayerDodging() const;

  float toPlayerX = 0.0f;
  float toPlayerY = 0.0f;
  float toPlayerSlope = 1.0f;
  float toPlayerDistSq = 0.0f;
  int cellDrain = 0;
  Player* player = nullptr;
  int dropWeights[5] = {};
};

// Shared enemy pictures and sounds, loaded once per battle.
extern int enemyGaugeCells[3];
extern int enemy0Cells[26];  // 0..15 body sheet, 16..25 attack sheet
extern int enemy1Cells[24];
extern int enemy2Cells[42];
extern int enemy3Cells[36];
extern int effect2Cells[6];
extern int effect3Cells[6];
extern int seEnemy0Strike;
extern int seEnemy1Fire;
extern int seEnemy2Walk;
extern int seEnemy2Attack;
extern int seEnemy2Attack2;
extern int seEnemy2Smog;
extern int seEnemy3Dash;
extern int seEnemy3Cue;

// The aim test's rule for one direction: (dx, dy) from the enemy lies on that facing
// diagonal within `halfBand` pixels vertically (20 for aiming; some strikes reach wider).
// Never true straight above or below (dx 0).
bool DiagonalRuleHolds(int dir, float dx, float dy, float halfBand = 20.0f);

void LoadEnemyImages();
void LoadEnemySounds();
