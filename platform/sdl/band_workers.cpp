#include "platform/sdl/band_workers.h"

#include <immintrin.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>

namespace sdl_backend {

namespace {

// What a band of the current job is doing. Whoever moves it to kWriting copies it into
// the screen; everyone else's copy of it is thrown away.
enum BandState : uint32_t {
  kStarted = 0,  // taken from the counter (by a helper, unless the caller marked it done)
  kTakenOver,    // the caller is drawing it again, the helper may still finish first
  kWriting,      // being copied into the screen
  kDone,
};

// A slot being rewritten for a new job; helpers do not enter it.
constexpr int kLocked = INT_MIN / 2;
// Job numbers go above the slot index in what helpers are told.
constexpr uint32_t kSlotBits = 4;
constexpr int kMaxHelpers = (1 << kSlotBits) - 2;

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A helper's band is given this long past the time the caller's own bands take before
// the caller draws it itself: enough for a helper that is merely a little slower, far
// less than the processor time slice a helper waits for once it has lost its processor.
constexpr int64_t kGraceNs = 100'000;
// When the caller has timed none of its own bands in this job.
constexpr int64_t kDefaultBandNs = 400'000;

}  // namespace

struct BandWorkers::Slot {
  // Helpers inside this slot's job, or kLocked.
  std::atomic<int> users{0};
  std::atomic<uint32_t> job{0};
  BandJob work;
  int bands = 0;
  std::atomic<int> next{0};  // the first band nobody has started
  int capacity = 0;
  std::unique_ptr<std::atomic<uint32_t>[]> state;
  std::unique_ptr<std::atomic<int64_t>[]> startedNs;
};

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
  helpers = std::clamp(helpers, 0, kMaxHelpers);
  // A helper that lost its processor keeps its slot until it wakes: one slot each,
  // and one for the job in hand.
  for (int i = 0; i < helpers + 1; ++i) slots_.push_back(std::make_unique<Slot>());
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { HelperLoop(); });
}

