// Presenting the 1280 x 720 picture into a window of another size with the software
// renderer: as it is, scaled by a whole number (pixels repeated), and scaled by 1.5 or
// to a 1366 x 768 laptop screen (filtered). Off screen through SDL's dummy driver, whose
// window surface is plain memory like an X11 window's.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/platform.h"
#include "bench/bench_support.h"
#include "platform/sdl/sdl_backend.h"

namespace {

void BM_PresentScaled(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!bench_support::StartOffscreenPlatform()) {
    state.SkipWithError("the platform did not start");
    return;
  }
  sdl_backend::SetWindowSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const int image = Gfx_LoadImage("Images/Title/title.png");
  for (auto _ : state) {
    Sys_ClearScreen();
    Gfx_Draw(0, 0, image, 0);
    Sys_Present();
  }
  Gfx_FreeImage(image);
}
BENCHMARK(BM_PresentScaled)
    ->Args({1280, 720})
    ->Args({2560, 1440})
    ->Args({1920, 1080})
    ->Args({1366, 768})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
