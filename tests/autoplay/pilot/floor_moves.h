// The floor as the pilot's fingers see it: four diagonal keys, each moving twice as far
// across as along y, and the arithmetic for choosing between them.
#pragma once

#include <array>

#include "app/keys.h"

namespace floor_moves {

// Direction d (0 up-left, 1 down-left, 2 down-right, 3 up-right) is walked with this key.
constexpr std::array<int, 4> kDirectionKey = {Key::W, Key::A, Key::D, Key::R};

// One step of direction d, unnormalised: two across for one along y.
struct Step {
  float x;
  float y;
};
constexpr std::array<Step, 4> kStep = {{{-2.0f, -1.0f}, {-2.0f, 1.0f}, {2.0f, 1.0f}, {2.0f, -1.0f}}};

// The diagonal that heads most directly at (dx, dy); the same quadrant rule the game
// uses to turn characters toward each other.
constexpr int DirectionToward(float dx, float dy) {
  if (dx <= 0.0f) return dy <= 0.0f ? 0 : 1;
  return dy > 0.0f ? 2 : 3;
}

constexpr int Opposite(int d) { return (d + 2) % 4; }

// How far a step of direction d carries toward (dx, dy): the dot product with the step.
constexpr float Along(int d, float dx, float dy) { return kStep[d].x * dx + kStep[d].y * dy; }

}  // namespace floor_moves
