/*
 * Implements the two bounded searches: spaced floor points, each tested against all earlier ones,
 * and distinct directions, each redrawn until unused.
 */
#include "enemy/enemy_search.h"

#include "app/platform.h"
#include "world/area_mgr.h"

namespace {

bool FarFromAll(const float* xs, const float* ys, int n, float minDistSq) {
  for (int m = 0; m < n; ++m) {
    const float dx = xs[n] - xs[m];
    const float dy = ys[n] - ys[m];
    if (dx * dx + dy * dy <= minDistSq) return false;
  }
  return true;
}

bool Taken(const int* out, int n, int dir) {
  for (int m = 0; m < n; ++m) {
    if (out[m] == dir) return true;
  }
  return false;
}

}  // namespace

void PickSpacedPoints(float* xs, float* ys, int count, float minDistSq) {
  const AreaMgr& area = AreaMgr::Instance();
  for (int n = 1; n < count; ++n) {
    // Starts from the previous point; each draw overwrites it, and the last draw stays when none
    // is far enough.
    xs[n] = xs[n - 1];
    ys[n] = ys[n - 1];
    for (int draw = 0; draw < kMaxSearchDraws; ++draw) {
      area.RandomSpawnPoint(&xs[n], &ys[n], false);
      if (FarFromAll(xs, ys, n, minDistSq)) break;
    }
  }
}

void DrawDistinctDirections(int* out, int count) {
  for (int n = 0; n < count; ++n) {
    int dir = Sys_Random(7);
    for (int draw = 1; draw < kMaxSearchDraws && Taken(out, n, dir); ++draw) dir = Sys_Random(7);
    // Runs only while dir is still taken, so it takes the first free direction from 0 up.
    for (int lowest = 0; lowest < 8 && Taken(out, n, dir); ++lowest) {
      if (!Taken(out, n, lowest)) dir = lowest;
    }
    out[n] = dir;
  }
}
