#include "tools/assetgen/walls.h"

#include <span>
#include <utility>

#include "world/area_walls.h"

namespace assetpack {
namespace {

// Start points of the characters in each area: the floor is what a walk from them reaches.
constexpr std::pair<int, int> kSeeds0[] = {{254, 1552}, {1970, 710}, {1400, 650}, {600, 900}};
constexpr std::pair<int, int> kSeeds2[] = {{420, 560}, {630, 270}};
constexpr std::pair<int, int> kSeeds5[] = {{1534, 1008}};

}  // namespace

bool IsBlocked(int area, float x, float y) {
  // The areas painted here have no floor-tile grid, so no tile list is needed.
  return AreaBlocks(area, nullptr, x, y);
}

std::vector<uint8_t> WalkableMask(int area, int w, int h) {
  std::vector<uint8_t> mask(size_t(w) * h, 0);
  std::vector<std::pair<int, int>> stack;
  std::span<const std::pair<int, int>> seeds =
      area == 0 ? std::span<const std::pair<int, int>>(kSeeds0)
                : area == 2 ? std::span<const std::pair<int, int>>(kSeeds2) : std::span<const std::pair<int, int>>(kSeeds5);
  for (auto s : seeds) stack.push_back(s);
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h) continue;
    uint8_t& m = mask[size_t(y) * w + x];
    if (m != 0 || IsBlocked(area, float(x), float(y))) continue;
    m = 1;
    stack.push_back({x + 1, y});
    stack.push_back({x - 1, y});
    stack.push_back({x, y + 1});
    stack.push_back({x, y - 1});
  }
  return mask;
}

}  // namespace assetpack
