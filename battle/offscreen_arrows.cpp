#include "battle/offscreen_arrows.h"

#include <algorithm>
#include <cmath>

#include "app/platform.h"
#include "enemy/enemy.h"

namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 720;
// How far the arrow's centre keeps from the edge: half the 32-pixel arrow and a little air.
constexpr int kInset = 20;

}  // namespace

std::optional<EdgeArrow> ArrowToward(int screenX, int screenY) {
  if (screenX >= 0 && screenX < kScreenW && screenY >= 0 && screenY < kScreenH) return std::nullopt;
  const double dx = screenX - kScreenW / 2.0;
  const double dy = screenY - kScreenH / 2.0;
  // The largest step along the line that stays inside the inset frame.
  const double halfW = kScreenW / 2.0 - kInset;
  const double halfH = kScreenH / 2.0 - kInset;
  const double along = std::min(dx != 0 ? halfW / std::abs(dx) : 1e9, dy != 0 ? halfH / std::abs(dy) : 1e9);
  return EdgeArrow{static_cast<int>(std::lround(kScreenW / 2.0 + dx * along)),
                   static_cast<int>(std::lround(kScreenH / 2.0 + dy * along)), std::atan2(dy, dx)};
}

void DrawOffscreenArrows(const std::vector<std::unique_ptr<Enemy>>& enemies, int arrowImage) {
  for (const auto& enemy : enemies) {
    if (enemy->hp <= 0) continue;
    if (const std::optional<EdgeArrow> arrow = ArrowToward(enemy->screenX, enemy->screenY)) {
      Gfx_DrawRotated(arrow->x, arrow->y, 1.0, arrow->angle, arrowImage, 1, 0);
    }
  }
}
