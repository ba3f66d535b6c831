// Finds the way across the lounge's floor to a chosen place, as a person who knows the
// room would: the floor's walls are read once per target, and each frame the walker
// names the one diagonal key that brings Tiva a step nearer. Tiva walks along the floor's
// two diagonal axes (W and D along one, A and R along the other), so the way is planned
// on a grid of those axes.
#pragma once

#include <functional>
#include <vector>

#include "tests/autoplay/pilot/floor_grid.h"

class FloorWalker {
 public:
  // Whether a world point lies in the place the walker is sent to.
  using Goal = std::function<bool(float x, float y)>;

  // A way to every cell of the current area's floor from which the goal is reachable.
  // Cells count as goal only when the goal holds over the whole cell and a small margin
  // around it: Tiva takes one more step after her key comes up, and must still stand in
  // the goal after it.
  // False when no way leads from (fromX, fromY) to the goal.
  bool Plan(const Goal& goal, float fromX, float fromY);

  // The key of the next step from (x, y), or -1 when (x, y) is in a goal cell already or
  // no way leads there.
  int NextKey(float x, float y) const;
  bool Arrived(float x, float y) const;

 private:
  static constexpr float kCell = 8.0f;
  static constexpr float kMargin = 6.0f;
  static constexpr int kUnreached = floor_grid::kUnreached;

  int CellOf(float x, float y) const;

  float uMin = 0.0f;  // u = y - x / 2, v = y + x / 2: the floor's diagonal axes
  float vMin = 0.0f;
  int columns = 0;  // along u
  int rows = 0;     // along v
  std::vector<int> distance;
};
