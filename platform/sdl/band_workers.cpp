#include "platform/sdl/band_workers.h"

#include <immintrin.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>

namespace sdl_backend {

namespace {

// What a band of the current job is doing. Only the caller writes the screen.
enum BandState : uint32_t {
  kFree = 0,    // nobody has taken it yet
  kStarted,     // a helper is landing it in the job's rows
  kFinished,    // the helper is done; the caller copies it into the screen
  kTakenOver,   // the caller is drawing it itself; whatever the helper lands is thrown away
  kDone,
};

// A slot being rewritten for a new job; helpers do not enter it.
constexpr int kLocked = INT_MIN / 2;
// Job numbers go above the slot index in what helpers are told.
constexpr uint32_t kSlotBits = 4;
constexpr int kMaxHelpers = (1 << kSlotBits) - 2;
// What ready holds once the caller has every band: helpers waiting for more leave.
constexpr int kClosed = INT_MIN / 2;
// Bands copied out of the screen ahead of the helpers in a job drawn onto the screen:
// enough that a helper never waits for the next, few enough that a helper which has
// lost its processor costs the caller little copying for nothing.
constexpr int kStagedAhead = 2;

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
// Jobs run on the caller alone after one in which a helper lost its processor mid-band:
// on a machine that stays this busy it would lose it again. The rest doubles while
// that keeps happening, and is short again once a shared job goes well.
constexpr int kFirstRest = 8;
constexpr int kLongestRest = 128;

// Rows top..bottom of the screen into copyTo, from the screen or from a band's own rows.
void CopyRows(const BandJob& w, const BandRows& from, int top, int bottom, bool intoScreen) {
  for (int y = top; y < bottom; ++y) {
    const uint8_t* row = reinterpret_cast<const uint8_t*>(from.Row(y));
    if (intoScreen) std::memcpy(w.screen + static_cast<ptrdiff_t>(y) * w.pitch, row, w.rowBytes);
    if (w.copyTo != nullptr) std::memcpy(w.copyTo + static_cast<ptrdiff_t>(y) * w.copyPitch, row, w.rowBytes);
  }
}

}  // namespace

struct BandWorkers::Slot {
  // Helpers inside this slot's job, or kLocked.
  std::atomic<int> users{0};
  std::atomic<uint32_t> job{0};
  BandJob work;
  int bands = 0;
  // Helpers take bands downwards from down - 1, as long as they are not below ready;
  // bands below ready still wait to be copied out of the screen, or kClosed.
  std::atomic<int> down{0};
  std::atomic<int> ready{0};
  int capacity = 0;
  std::unique_ptr<std::atomic<uint32_t>[]> state;
  std::unique_ptr<std::atomic<int64_t>[]> startedNs;
  // Each band's rows away from the screen, for a helper; kept from job to job.
  std::vector<std::vector<uint8_t>> rows;

