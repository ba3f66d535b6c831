// The frame-time overlay: frames per second and the median and worst time between
// frames over the last second, in a corner over everything else. Off by default.
#pragma once

#include <deque>

class FrameTimeOverlay {
 public:
  // A frame starting at nowMs (Sys_NowMs).
  void Frame(int nowMs);
  // While the overlay is off: a second off must not count as one long frame later.
  void Forget() { starts_.clear(); }
  // Over the frames of the last second; 0 for none yet.
  int FramesPerSecond() const;
  int MedianMs() const;
  int WorstMs() const;
  void Draw() const;

 private:
  std::deque<int> starts_;  // the last second's frame starts, oldest first
};
