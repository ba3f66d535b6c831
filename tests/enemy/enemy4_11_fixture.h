// What the tests of enemy kinds 4 to 11 share on top of the arena: their sounds and
// pictures loaded from stand-ins, a look at the enemies' attack objects, and the player
// placed relative to an enemy.
#pragma once

#include <vector>

#include "chara/attack_manager.h"
#include "tests/enemy/arena_fixture.h"

class LateKindTest : public ArenaTest {
 protected:
  void SetUp() override;

  // The live enemy attack objects of one kind, in spawn order.
  std::vector<const AttackObject*> EnemyObjects(int kind) const;
  // The player at (dx, dy) from the enemy, with plenty of hit points.
  void PlacePlayer(const Enemy& e, float dx, float dy);
  // Puts the enemy in `state` as its own update would have: the next frame is its frame 0.
  static void Enter(Enemy& e, int state) {
    e.SetState(state);
    e.stateChanged = false;
  }
  // Runs enemy frames until `done` holds (true) or `limit` frames have passed (false).
  template <typename F>
  bool RunUntil(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      EnemyFrame();
    }
    return done();
  }
};
