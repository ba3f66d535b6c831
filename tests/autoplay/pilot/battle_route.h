// The way round the holes of a battle floor. Some floors are rings or crosses of tiles,
// and an enemy across a gap is not reached by walking straight at it: the pilot keeps a
// coarse map of the floor (read once per battle, as a player learns the room) and,
// when the straight walk meets a gap, heads along the shortest way on the floor's two
// diagonal axes instead.
#pragma once

#include <vector>

#include "tests/autoplay/pilot/floor_grid.h"

class BattleRoute {
 public:
  // The diagonal (0..3) to walk from (fromX, fromY) to reach (toX, toY): the straight one
  // while the straight line stays on the floor, else the first step of the shortest way.
  int DirectionToward(int battleNo, float fromX, float fromY, float toX, float toY);

 private:
  static constexpr float kCell = 16.0f;

  void ReadFloor(int battleNo);
  int CellOf(float x, float y) const;
  // Fills `distance` from the goal cell, unless it is filled from near there already.
  void SpreadFrom(int goal);
  // The floor cell nearest to (x, y), for points that stand just off the map.
  int NearestFloorCell(float x, float y) const;

  int mapBattle = -1;
  floor_grid::Layout grid{};
  std::vector<bool> floor;
  std::vector<int> distance;
  int spreadGoal = -1;
};
