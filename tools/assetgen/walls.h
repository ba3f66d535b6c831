// The walls of the areas with a painted floor, as the game tests them, so each picture shows
// its floor exactly where a character can walk.
#pragma once

#include <cstdint>
#include <vector>

namespace assetpack {

enum class WallKind { Up, Down, HorizontalU, HorizontalD, RightAngleL, RightAngleR };

struct WallTest {
  WallKind kind;
  int x1, y1, x2, y2;  // segments; the straight walls keep their line in x1
};

// True when (x, y) is outside the floor of area 0, 2 or 5 (5 and 6 share their walls).
bool IsBlocked(int area, float x, float y);

// One byte per pixel of a w x h picture: 1 where the floor reachable from the area's
// start points lies, 0 elsewhere.
std::vector<uint8_t> WalkableMask(int area, int w, int h);

}  // namespace assetpack