BandWorkers::~BandWorkers() {
  stopping_.store(true);
  published_.fetch_add(1 << kSlotBits);
  published_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BandWorkers::Land(Slot& slot, int band, const BandRows& rows) const { slot.work.land(band, rows); }

void BandWorkers::CopyOut(Slot& slot, int band, const uint8_t* from, ptrdiff_t fromPitch) const {
  const BandJob& w = slot.work;
  const int top = band * w.bandRows, bottom = std::min(top + w.bandRows, w.height);
  for (int y = top; y < bottom; ++y) {
    const uint8_t* row = from + static_cast<ptrdiff_t>(y - top) * fromPitch;
    uint8_t* screenRow = w.screen + static_cast<ptrdiff_t>(y) * w.pitch;
    if (screenRow != row) std::memcpy(screenRow, row, w.rowBytes);
    if (w.copyTo != nullptr) std::memcpy(w.copyTo + static_cast<ptrdiff_t>(y) * w.copyPitch, row, w.rowBytes);
  }
}

bool BandWorkers::HelperTakes(Slot& slot, std::vector<uint8_t>& own) {
  const int band = slot.next.fetch_add(1, std::memory_order_acq_rel);
  if (band >= slot.bands) return false;
  slot.startedNs[band].store(NowNs(), std::memory_order_relaxed);
  const BandJob& w = slot.work;
  own.resize(static_cast<size_t>(w.bandRows) * w.rowBytes);
  const ptrdiff_t pitch = static_cast<ptrdiff_t>(w.rowBytes);
  Land(slot, band, BandRows{own.data(), pitch, band * w.bandRows});
  std::atomic<uint32_t>& state = slot.state[band];
  uint32_t s = state.load(std::memory_order_acquire);
  while (s == kStarted || s == kTakenOver) {
    if (state.compare_exchange_weak(s, kWriting, std::memory_order_acq_rel)) {
      CopyOut(slot, band, own.data(), pitch);
      state.store(kDone, std::memory_order_release);
      state.notify_all();
      break;
    }
  }
  return true;
}

void BandWorkers::HelperLoop() {
  std::vector<uint8_t> own;
  uint32_t seen = 0;
  while (true) {
    // Sleeps in the kernel between jobs: a helper spinning here would take a
    // processor that another program, or the other copy of the game, needs.
    published_.wait(seen, std::memory_order_acquire);
    if (stopping_.load()) return;
    seen = published_.load(std::memory_order_acquire);
    Slot& slot = *slots_[seen & ((1u << kSlotBits) - 1)];
    int users = slot.users.load();
    while (users >= 0 && !slot.users.compare_exchange_weak(users, users + 1)) {
    }
    if (users < 0) continue;  // already being reused for a newer job
    if (slot.job.load(std::memory_order_acquire) == seen >> kSlotBits) {
      while (HelperTakes(slot, own)) {
      }
    }
    slot.users.fetch_sub(1, std::memory_order_release);
  }
}

size_t BandWorkers::LockFreeSlot() {
  for (size_t turn = 0;; ++turn) {
    const size_t index = (jobs_ + turn) % slots_.size();
    int idle = 0;
    if (slots_[index]->users.compare_exchange_strong(idle, kLocked, std::memory_order_acquire)) return index;
    // Every slot is held only while helpers are more than one job behind; they leave
    // as soon as they run again.
    if (turn % slots_.size() == slots_.size() - 1) std::this_thread::yield();
  }
}

void BandWorkers::TakeOver(Slot& slot, int band) {
  std::atomic<uint32_t>& state = slot.state[band];
  uint32_t s = kStarted;
  if (state.compare_exchange_strong(s, kTakenOver, std::memory_order_acq_rel)) {
    const BandJob& w = slot.work;
    ownRows_.resize(static_cast<size_t>(w.bandRows) * w.rowBytes);
    const ptrdiff_t pitch = static_cast<ptrdiff_t>(w.rowBytes);
    Land(slot, band, BandRows{ownRows_.data(), pitch, band * w.bandRows});
    s = kTakenOver;
    if (state.compare_exchange_strong(s, kWriting, std::memory_order_acq_rel)) {
      CopyOut(slot, band, ownRows_.data(), pitch);
      state.store(kDone, std::memory_order_release);
      ++takenOver_;
      return;
    }
  }
  // The helper is copying its band in: a few microseconds, unless it loses its
  // processor right then, in which case the kernel wakes this thread when it is done.
  for (int spins = 0; (s = state.load(std::memory_order_acquire)) != kDone; ++spins) {
    if (spins < 2048) {
      _mm_pause();
    } else {
      state.wait(s, std::memory_order_acquire);
    }
  }
}

void BandWorkers::RunHere(const BandJob& job) {
  const int bands = job.bandRows > 0 ? (job.height + job.bandRows - 1) / job.bandRows : 0;
  for (int band = 0; band < bands; ++band) {
    uint8_t* first = job.screen + static_cast<ptrdiff_t>(band) * job.bandRows * job.pitch;
    job.land(band, BandRows{first, job.pitch, band * job.bandRows});
    if (job.copyTo == nullptr) continue;
    const int top = band * job.bandRows, bottom = std::min(top + job.bandRows, job.height);
    for (int y = top; y < bottom; ++y) {
      std::memcpy(job.copyTo + static_cast<ptrdiff_t>(y) * job.copyPitch,
                  job.screen + static_cast<ptrdiff_t>(y) * job.pitch, job.rowBytes);
    }
  }
}

void BandWorkers::Run(BandJob job) {
  const int bands = job.bandRows > 0 ? (job.height + job.bandRows - 1) / job.bandRows : 0;
  if (threads_.empty() || bands <= 1) {
    RunHere(job);
    return;
  }

  const size_t index = LockFreeSlot();
  Slot& slot = *slots_[index];
  slot.work = std::move(job);
  slot.bands = bands;
  if (slot.capacity < bands) {
    slot.state = std::make_unique<std::atomic<uint32_t>[]>(static_cast<size_t>(bands));
    slot.startedNs = std::make_unique<std::atomic<int64_t>[]>(static_cast<size_t>(bands));
    slot.capacity = bands;
  }
  for (int band = 0; band < bands; ++band) {
    slot.state[band].store(kStarted, std::memory_order_relaxed);
    slot.startedNs[band].store(0, std::memory_order_relaxed);
  }
  slot.next.store(0, std::memory_order_relaxed);
  ++jobs_;
  slot.job.store(jobs_, std::memory_order_release);
  slot.users.store(0, std::memory_order_release);
  published_.store(jobs_ << kSlotBits | static_cast<uint32_t>(index), std::memory_order_release);
  published_.notify_all();

  // Every band nobody has started, drawn straight into the screen.
  const BandJob& w = slot.work;
  int64_t ownNs = 0;
  int own = 0;
  for (int band; (band = slot.next.fetch_add(1, std::memory_order_acq_rel)) < bands;) {
    const int64_t start = NowNs();
    const int top = band * w.bandRows;
    uint8_t* first = w.screen + static_cast<ptrdiff_t>(top) * w.pitch;
    Land(slot, band, BandRows{first, w.pitch, top});
    CopyOut(slot, band, first, w.pitch);
    slot.state[band].store(kDone, std::memory_order_relaxed);
    ownNs += NowNs() - start;
    ++own;
  }

  // The rest were started by helpers: each gets about the time a band takes here.
  const int64_t bandNs = own > 0 ? ownNs / own : kDefaultBandNs;
  for (int band = 0; band < bands; ++band) {
    std::atomic<uint32_t>& state = slot.state[band];
    if (state.load(std::memory_order_acquire) == kDone) continue;
    const int64_t seenNs = NowNs();
    for (int spins = 0; state.load(std::memory_order_acquire) == kStarted; ++spins) {
      _mm_pause();
      if (spins % 32 != 0) continue;
      // A helper that has not noted its start yet lost its processor right after
      // taking the band, or has only just taken it.
      const int64_t noted = slot.startedNs[band].load(std::memory_order_relaxed);
      if (NowNs() - (noted != 0 ? noted : seenNs) > bandNs + kGraceNs) break;
    }
    TakeOver(slot, band);
  }

  // What the job holds goes now, unless a helper is still inside it.
  int idle = 0;
  if (slot.users.compare_exchange_strong(idle, kLocked, std::memory_order_acquire)) {
    slot.work.land = nullptr;
    slot.users.store(0, std::memory_order_release);
  }
}

}  // namespace sdl_backend