  BandRows Rows(int band) {
    return BandRows{rows[band].data(), static_cast<ptrdiff_t>(work.rowBytes), band * work.bandRows};
  }
  BandRows Screen(int band) const {
    return BandRows{work.screen + static_cast<ptrdiff_t>(band) * work.bandRows * work.pitch, work.pitch,
                    band * work.bandRows};
  }
  int Bottom(int band) const { return std::min(band * work.bandRows + work.bandRows, work.height); }
  void SizeRows(int band) { rows[band].resize(static_cast<size_t>(work.bandRows) * work.rowBytes); }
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

BandWorkers::BandWorkers(int helpers) : nextRest_(kFirstRest) {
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

// The caller draws the band straight into the screen: no helper ever writes there.
void BandWorkers::LandHere(Slot& slot, int band) {
  const BandRows screen = slot.Screen(band);
  slot.work.land(band, screen);
  CopyRows(slot.work, screen, screen.top, slot.Bottom(band), false);
}

// A helper's finished band into the screen, while it may still be in a cache.
void BandWorkers::CopyIn(Slot& slot, int band) {
  const BandRows rows = slot.Rows(band);
  CopyRows(slot.work, rows, rows.top, slot.Bottom(band), true);
}

// What the screen holds in the band, into its own rows, for a helper to draw onto.
void BandWorkers::Stage(Slot& slot, int band) {
  slot.SizeRows(band);
  const BandRows rows = slot.Rows(band);
  for (int y = rows.top; y < slot.Bottom(band); ++y) {
    std::memcpy(rows.Row(y), slot.work.screen + static_cast<ptrdiff_t>(y) * slot.work.pitch, slot.work.rowBytes);
  }
}

bool BandWorkers::HelperTakes(Slot& slot) {
  int next = slot.down.load(std::memory_order_relaxed);
  while (true) {
    const int ready = slot.ready.load(std::memory_order_acquire);
    if (next <= 0 || ready == kClosed) return false;
    if (next - 1 < ready) {
      // The caller copies more out of the screen as it goes, and wakes this thread
      // then or when the job is over: sleeping, not spinning, since the processor
      // may be wanted elsewhere.
      slot.ready.wait(ready, std::memory_order_acquire);
      next = slot.down.load(std::memory_order_relaxed);
      continue;
    }
    if (slot.down.compare_exchange_weak(next, next - 1, std::memory_order_acq_rel)) break;
  }
  const int band = next - 1;
  uint32_t s = kFree;
  // The caller got here first: the two have met, and the rest is the caller's.
  if (!slot.state[band].compare_exchange_strong(s, kStarted, std::memory_order_acq_rel)) return false;
  slot.startedNs[band].store(NowNs(), std::memory_order_relaxed);
  if (!slot.work.ontoScreen) slot.SizeRows(band);
  slot.work.land(band, slot.Rows(band));
  s = kStarted;
  slot.state[band].compare_exchange_strong(s, kFinished, std::memory_order_acq_rel);
  return true;
}

void BandWorkers::HelperJob(Slot& slot) {
  while (HelperTakes(slot)) {
  }
}

void BandWorkers::HelperLoop() {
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
    if (slot.job.load(std::memory_order_acquire) == seen >> kSlotBits) HelperJob(slot);
    slot.users.fetch_sub(1, std::memory_order_release);
  }
}

size_t BandWorkers::LockFreeSlot() {
  // A helper holds at most one slot, and there is one more slot than helpers.
  for (size_t turn = 0;; ++turn) {
    const size_t index = (jobs_ + turn) % slots_.size();
    int idle = 0;
    if (slots_[index]->users.compare_exchange_strong(idle, kLocked, std::memory_order_acquire)) return index;
  }
}

// Whatever a helper has not finished by the time the caller gets to it.
void BandWorkers::FinishBand(Slot& slot, int band, int64_t bandNs) {
  std::atomic<uint32_t>& state = slot.state[band];
  uint32_t s = state.load(std::memory_order_acquire);
  if (s == kStarted) {
    // A helper that has not noted its start yet lost its processor right after
    // taking the band, or has only just taken it.
    const int64_t seenNs = NowNs();
    for (int spins = 0; (s = state.load(std::memory_order_acquire)) == kStarted; ++spins) {
      _mm_pause();
      if (spins % 32 != 0) continue;
      const int64_t noted = slot.startedNs[band].load(std::memory_order_relaxed);
      if (NowNs() - (noted != 0 ? noted : seenNs) > bandNs + kGraceNs) break;
    }
  }
  if (s == kFree || s == kStarted) {
    if (state.compare_exchange_strong(s, s == kFree ? kDone : kTakenOver, std::memory_order_acq_rel)) {
      LandHere(slot, band);
      if (s == kStarted) ++takenOver_;
      state.store(kDone, std::memory_order_relaxed);
      return;
    }
  }
  // The helper finished while the caller was deciding.
  if (s == kFinished) CopyIn(slot, band);
  state.store(kDone, std::memory_order_relaxed);
}

void BandWorkers::RunHere(const BandJob& job) {
  const int bands = job.bandRows > 0 ? (job.height + job.bandRows - 1) / job.bandRows : 0;
  for (int band = 0; band < bands; ++band) {
    const BandRows screen{job.screen + static_cast<ptrdiff_t>(band) * job.bandRows * job.pitch, job.pitch,
                          band * job.bandRows};
    job.land(band, screen);
    CopyRows(job, screen, screen.top, std::min(screen.top + job.bandRows, job.height), false);
  }
}

void BandWorkers::Settle() {
  for (const std::unique_ptr<Slot>& slot : slots_) {
    while (slot->users.load(std::memory_order_acquire) > 0) std::this_thread::yield();
  }
}

void BandWorkers::Run(BandJob job) {
  const int bands = job.bandRows > 0 ? (job.height + job.bandRows - 1) / job.bandRows : 0;
  if (threads_.empty() || bands <= 1 || restJobs_ > 0) {
    restJobs_ = std::max(restJobs_ - 1, 0);
    RunHere(job);
    return;
  }
  const long takenBefore = takenOver_;

  const size_t index = LockFreeSlot();
  Slot& slot = *slots_[index];
  slot.work = std::move(job);
  slot.bands = bands;
  if (slot.capacity < bands) {
    slot.state = std::make_unique<std::atomic<uint32_t>[]>(static_cast<size_t>(bands));
    slot.startedNs = std::make_unique<std::atomic<int64_t>[]>(static_cast<size_t>(bands));
    slot.rows.resize(static_cast<size_t>(bands));
    slot.capacity = bands;
  }
  for (int band = 0; band < bands; ++band) {
    slot.state[band].store(kFree, std::memory_order_relaxed);
    slot.startedNs[band].store(0, std::memory_order_relaxed);
  }
  const bool onto = slot.work.ontoScreen;
  slot.down.store(bands, std::memory_order_relaxed);
  slot.ready.store(onto ? bands : 0, std::memory_order_relaxed);
  ++jobs_;
  slot.job.store(jobs_, std::memory_order_release);
  slot.users.store(0, std::memory_order_release);
  published_.store(jobs_ << kSlotBits | static_cast<uint32_t>(index), std::memory_order_release);
  published_.notify_all();

  // Bands from the top, straight into the screen, until the helpers' part is reached.
  int64_t ownNs = 0;
  int own = 0, band = 0;
  for (; band < bands; ++band) {
    if (onto) {
      // Keeps a few bands ahead of the helpers copied out of the screen for them.
      int ready = slot.ready.load(std::memory_order_relaxed);
      while (ready - 1 > band && ready - slot.down.load(std::memory_order_acquire) > -kStagedAhead) {
        Stage(slot, ready - 1);
        slot.ready.store(--ready, std::memory_order_release);
        slot.ready.notify_all();
      }
    }
    uint32_t s = kFree;
    if (!slot.state[band].compare_exchange_strong(s, kDone, std::memory_order_acq_rel)) break;
    const int64_t start = NowNs();
    LandHere(slot, band);
    ownNs += NowNs() - start;
    ++own;
  }
  // Helpers waiting for more to be copied out leave now.
  slot.ready.store(kClosed, std::memory_order_release);
  slot.ready.notify_all();

  // The rest were taken by helpers: each gets about the time a band takes here.
  const int64_t bandNs = own > 0 ? ownNs / own : kDefaultBandNs;
  for (int b = bands - 1; b >= band; --b) FinishBand(slot, b, bandNs);
  if (takenOver_ != takenBefore) {
    restJobs_ = nextRest_;
    nextRest_ = std::min(nextRest_ * 2, kLongestRest);
  } else {
    nextRest_ = kFirstRest;
  }

  // What the job holds goes now, unless a helper is still inside it.
  int idle = 0;
  if (slot.users.compare_exchange_strong(idle, kLocked, std::memory_order_acquire)) {
    slot.work.land = nullptr;
    slot.users.store(0, std::memory_order_release);
  }
}

}  // namespace sdl_backend
