#include "chara/chara_common.h"

#include <cstddef>

namespace {

// The band's diagonal rises to the right for the up-left / down-right facings.
struct BandShape {
  float slope;
  int front;  // -1: the point must lie at or above the front line; +1: at or below; 0: none
};

constexpr BandShape kBands[4] = {{0.5f, -1}, {-0.5f, 1}, {0.5f, 1}, {-0.5f, -1}};
constexpr BandShape kFlatBand = {0.0f, 0};

float EllipseValue(float x, float y, int ry, int rx, float px, float py) {
  const float dx = x - px;
  const float dy = y - py;
  return dx * dx / static_cast<float>(rx * rx) + dy * dy / static_cast<float>(ry * ry) - 1.0f;
}

// Whether test(px, py) holds for any body point, placed in the world; stops at the first.
template <typename Test>
bool AnyBodyPoint(const CharaCommon& c, Test test) {
  for (std::size_t i = 0; i < c.bodyPointsX.size(); ++i) {
    const float px = c.posX + static_cast<float>(c.bodyPointsX[i]);
    const float py = c.posY + static_cast<float>(c.bodyPointsY[i]);
    if (test(px, py)) return true;
  }
  return false;
}

}  // namespace

bool CharaCommon::HitCircle(float x, float y, float r) const {
  return AnyBodyPoint(*this, [&](float px, float py) {
    const float dx = x - px;
    const float dy = y - py;
    return r * r >= dx * dx + dy * dy;
  });
}

bool CharaCommon::HitEllipse(float x, float y, int ry, int rx) const {
  return AnyBodyPoint(
      *this, [&](float px, float py) { return EllipseValue(x, y, ry, rx, px, py) <= 0.0f; });
}

bool CharaCommon::OutsideEllipse(float x, float y, int ry, int rx) const {
  return AnyBodyPoint(
      *this, [&](float px, float py) { return EllipseValue(x, y, ry, rx, px, py) >= 0.0f; });
}

bool CharaCommon::HitBand(float x, float y, int dir, int width) const {
  const BandShape& band = dir >= 0 && dir <= 3 ? kBands[dir] : kFlatBand;
  const int halfWidth = width / 2;
  const float top = y - static_cast<float>(halfWidth);
  const float bottom = y + static_cast<float>(halfWidth);
  return AnyBodyPoint(*this, [&](float px, float py) {
    const float dx = px - x;
    // The front line runs across the band, through the band's lower edge at the origin.
    const float front = py - bottom + band.slope * dx;
    if (band.front < 0 && !(front <= 0.0f)) return false;
    if (band.front > 0 && !(front >= 0.0f)) return false;
    return py - top - band.slope * dx >= 0.0f && py - bottom - band.slope * dx <= 0.0f;
  });
}
