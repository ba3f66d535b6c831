#include "tools/assetgen/walls.h"

#include <array>
#include <span>
#include <utility>

namespace assetpack {
namespace {

using K = WallKind;

constexpr WallTest kArea0[] = {
    {K::Up, 1282, 540, 1574, 686},  {K::Up, 1574, 686, 1792, 577},  {K::Up, 1772, 577, 2178, 777},
    {K::Down, 2178, 767, 1960, 876}, {K::Up, 1960, 876, 2124, 958},  {K::Down, 2124, 938, 1230, 1385},
    {K::Down, 1270, 1385, 996, 1248}, {K::Down, 996, 1248, 194, 1649}, {K::Down, 234, 1649, 42, 1558},
    {K::Up, 42, 1578, 846, 1176},   {K::Down, 846, 1176, 418, 962},  {K::Up, 418, 982, 1302, 530},
};
constexpr WallTest kArea2[] = {
    {K::Up, 50, 490, 518, 256},   {K::Up, 498, 256, 568, 291},  {K::Up, 568, 291, 678, 236},
    {K::Up, 658, 236, 828, 321},  {K::Up, 828, 321, 918, 276},  {K::Up, 868, 291, 1030, 372},
    {K::Down, 1050, 342, 390, 672}, {K::Down, 470, 680, 50, 470},
};
constexpr WallTest kArea5[] = {
    {K::RightAngleL, 714, 0, 0, 0},   {K::Up, 714, 890, 1296, 599},   {K::HorizontalU, 599, 0, 0, 0},
    {K::Up, 1760, 599, 2354, 896},    {K::RightAngleR, 2354, 0, 0, 0}, {K::Down, 2354, 1136, 1790, 1418},
    {K::HorizontalD, 1418, 0, 0, 0},  {K::Down, 1284, 1418, 714, 1133},
};

// Start points of the characters in each area: the floor is what a walk from them reaches.
constexpr std::pair<int, int> kSeeds0[] = {{254, 1552}, {1970, 710}, {1400, 650}, {600, 900}};
constexpr std::pair<int, int> kSeeds2[] = {{420, 560}, {630, 270}};
constexpr std::pair<int, int> kSeeds5[] = {{1534, 1008}};

std::span<const WallTest> Walls(int area) {
  if (area == 0) return kArea0;
  if (area == 2) return kArea2;
  return kArea5;
}

bool Blocks(const WallTest& t, float x, float y) {
  switch (t.kind) {
    case K::HorizontalU: return y <= float(t.x1);
    case K::HorizontalD: return y >= float(t.x1);
    case K::RightAngleL: return x <= float(t.x1);
    case K::RightAngleR: return x >= float(t.x1);
    default: break;
  }
  const bool inX = (x >= t.x1 && x <= t.x2) || (x >= t.x2 && x <= t.x1);
  const bool inY = (y >= t.y1 && y <= t.y2) || (y >= t.y2 && y <= t.y1);
  if (!inX || !inY) return false;
  const float m = float(t.y1 - t.y2) / float(t.x1 - t.x2);
  const float d = y - ((t.y1 - t.x1 * m) + m * x);
  return t.kind == K::Up ? d <= 0 : d >= 0;
}

}  // namespace

bool IsBlocked(int area, float x, float y) {
  if (area == 2 && (x < 0 || x > 2000)) return true;
  for (const WallTest& t : Walls(area))
    if (Blocks(t, x, y)) return true;
  return false;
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
