// Presenting the 1280 x 720 picture into a window of another size with the software
// renderer: as it is, scaled by a whole number (pixels repeated), and scaled by 1.5 or
// to a 1366 x 768 laptop screen (filtered). Off screen through SDL's dummy driver, whose
// window surface is plain memory like an X11 window's.
//
// The third argument: 0 = the same frame again and again, as a title at rest; 1 = the
// title's marker moves, so that a band of rows changes; 2 = the whole picture moves by
// a pixel, so that every row changes and the whole window is scaled again. Times are
// the whole process's processor time, helpers included.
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
  const int64_t change = state.range(2);
  const int image = Gfx_LoadImage("Images/Title/title.png");
  const int mark = Gfx_LoadImage("Images/Title/titleMarker.png");
  int frame = 0;
  for (auto _ : state) {
    Sys_ClearScreen();
    const int shift = frame++ % 2;
    Gfx_Draw(change == 2 ? shift : 0, 0, image, 0);
    if (change == 1) Gfx_Draw(0, shift * 8, mark, 1);
    Sys_Present();
  }
  Gfx_FreeImage(image);
  Gfx_FreeImage(mark);
}
BENCHMARK(BM_PresentScaled)
    ->ArgsProduct({{1280}, {720}, {0, 1, 2}})
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2}})
    ->Args({2560, 1440, 2})
    ->Args({3840, 2160, 2})
    ->Args({1366, 768, 2})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
