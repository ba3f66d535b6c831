// What every hostile creature shares: the measured player, the four sides with guard
// durability, counters, breaks and the exposed weak point, magcell collection, the drop
// rolled on death, the facing moves the kinds build their AI from, and the HP gauge.
#pragma once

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

// What the collection step asks the kind to react to.
enum class CollectionEvent { None, Noticed, Disturbed };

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
  // The trigger (outside Collecting, when roaming) and the timed drain and heal.
  CollectionEvent StepCollection(const CollectionRule& rule, bool roaming);
  // The shared body draw: downCells while dying, else the tinted cell; then gauge and sparks.
  void DrawBody(const int* cells, int lift);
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

void LoadEnemyImages();
void LoadEnemySounds();
