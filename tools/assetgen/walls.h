// The walkable floor of the areas with a painted floor, through the game's own wall tests,
// so each picture shows its floor exactly where a character can walk.
#pragma once

#include <cstdint>
#include <vector>

namespace assetpack {

// True when (x, y) is outside the floor of area 0, 2 or 5 (5 and 6 share their walls).
bool IsBlocked(int area, float x, float y);

// One byte per pixel of a w x h picture: 1 where the floor reachable from the area's
// start points lies, 0 elsewhere.
std::vector<uint8_t> WalkableMask(int area, int w, int h);

}  // namespace assetpack
