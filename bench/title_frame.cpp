// One full loop iteration at the title (messages, clear, keys, the scene's update and
// draw, present) over the real SDL backend with the software renderer, and the
// memory the process holds there. Under a display (DISPLAY set) it draws into a real
// window; without one, off screen. The clock is virtual, so no frame sleeps.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/main_loop.h"
#include "app/platform.h"
#include "bench/bench_support.h"
#include "platform/sdl/sdl_backend.h"

namespace {

std::unique_ptr<MainLoop> loop;
int frame = 0;

bool StartGame() {
  if (loop) return true;
  if (!bench_support::EnterDataFolder()) return false;
  sdl_backend::Options options;
  options.offscreen = std::getenv("DISPLAY") == nullptr;
  options.virtualClock = true;
  options.seed = 1;
  sdl_backend::Configure(options);
  auto started = std::make_unique<MainLoop>();
  if (!started->Startup() || Sys_Present() != 0) return false;
  loop = std::move(started);
  std::fprintf(stderr, "renderer: %s\n", sdl_backend::RendererName().c_str());
  return true;
}

void RunFrame() {
  sdl_backend::SetVirtualNowMs(frame++ * 1000 / 60);
  loop->RunIteration();
  Sys_Present();
}

void BM_TitleFrame(benchmark::State& state) {
  if (!StartGame()) {
    state.SkipWithError("the game did not start");
    return;
  }
  // Past the title's fade-in: the steady picture a player looks at.
  while (frame < 120) RunFrame();
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RunFrame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
  state.counters["rss_mb"] = bench_support::ResidentMb();
}
// The CPU column is the whole process's processor time: helpers, and Mesa's threads when
// SDL draws through OpenGL on the processor.
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
