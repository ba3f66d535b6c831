// Helper threads that land bands of the screen alongside the game's own thread:
// blending is the bulk of a frame's work on the software renderer, and the bands
// of one flush are independent of each other.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace sdl_backend {

class BandWorkers {
 public:
  // helpers: threads besides the caller's own; 0 runs everything on the caller.
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // Calls land(band) once for every band in 0..bands-1, on the caller and the
  // helpers together, and returns when all are done.
  void Run(int bands, const std::function<void(int)>& land);

 private:
  void HelperLoop();
  void TakeBands(unsigned job);

  std::vector<std::thread> threads_;
  unsigned jobs_ = 0;  // the caller's count of jobs
  // The job a helper should work on; it waits while it has seen this one.
  std::atomic<unsigned> generation_{0};
  std::atomic<int> sleepers_{0};
  std::atomic<bool> stopping_{false};
  // The current job's number in the high half and the next band to take in the low:
  // taking a band is one exchange that fails for a helper that is a job behind.
  std::atomic<uint64_t> claim_{0};
  std::atomic<int> bands_{0};
  std::atomic<const std::function<void(int)>*> land_{nullptr};
  std::atomic<int> bandsDone_{0};
};

// Helpers worth starting: one fewer than the processors this process may use, at most three.
int DefaultBandHelpers();

}  // namespace sdl_backend
