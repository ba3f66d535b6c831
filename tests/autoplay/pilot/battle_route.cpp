#include "tests/autoplay/pilot/battle_route.h"

#include <cmath>
#include <cstdlib>
#include <deque>

#include "chara/basic_state.h"
#include "tests/autoplay/pilot/floor_grid.h"
#include "tests/autoplay/pilot/floor_moves.h"
#include "world/area_mgr.h"

namespace {

// Direction d moves along u = y - x/2 or v = y + x/2 only: 0 lowers v, 1 raises u,
// 2 raises v, 3 lowers u.
struct GridStep {
  int du;
  int dv;
};
constexpr GridStep kGridSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Whether walking at (bx, by) the plain way, each step on the diagonal that heads most
// directly there, stays on the floor. That walk is no straight line: it runs along one
// diagonal and then the other, and may cut a corner the line itself passes.
bool StraightClear(float ax, float ay, float bx, float by) {
  float x = ax;
  float y = ay;
  for (int i = 0; i < 1000 && std::fabs(bx - x) + std::fabs(by - y) > 8.0f; ++i) {
    const auto& s = floor_moves::kStep[floor_moves::DirectionToward(bx - x, by - y)];
    x += s.x * 3.0f;
    y += s.y * 3.0f;
    if (IsBlockedAt(static_cast<int>(x), static_cast<int>(y))) return false;
  }
  return true;
}

}  // namespace

void BattleRoute::ReadFloor(int battleNo) {
  mapBattle = battleNo;
  spreadGoal = -1;
  grid = floor_grid::CoverArea(kCell);
  const int columns = grid.columns;
  const int rows = grid.rows;
  const auto width = static_cast<float>(AreaWidth);
  const auto height = static_cast<float>(AreaHeight);
  floor.assign(static_cast<size_t>(columns) * rows, false);
  // A cell is floor when its centre and its corners are: a way planned through it then
  // keeps clear of the edges.
  for (int c = 0; c < columns * rows; ++c) {
    const float u0 = grid.uMin + static_cast<float>(c % columns) * kCell;
    const float v0 = grid.vMin + static_cast<float>(c / columns) * kCell;
    const float points[5][2] = {{u0 + kCell / 2, v0 + kCell / 2}, {u0, v0}, {u0 + kCell, v0}, {u0, v0 + kCell},
                                {u0 + kCell, v0 + kCell}};
    bool ok = true;
    for (const auto& p : points) {
      const float x = floor_grid::WorldX(p[0], p[1]);
      const float y = floor_grid::WorldY(p[0], p[1]);
      ok = ok && x >= 0.0f && y >= 0.0f && x <= width && y <= height && !IsBlockedAt(static_cast<int>(x), static_cast<int>(y));
    }
    floor[c] = ok;
  }
}

int BattleRoute::CellOf(float x, float y) const {
  const int columns = grid.columns;
  const int rows = grid.rows;
  const int cu = static_cast<int>(std::floor((y - x / 2.0f - grid.uMin) / kCell));
  const int cv = static_cast<int>(std::floor((y + x / 2.0f - grid.vMin) / kCell));
  if (cu < 0 || cv < 0 || cu >= columns || cv >= rows) return -1;
  return cv * columns + cu;
}

int BattleRoute::NearestFloorCell(float x, float y) const {
  const int columns = grid.columns;
  const int rows = grid.rows;
  const int c = CellOf(x, y);
  if (c < 0) return -1;
  if (floor[c]) return c;
  const int cu = c % columns;
  const int cv = c / columns;
  for (int r = 1; r <= 4; ++r) {
    for (int du = -r; du <= r; ++du) {
      for (int dv = -r; dv <= r; ++dv) {
        const int u = cu + du;
        const int v = cv + dv;
        if (u >= 0 && v >= 0 && u < columns && v < rows && floor[v * columns + u]) return v * columns + u;
      }
    }
  }
  return -1;
}

void BattleRoute::SpreadFrom(int goal) {
  const int columns = grid.columns;
  const int rows = grid.rows;
  // A goal that has moved a few cells keeps the old spread: the last stretch is walked
  // straight anyway, and a moving enemy would otherwise cost a new one every frame.
  if (spreadGoal >= 0 && std::abs(goal % columns - spreadGoal % columns) <= 3 &&
      std::abs(goal / columns - spreadGoal / columns) <= 3) {
    return;
  }
  spreadGoal = goal;
  distance.assign(floor.size(), floor_grid::kUnreached);
  std::deque<int> open{goal};
  distance[goal] = 0;
  floor_grid::Spread(floor, columns, rows, open, distance);
}

int BattleRoute::DirectionToward(int battleNo, float fromX, float fromY, float toX, float toY) {
  const int straight = floor_moves::DirectionToward(toX - fromX, toY - fromY);
  if (StraightClear(fromX, fromY, toX, toY)) return straight;
  if (battleNo != mapBattle) ReadFloor(battleNo);
  const int goal = NearestFloorCell(toX, toY);
  const int from = NearestFloorCell(fromX, fromY);
  if (goal < 0 || from < 0) return straight;
  SpreadFrom(goal);
  if (distance[from] == floor_grid::kUnreached) return straight;
  const int columns = grid.columns;
  const int rows = grid.rows;
  int best = straight;
  int bestDistance = distance[from];
  for (int d = 0; d < 4; ++d) {
    const int cu = from % columns + kGridSteps[d].du;
    const int cv = from / columns + kGridSteps[d].dv;
    if (cu < 0 || cv < 0 || cu >= columns || cv >= rows) continue;
    const int n = distance[cv * columns + cu];
    if (n != floor_grid::kUnreached && n < bestDistance) {
      bestDistance = n;
      best = d;
    }
  }
  return best;
}
