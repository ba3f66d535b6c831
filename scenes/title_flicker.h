// The title menu's flicker: a steady shimmer broken every 200 frames by a short
// stutter, the marker stuttering a little before the texts.
#pragma once

#include <cstdint>

struct FlickerStep {
  int32_t from;   // first frame (mod 200) of this step
  int32_t alpha;  // blend value for the five frames from `from` on (or up to 200)
};

// Frames before the first step shimmer between 215 and 220 every five frames.
constexpr FlickerStep kTextFlicker[] = {{180, 50}, {185, 80}, {190, 10}, {195, 180}};
constexpr FlickerStep kMarkerFlicker[] = {{170, 50}, {175, 80}, {180, 10}, {185, 180}, {190, 220}};

template <int N>
constexpr int FlickerAlpha(const FlickerStep (&steps)[N], int frame) {
  const int p = frame % 200;
  int alpha = p % 10 < 5 ? 215 : 220;
  for (const FlickerStep& step : steps) {
    if (p >= step.from) alpha = step.alpha;
  }
  return alpha;
}
