// A battle without a scene for attack-object tests: a player and enemies built here and
// published as the battle's, the attack pictures and sounds loaded from stand-in files,
// and a camera over an area of choice.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "chara/attack_manager.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "tests/chara/chara_fixture.h"

// An enemy that only stands and takes hits, one body point at its feet.
class StandingEnemy : public Enemy {
 public:
  StandingEnemy(float x, float y, int hitPoints);
  void Setup() override {}
  void Update() override {}
  void Animate() override {}
  void Draw() override {}
};

class AttackTest : public CharaTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new enemy at (x, y), appended to the battle's list.
  StandingEnemy& AddEnemy(float x, float y, int hitPoints = 1000);
  AttackObject& SpawnEnemyObject(int kind, float x, float y, int damage = 10, int facing = 0);
  AttackObject& SpawnPlayerObject(int kind, float x, float y, int damage = 10, int facing = 0);
  // Runs `frames` battle frames of the attack objects.
  void Run(int frames);
  // The battle's player objects and enemy objects.
  std::vector<std::unique_ptr<AttackObject>>& PlayerObjects();
  std::vector<std::unique_ptr<AttackObject>>& EnemyObjects();
  // Draw calls of the pictures cut from this file.
  int DrawsOf(const std::string& path) const;

  Player player;
  std::vector<std::unique_ptr<StandingEnemy>> enemies;
};
