#include "world/strip_draw.h"

#include <algorithm>

#include "app/platform.h"
#include "world/area_mgr.h"

void DrawMirroredVisible(int x, int y, int image) {
  int w = 0, h = 0;
  if (Gfx_ImageSize(image, &w, &h) != 0) return;  // a dead handle draws nothing either way
  const int left = std::max(x, 0);
  const int right = std::min(x + w, kScreenWidth);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + h, kScreenHeight);
  if (left >= right || top >= bottom) return;
  if (left == x && right == x + w && top == y && bottom == y + h) {
    Gfx_DrawMirrored(x, y, image, 1);
    return;
  }
  // Screen column c of the mirrored picture shows source column w - 1 - (c - x); the
  // part is flipped in place, so its source columns run from w - (right - x) up.
  Gfx_DrawPart(left, top, w - (right - x), top - y, right - left, bottom - top, image, 1, 1);
}
