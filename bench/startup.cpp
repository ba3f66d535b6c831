// Start-up to the first presented frame of the game: platform set-up, settings,
// fonts, the title's initialise, its first update and draw, and the present that
// shows them. "cold_ms" counts from the start of the process (the first run only,
// 10 ms resolution); the timed runs repeat the start-up in one process.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/main_loop.h"
#include "app/platform.h"
#include "app/sound_bank.h"
#include "bench/bench_support.h"
#include "platform/sdl/sdl_backend.h"

namespace {

double coldMs = -1.0;
double rssAtFirstFrameMb = 0.0;

void BM_StartupToFirstFrame(benchmark::State& state) {
  if (!bench_support::EnterDataFolder()) {
    state.SkipWithError("no data folder");
    return;
  }
  sdl_backend::Options options;
  options.offscreen = std::getenv("DISPLAY") == nullptr;
  options.seed = 1;
  sdl_backend::Configure(options);
  for (auto _ : state) {
    MainLoop loop;
    if (!loop.Startup()) {
      state.SkipWithError("the platform did not start");
      return;
    }
    Sys_Present();  // the loop presents once before its first iteration
    loop.RunIteration();
    Sys_Present();
    state.PauseTiming();
    if (coldMs < 0.0) {
      coldMs = bench_support::ProcessAgeMs();
      rssAtFirstFrameMb = bench_support::ResidentMb();
    }
    loop.Shutdown();
    SoundBank::ResetForTests();  // a fresh process would load the bank again
    state.ResumeTiming();
  }
  state.counters["cold_ms"] = coldMs;
  state.counters["rss_first_frame_mb"] = rssAtFirstFrameMb;
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
