// Tiva, the character the user steers: diagonal walking, a dodge with invincibility
// frames, a three-stage swing that tests every enemy, three equipped skills and the
// perks bought at the update machine. The lounge uses the same class with the swing
// off and skills free.
#pragma once

#include <vector>

#include "chara/chara_common.h"

class Enemy;

namespace PlayerState {
enum : int { Idle = 0, Dodge = 1, Attack = 2, Skill1 = 3, Skill2 = 4, Skill3 = 5, Walk = 6 };
}

// Player::mode
namespace PlayerMode {
enum : int { Lounge = 0, Battle = 1 };
}

class Player : public CharaCommon {
 public:
  static constexpr int kBodyCells = 20;    // 64x64, 4 x 5
  static constexpr int kAttackCells = 24;  // 128x128, 6 x 4; animFrame 20..43

  Player() = default;

  void Release() override;
  void Initialise(int x, int y, int direction, int mode, std::vector<Enemy*> enemies, int hp,
                  int maxHp, int sp, int maxSp, int attackPower, float walkSpeed);
  void SetEnemies(const std::vector<Enemy*>& enemies);
  void ApplyPerks();
  void Update();
  void Animate();
  void Draw();
  void TrySkill(int slot, int keyCode);
  void UseSkill(int slot);
  // The most recently pressed of W, A, D, R as a direction, or -1 when none is held.
  int ReadDirectionKey() const;

  // animFrame 0..19 picks a body cell, 20..43 an attack cell.
  int CellHandle(int frame) const;

  int bodyCells[kBodyCells] = {};
  int attackCells[kAttackCells] = {};
  int seDodge = -1;
  int seAttack = -1;
  int seCurseFire = -1;
  int seCantSkill = -1;
  float walkSpeed = 0.0f;  // tenths of the unit step
  int attackPower = 0;
  int skillPower[3] = {};
  int mode = PlayerMode::Battle;
  std::vector<Enemy*> enemies;
  std::vector<bool> hitMarks;  // one per entry of enemies: already hit by this swing
  int skillSlots[3] = {};

 private:
  void StartActions();
  void SwingFrame();
  void PlaceOnScreen();
  void TickPerks();
};
