#include "tests/autoplay/pilot/floor_walker.h"

#include <cmath>
#include <deque>

#include "app/keys.h"
#include "tests/autoplay/pilot/floor_grid.h"
#include "world/area_mgr.h"

namespace {

struct Step {
  int du, dv;  // cells
  int key;
};
// W goes up-left (v falls), D down-right (v rises), A down-left (u rises), R up-right (u falls).
constexpr Step kSteps[4] = {{0, -1, Key::W}, {0, 1, Key::D}, {1, 0, Key::A}, {-1, 0, Key::R}};

using floor_grid::WorldX;
using floor_grid::WorldY;

}  // namespace

bool FloorWalker::Plan(const Goal& goal, float fromX, float fromY) {
  const floor_grid::Layout layout = floor_grid::CoverArea(kCell);
  uMin = layout.uMin;
  vMin = layout.vMin;
  columns = layout.columns;
  rows = layout.rows;
  const auto width = static_cast<float>(AreaWidth);
  const auto height = static_cast<float>(AreaHeight);
  const int cells = columns * rows;

  const AreaMgr& area = AreaMgr::Instance();
  // A cell is floor when its centre and its corners are; thin corners of the walls may
  // still cut one, and then a step is simply refused and the next frame tries again.
  auto holdsOver = [&](int c, float margin, const auto& test) {
    const float u0 = uMin + static_cast<float>(c % columns) * kCell;
    const float v0 = vMin + static_cast<float>(c / columns) * kCell;
    const float points[5][2] = {{u0 + kCell / 2, v0 + kCell / 2},
                                {u0 - margin, v0 - margin},
                                {u0 + kCell + margin, v0 - margin},
                                {u0 - margin, v0 + kCell + margin},
                                {u0 + kCell + margin, v0 + kCell + margin}};
    for (const auto& p : points) {
      if (!test(WorldX(p[0], p[1]), WorldY(p[0], p[1]))) return false;
    }
    return true;
  };
  auto onFloor = [&](float x, float y) {
    return x >= 0.0f && y >= 0.0f && x <= width && y <= height && !area.IsBlocked(x, y);
  };

  distance.assign(cells, kUnreached);
  std::vector<bool> floor(cells);
  std::deque<int> open;
  for (int c = 0; c < cells; ++c) {
    floor[c] = holdsOver(c, 0.0f, onFloor);
    if (floor[c] && holdsOver(c, kMargin, goal)) {
      distance[c] = 0;
      open.push_back(c);
    }
  }
  floor_grid::Spread(floor, columns, rows, open, distance);
  return Arrived(fromX, fromY) || NextKey(fromX, fromY) >= 0;
}

int FloorWalker::CellOf(float x, float y) const {
  const float u = y - x / 2.0f;
  const float v = y + x / 2.0f;
  const int cu = static_cast<int>(std::floor((u - uMin) / kCell));
  const int cv = static_cast<int>(std::floor((v - vMin) / kCell));
  if (cu < 0 || cv < 0 || cu >= columns || cv >= rows) return -1;
  return cv * columns + cu;
}

bool FloorWalker::Arrived(float x, float y) const {
  const int c = CellOf(x, y);
  return c >= 0 && distance[c] == 0;
}

int FloorWalker::NextKey(float x, float y) const {
  const int c = CellOf(x, y);
  if (c < 0) return -1;
  if (distance[c] == 0) return -1;
  // Standing on a cell the plan left out (Tiva may stand closer to a wall than a whole
  // cell allows) still has planned neighbours to head for.
  int best = -1;
  int bestDistance = distance[c] == kUnreached ? 1 << 30 : distance[c];
  for (const Step& s : kSteps) {
    const int cu = c % columns + s.du;
    const int cv = c / columns + s.dv;
    if (cu < 0 || cv < 0 || cu >= columns || cv >= rows) continue;
    const int d = distance[cv * columns + cu];
    if (d != kUnreached && d < bestDistance) {
      bestDistance = d;
      best = s.key;
    }
  }
  return best;
}
