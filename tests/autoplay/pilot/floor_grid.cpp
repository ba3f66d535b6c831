/*
 * Lays a grid on the diagonal axes over the current area and fills step distances across it by
 * breadth-first search.
 */
#include "tests/autoplay/pilot/floor_grid.h"

#include <cmath>

#include "world/area_mgr.h"

namespace floor_grid {

Layout CoverArea(float cell) {
  const auto width = static_cast<float>(AreaWidth);
  const auto height = static_cast<float>(AreaHeight);
  const float uMin = -width / 2.0f;
  // u = y - x/2 spans from -width/2 to height, and v = y + x/2 spans from 0 to height + width/2;
  // the extra column and row cover rounding.
  return {uMin, 0.0f, static_cast<int>(std::ceil((height - uMin) / cell)) + 1,
          static_cast<int>(std::ceil((height + width / 2.0f) / cell)) + 1};
}

void Spread(const std::vector<bool>& floor, int columns, int rows, std::deque<int>& open,
            std::vector<int>& distance) {
  constexpr int kNeighbours[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
  while (!open.empty()) {
    const int c = open.front();
    open.pop_front();
    for (const auto& s : kNeighbours) {
      const int cu = c % columns + s[0];
      const int cv = c / columns + s[1];
      if (cu < 0 || cv < 0 || cu >= columns || cv >= rows) continue;
      const int n = cv * columns + cu;
      if (!floor[n] || distance[n] != kUnreached) continue;
      // The first-in first-out queue makes the first distance set on each cell its shortest.
      distance[n] = distance[c] + 1;
      open.push_back(n);
    }
  }
}

}  // namespace floor_grid
