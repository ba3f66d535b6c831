// A small battle for player and enemy tests: the player on the battle floor of area 8,
// whose tiles the test can knock out to make walls, enemies the test spawns, and key
// counters that advance frame by frame as the main loop would advance them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "chara/player.h"
#include "enemy/enemy.h"
#include "tests/chara/chara_fixture.h"

// An enemy that only does the shared bookkeeping; the test sets its state and sides.
class PlainEnemy : public Enemy {
 public:
  PlainEnemy(int x, int y, int direction) : Enemy(x, y, direction) {}
  void Setup() override {
    hp = maxHp = 100;
    footOffset = 10;
    AddBodyPoint(0, 10);  // one point at its feet
    for (int& g : sideGuardHp) g = 30;
  }
  void Update() override {
    MeasurePlayer();
    UpdateSides();
    CommonTick(false);
  }
  void Animate() override { CommonAnim(); }
  void Draw() override {}
};

class ArenaTest : public CharaTest {
 protected:
  // Floor centre tile (2, 2); a step of the dodge toward the next row is 12 along x/2 + y.
  static constexpr float kCentreX = 1536.0f;
  static constexpr float kCentreY = 1024.0f;

  void SetUp() override;
  void TearDown() override;

  // A fresh player at (x, y) facing `direction`, with the perks and skills of Progress.
  void StartPlayer(float x, float y, int direction, int mode = PlayerMode::Battle);
  // Takes the floor tile away: stepping onto it is blocked.
  void Hole(int row, int column);

  template <typename Kind, typename... Args>
  Kind& Spawn(Args... args) {
    auto enemy = std::make_unique<Kind>(args...);
    Kind& ref = *enemy;
    enemies.push_back(std::move(enemy));
    ref.Initialise(&player);
    RebuildLists();
    return ref;
  }

  void Hold(int key);
  void Release(int key);
  // One battle frame: keys advance, the player and then every enemy update and animate.
  void Frame();
  void Frames(int n);
  // One frame of the enemies alone (the player stands still).
  void EnemyFrame();

  Player player;
  std::vector<std::unique_ptr<Enemy>> enemies;

 private:
  void RebuildLists();
  bool held[256] = {};
};
