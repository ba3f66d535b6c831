// The floor as a grid of cells along its two diagonal axes (u = y - x/2, v = y + x/2),
// as both walkers plan on it: cell c is column c % columns (u) and row c / columns (v).
#pragma once

#include <deque>
#include <vector>

namespace floor_grid {

constexpr int kUnreached = -1;

inline float WorldX(float u, float v) { return v - u; }
inline float WorldY(float u, float v) { return (u + v) / 2.0f; }

// Cells of `cell` pixels along u and v that cover the whole of the current area.
struct Layout {
  float uMin;
  float vMin;
  int columns;  // along u
  int rows;     // along v
};
Layout CoverArea(float cell);

// Fills `distance` outward, a step at a time over the floor cells, from the cells queued
// in `open` (whose distances the caller has set).
void Spread(const std::vector<bool>& floor, int columns, int rows, std::deque<int>& open,
            std::vector<int>& distance);

}  // namespace floor_grid
