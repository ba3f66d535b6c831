// Waiting until a moment on the clock, ending on it rather than when the system
// happens to wake us: a sleep alone ends anywhere from a tenth of a millisecond to a
// few milliseconds late, and a frame that ends late makes the next 60-frame block
// start late. So the wait sleeps until shortly before the moment, then watches the
// clock for the rest. How long before is learnt from how late the sleeps have been
// waking, so that on a quiet machine the watching costs next to nothing.
#pragma once

#include <algorithm>
#include <cstdint>

// Clock: int64_t Now() in nanoseconds; void SleepUntil(int64_t) that may return
// late but never early; void Pause() for one turn of watching the clock.
template <typename Clock>
class PreciseWait {
 public:
  // The least and most the sleep stops short of the moment.
  static constexpr int64_t kLeastMarginNs = 100'000;
  static constexpr int64_t kMostMarginNs = 2'000'000;

  explicit PreciseWait(Clock& clock) : clock_(clock) {}

  void Until(int64_t deadline) {
    const int64_t sleepTo = deadline - margin_;
    if (clock_.Now() < sleepTo) {
      clock_.SleepUntil(sleepTo);
      Learn(clock_.Now() - sleepTo);
    }
    while (clock_.Now() < deadline) clock_.Pause();
  }

  int64_t MarginNs() const { return margin_; }

 private:
  // A late wake widens the margin at once; the margin narrows slowly, by an eighth of
  // the way each time, so that one quiet moment does not undo it.
  void Learn(int64_t lateNs) {
    const int64_t wanted = std::clamp(lateNs + lateNs / 2, kLeastMarginNs, kMostMarginNs);
    margin_ = wanted >= margin_ ? wanted : margin_ - (margin_ - wanted) / 8;
  }

  Clock& clock_;
  int64_t margin_ = 500'000;
};
