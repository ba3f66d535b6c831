#include "platform/sdl/band_workers.h"

#include <immintrin.h>
#include <sched.h>

#include <algorithm>
#include <chrono>

namespace sdl_backend {

namespace {

// Flushes come in bursts within a frame: a helper keeps watching for the next job
// this long before it sleeps, so that it need not be woken each time.
constexpr auto kWatchFor = std::chrono::microseconds(300);

}  // namespace

int DefaultBandHelpers() {
  // The processors this process may run on, which a container or taskset may limit
  // below those the machine has: helpers sharing one would only wait for each other.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                             ? CPU_COUNT(&allowed)
                             : static_cast<int>(std::thread::hardware_concurrency());
  return processors <= 1 ? 0 : std::min(processors - 1, 3);
}

BandWorkers::BandWorkers(int helpers) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { HelperLoop(); });
}

BandWorkers::~BandWorkers() {
  stopping_.store(true);
  generation_.fetch_add(1);
  generation_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BandWorkers::TakeBands(unsigned job) {
  while (true) {
    uint64_t claim = claim_.load(std::memory_order_acquire);
    if (claim >> 32 != job) return;
    const int band = static_cast<int>(claim & 0xFFFFFFFFu);
    if (band >= bands_.load()) return;
    const std::function<void(int)>* land = land_.load();
    // Succeeds only while the job is still this one, so land is its function.
    if (!claim_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel)) continue;
    (*land)(band);
    bandsDone_.fetch_add(1, std::memory_order_release);
  }
}

void BandWorkers::Run(int bands, const std::function<void(int)>& land) {
  if (threads_.empty() || bands <= 1) {
    for (int band = 0; band < bands; ++band) land(band);
    return;
  }
  // Every band of the last job is done, so no helper holds any of this.
  const unsigned job = ++jobs_;
  bands_.store(bands);
  land_.store(&land);
  bandsDone_.store(0);
  claim_.store(static_cast<uint64_t>(job) << 32, std::memory_order_release);
  generation_.store(job);
  if (sleepers_.load() > 0) generation_.notify_all();
  TakeBands(job);
  // A helper still at its last band is usually about to finish; should it have lost
  // its processor, yielding lets it have this one.
  for (int spins = 0; bandsDone_.load(std::memory_order_acquire) < bands; ++spins) {
    if (spins < 4096) {
      _mm_pause();
    } else {
      std::this_thread::yield();
    }
  }
}

void BandWorkers::HelperLoop() {
  unsigned seen = 0;
  while (true) {
    const auto watchUntil = std::chrono::steady_clock::now() + kWatchFor;
    int spins = 0;
    while (generation_.load() == seen) {
      _mm_pause();
      // Checking the clock on every turn would cost more than the pause.
      if (++spins % 64 == 0 && std::chrono::steady_clock::now() > watchUntil) {
        sleepers_.fetch_add(1);
        generation_.wait(seen);
        sleepers_.fetch_sub(1);
      }
    }
    if (stopping_.load()) return;
    seen = generation_.load();
    TakeBands(seen);
  }
}

}  // namespace sdl_backend
