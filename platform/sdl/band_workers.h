// Helper threads that land bands of the screen alongside the game's own thread:
// blending is the bulk of a frame's work on the software renderer, and the bands
// of one flush are independent of each other.
//
// A helper can lose its processor at any moment to another program, and the frame
// must not wait for it. So helpers never touch the screen: each lands its band in
// rows of the job's own, and the game's thread copies a finished band in. The game's
// thread takes bands from the top, helpers from the bottom; when the two meet, any
// band a helper has held for longer than a band should take is drawn again by the
// game's thread itself, and the helper's copy is thrown away when it wakes; the next
// few jobs are then drawn by the game's thread alone. A frame therefore never takes
// much longer than on the game's thread alone, whatever else is running.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace sdl_backend {

// Where a band's rows are: screen row y (top <= y < top + the band's rows) at
// first + (y - top) * pitch, in the screen itself or in a helper's own copy.
struct BandRows {
  uint8_t* first = nullptr;
  ptrdiff_t pitch = 0;
  int top = 0;
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(first + static_cast<ptrdiff_t>(y - top) * pitch); }
};

struct BandJob {
  uint8_t* screen = nullptr;
  ptrdiff_t pitch = 0;
  int height = 0;         // rows of the screen
  size_t rowBytes = 0;    // bytes of one row that the bands cover
  int bandRows = 0;       // rows of a band; the last may have fewer
  // Whether a band is drawn onto what the screen holds there (then the game's thread
  // copies a band out of the screen before a helper may take it) or from nothing.
  bool ontoScreen = false;
  // Also receives every finished band, while it is still in the cache; may be null.
  uint8_t* copyTo = nullptr;
  ptrdiff_t copyPitch = 0;
  // Draws band b into rows, which hold what the screen held there when ontoScreen is
  // set and anything at all otherwise. Called for some bands more than once (into
  // different rows), and possibly after Run has returned, by a helper that had lost
  // its processor; what it reads must stay alive until then, which is why the job
  // owns it.
  std::function<void(int band, const BandRows& rows)> land;
};

class BandWorkers {
 public:
  // helpers: threads besides the caller's own; 0 runs everything on the caller.
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // Lands every band of the job into the screen (and copyTo), on the caller and the
  // helpers together, and returns when the screen holds all of them.
  void Run(BandJob job);
  // The same on the caller alone, band after band, straight into the screen.
  static void RunHere(const BandJob& job);
  // Returns once no helper is still inside a job Run has returned from. A job whose
  // land reads something the caller changes afterwards calls this before the change:
  // a helper that lost its processor mid-band may wake up long after.
  void Settle();

  int Helpers() const { return static_cast<int>(threads_.size()); }
  // Bands the caller took over from a helper that was too slow, since the start.
  long BandsTakenOver() const { return takenOver_; }

  struct Slot;  // one job and its bands' states

 private:
  void HelperLoop();
  static void HelperJob(Slot& slot);
  static bool HelperTakes(Slot& slot);
  static void LandHere(Slot& slot, int band);
  static void Stage(Slot& slot, int band);
  static void CopyIn(Slot& slot, int band);
  void FinishBand(Slot& slot, int band, int64_t bandNs);
  size_t LockFreeSlot();

  std::vector<std::thread> threads_;
  std::vector<std::unique_ptr<Slot>> slots_;
  // The latest job: its number times 8 plus its slot; helpers sleep on it.
  std::atomic<uint32_t> published_{0};
  std::atomic<bool> stopping_{false};
  uint32_t jobs_ = 0;
  long takenOver_ = 0;
  // Jobs still to run on the caller alone, and the rest after the next band taken over.
  int restJobs_ = 0;
  int nextRest_ = 0;  // set by the constructor
};

// Helpers worth starting: one fewer than the processors this process may use, at most three.
int DefaultBandHelpers();

}  // namespace sdl_backend
