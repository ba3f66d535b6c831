// The window's size when windowed: the game's 1280 x 720 picture scaled by the
// player's choice, or for "fit" the largest 16:9 size whose window, title bar and
// frame included, fits the desktop's usable area (the screen less its panels).
#pragma once

#include <algorithm>

namespace window_fit {

struct Size {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const Size&) const = default;
};

// The window system's frame around the picture.
struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

constexpr int kBaseWidth = 1280;
constexpr int kBaseHeight = 720;
// Never smaller than a quarter of the picture, the smallest the window can be made.
constexpr Size kSmallest = {kBaseWidth / 4, kBaseHeight / 4};

// choice: 0 fit, 1 1x, 2 1.5x, 3 2x (WindowSize's order). A whole-number scale keeps
// every pixel the same size, so fit takes the largest that fits; on a desktop too
// small for even 1x, the largest 16:9 size that does, in steps of 16 x 9.
constexpr Size SizeFor(int choice, Size usable, Borders borders) {
  switch (choice) {
    case 1:
      return {kBaseWidth, kBaseHeight};
    case 2:
      return {kBaseWidth * 3 / 2, kBaseHeight * 3 / 2};
    case 3:
      return {kBaseWidth * 2, kBaseHeight * 2};
    default:
      break;
  }
  const int roomW = usable.width - borders.left - borders.right;
  const int roomH = usable.height - borders.top - borders.bottom;
  const int scale = std::min(roomW / kBaseWidth, roomH / kBaseHeight);
  if (scale >= 1) return {kBaseWidth * scale, kBaseHeight * scale};
  const int steps = std::min(roomW / 16, roomH / 9);
  if (steps * 16 < kSmallest.width) return kSmallest;
  return {steps * 16, steps * 9};
}

}  // namespace window_fit
