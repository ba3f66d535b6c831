// The real game (its own loop, pacing and renderer, helpers on unless told) in a real
// window for a while, with the time of every present logged; then the figures:
//   - the length of each span of 600 frames (10.000 s at 60 per second),
//   - the length of each block of 60 frames (the loop's pacing unit),
//   - the frame intervals: median, 99th percentile and the longest,
//   - the processor time the game used while running, in % of one processor.
// Needs a display (run it under Xvfb: bench/pacing.sh does). With --first-frame it
// instead prints how long the first frame took to reach the screen and quits.
//
//   bench_frame_pacing [--seconds S] [--battle B] [--helpers N] [--skip F]
//   bench_frame_pacing --first-frame [--launched-at NS]
//
// S: how long to run (default 22). B: start in that battle (1 to 20) instead of the
// title. N: helper threads (default: the machine decides). F: presents left out at
// the start (default 60: start-up and the title's first second). NS: the wall-clock
// nanoseconds (date +%s%N) just before the process was started; without it the first
// frame is timed from the process's start as the kernel records it (10 ms steps).
#include <signal.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/save_files.h"
#include "bench/bench_support.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/sdl_backend.h"

namespace {

int64_t ClockNs(clockid_t id) {
  timespec t{};
  clock_gettime(id, &t);
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

double CpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

void Print(const char* what, std::vector<double> values, const char* unit, int decimals) {
  if (values.empty()) {
    std::printf("%-28s none\n", what);
    return;
  }
  std::sort(values.begin(), values.end());
  auto at = [&values](double q) { return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1))]; };
  std::printf("%-28s n=%-5zu min %.*f  median %.*f  p99 %.*f  max %.*f %s\n", what, values.size(), decimals,
              values.front(), decimals, at(0.5), decimals, at(0.99), decimals, values.back(), unit);
}

// The run's saves go to a folder of their own, never the player's.
std::string TemporarySaves() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tiva-pacing-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  std::filesystem::create_directories(pattern + "/Save");
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  InstallQuitSignals();
  double seconds = 22;
  int battle = 0, helpers = -1, skip = 60;
  bool firstFrame = false;
  int64_t launchedAt = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (arg == "--battle" && i + 1 < argc) {
      battle = std::atoi(argv[++i]);
    } else if (arg == "--helpers" && i + 1 < argc) {
      helpers = std::atoi(argv[++i]);
    } else if (arg == "--skip" && i + 1 < argc) {
      skip = std::max(0, std::atoi(argv[++i]));
    } else if (arg == "--first-frame") {
      firstFrame = true;
    } else if (arg == "--launched-at" && i + 1 < argc) {
      launchedAt = std::atoll(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: bench_frame_pacing [--seconds S] [--battle B] [--helpers N] [--skip F]\n"
                           "       bench_frame_pacing --first-frame [--launched-at NS]\n");
      return 2;
    }
  }
  const int64_t mainNs = ClockNs(CLOCK_REALTIME);
  const double ageAtMainMs = bench_support::ProcessAgeMs();
  const std::string saves = TemporarySaves();
  if (saves.empty() || !bench_support::EnterDataFolder()) return 1;
  SetSaveRoot(saves);

  std::vector<int64_t> presents;
  presents.reserve(static_cast<size_t>(seconds * 70) + 100);
  sdl_backend::Options options;
  options.drawHelpers = helpers;
  options.presentLog = &presents;
  options.seed = 1;
  sdl_backend::Configure(options);

  SceneFactory factory = CreateScene;
  if (battle >= 1 && battle <= 20) {
    ResetProgress();
    Progress.missionNumber = battle;
    ProgressBackup = Progress;
    factory = [first = true](SceneId id, ISceneChanger* changer) mutable {
      if (first) id = SceneId::Battle;
      first = false;
      return CreateScene(id, changer);
    };
  }

  if (firstFrame) {
    // The same steps as the game's own start: set-up, the present before the loop
    // (an empty screen), then the first frame of the title.
    MainLoop loop;
    if (!loop.Startup(std::move(factory))) return 1;
    Sys_Present();
    loop.RunIteration();
    Sys_Present();
    const int64_t nowReal = ClockNs(CLOCK_REALTIME), nowMono = ClockNs(CLOCK_MONOTONIC);
    const double ageNowMs = bench_support::ProcessAgeMs();
    loop.Shutdown();
    std::filesystem::remove_all(saves);
    if (presents.size() < 2) return 1;
    // Each present as milliseconds since the process started.
    auto sinceStart = [&](int64_t mono) {
      const int64_t real = nowReal - (nowMono - mono);
      return launchedAt > 0 ? static_cast<double>(real - launchedAt) / 1e6
                            : ageNowMs - static_cast<double>(nowMono - mono) / 1e6;
    };
    const double atMain = launchedAt > 0 ? static_cast<double>(mainNs - launchedAt) / 1e6 : ageAtMainMs;
    std::printf("main_ms %.1f first_present_ms %.1f first_title_frame_ms %.1f\n", atMain, sinceStart(presents[0]),
                sinceStart(presents[1]));
    return 0;
  }

  // Ends the game as closing its window would, after noting the processor time it
  // used once start-up was over.
  double cpuFrom = 0, cpuTo = 0;
  int64_t wallFrom = 0, wallTo = 0;
  std::thread timer([&] {
    const double settle = std::min(2.0, seconds / 4);
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    cpuFrom = CpuSeconds();
    wallFrom = ClockNs(CLOCK_MONOTONIC);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds - settle));
    cpuTo = CpuSeconds();
    wallTo = ClockNs(CLOCK_MONOTONIC);
    kill(getpid(), SIGTERM);
  });
  const int status = GameMain(std::move(factory));
  timer.join();
  std::filesystem::remove_all(saves);
  if (status != 0 || presents.size() <= static_cast<size_t>(skip) + 60) {
    std::fprintf(stderr, "the game did not run long enough\n");
    return 1;
  }
  const std::vector<int64_t> t(presents.begin() + skip, presents.end());
  std::vector<double> spans, blocks, intervals;
  for (size_t i = 0; i + 600 < t.size(); i += 60) spans.push_back(static_cast<double>(t[i + 600] - t[i]) / 1e9);
  // Blocks start with loop iterations 1, 61, 121...: presents 0, 60, 120... end the one before.
  const size_t firstBlock = (60 - static_cast<size_t>(skip) % 60) % 60;
  for (size_t i = firstBlock; i + 60 < t.size(); i += 60) blocks.push_back(static_cast<double>(t[i + 60] - t[i]) / 1e6);
  for (size_t i = 1; i < t.size(); ++i) intervals.push_back(static_cast<double>(t[i] - t[i - 1]) / 1e6);
  std::printf("frames %zu, helpers %s\n", t.size(), helpers < 0 ? "default" : std::to_string(helpers).c_str());
  Print("600-frame span (s)", spans, "s", 4);
  Print("60-frame block (ms)", blocks, "ms", 2);
  Print("frame interval (ms)", intervals, "ms", 2);
  std::printf("%-28s %.2f %% of one processor\n", "processor time",
              100.0 * (cpuTo - cpuFrom) / (static_cast<double>(wallTo - wallFrom) / 1e9));
  return 0;
}
