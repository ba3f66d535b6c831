#include "app/frame_time_overlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/text.h"

namespace {

constexpr int kWindowMs = 1000;

std::vector<int> Gaps(const std::deque<int>& starts) {
  std::vector<int> gaps;
  for (size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
  return gaps;
}

}  // namespace

void FrameTimeOverlay::Frame(int nowMs) {
  starts_.push_back(nowMs);
  // One start older than the window stays, so that the first gap inside it counts.
  while (starts_.size() > 2 && nowMs - starts_[1] >= kWindowMs) starts_.pop_front();
}

int FrameTimeOverlay::FramesPerSecond() const { return static_cast<int>(Gaps(starts_).size()); }

int FrameTimeOverlay::MedianMs() const {
  std::vector<int> gaps = Gaps(starts_);
  if (gaps.empty()) return 0;
  std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
  return gaps[gaps.size() / 2];
}

int FrameTimeOverlay::WorstMs() const {
  const std::vector<int> gaps = Gaps(starts_);
  return gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
}

void FrameTimeOverlay::Draw() const {
  const std::string line = TextFormat("overlay.frame_time", {std::to_string(FramesPerSecond()),
                                                             std::to_string(MedianMs()), std::to_string(WorstMs())});
  // Top right, on a dark plate so that it reads over any scene.
  Gfx_SetBlend(1, 160);
  Gfx_DrawBox(860, 0, 1280, 30, Gfx_Color(0, 0, 0), 1);
  Gfx_SetBlend(0, 0);
  Font_DrawDefault(870, 6, line.c_str(), Gfx_Color(255, 255, 255));
}
