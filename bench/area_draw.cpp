// Cost of the area layers on the real SDL backend (software renderer, 1280 x 720, off
// screen), and of the walkable-floor test.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include "app/platform.h"
#include "app/save.h"
#include "bench/bench_support.h"
#include "bench/count_allocations.h"
#include "platform/sdl/sdl_backend.h"
#include "world/area_mgr.h"
#include "world/strip_draw.h"

namespace {

float followX = 1536.0f;
float followY = 1024.0f;

// A battle area with its full floor, the camera at the area's centre, sparkles at their
// usual number (the first 200 frames run before timing starts).
AreaMgr& BattleArea(int id) {
  Progress.missionNumber = 17;
  AreaMgr& area = AreaMgr::Instance();
  area.FreeImages();
  area.Load(id, &followX, &followY, true);
  area.sparkles.clear();
  return area;
}

void Frame(AreaMgr& area, bool layers) {
  area.frameCount += 1;
  area.UpdateCamera();
  Sys_ClearScreen();
  if (layers) {
    area.DrawBack();
    area.DrawFront();
  }
  area.tickCount += 1;
  Sys_Present();  // the renderer may batch: presenting makes it draw
}

// Clear and present alone, to subtract from the next figures.
void BM_ClearPresent(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  AreaMgr& area = BattleArea(8);
  for (auto _ : state) Frame(area, false);
}
BENCHMARK(BM_ClearPresent)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BattleAreaFrame(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  AreaMgr& area = BattleArea(static_cast<int>(state.range(0)));
  for (int i = 0; i < 200; ++i) Frame(area, true);
  for (auto _ : state) Frame(area, true);
  state.counters["sparkles"] = static_cast<double>(area.sparkles.size());
}
BENCHMARK(BM_BattleAreaFrame)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
// The other areas for comparison (lounge, laboratory, memory, last battlefield, hall, garden).
BENCHMARK(BM_BattleAreaFrame)->Arg(0)->Arg(2)->Arg(3)->Arg(6)->Arg(7)->Arg(11)->Unit(benchmark::kMillisecond);

// DrawBack and DrawFront alone, with the drawing they ask for landed in the screen,
// but without clearing and presenting.
void BM_BattleAreaLayers(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  AreaMgr& area = BattleArea(static_cast<int>(state.range(0)));
  for (int i = 0; i < 200; ++i) Frame(area, true);
  for (auto _ : state) {
    state.PauseTiming();
    area.frameCount += 1;
    area.UpdateCamera();
    Sys_ClearScreen();
    sdl_backend::FinishDrawing();
    state.ResumeTiming();
    area.DrawBack();
    area.DrawFront();
    sdl_backend::FinishDrawing();
    state.PauseTiming();
    area.tickCount += 1;
    Sys_Present();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BattleAreaLayers)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Where the frame's time goes: the same frame with parts taken out by giving them a dead
// handle (drawing with one does nothing). Bits: 1 back fogs, 2 front fog, 4 tinted floor
// bases, 8 floor tops, 16 background picture.
void BM_BattleAreaWithout(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  AreaMgr& area = BattleArea(8);
  const int without = static_cast<int>(state.range(0));
  // Freed before they are dropped, or each run would leave its pictures loaded.
  auto drop = [](int& image) {
    Gfx_FreeImage(image);
    image = -1;
  };
  if (without & 1) {
    for (int i : {0, 1, 2}) drop(area.layers[i]);
  }
  if (without & 2) drop(area.layers[3]);
  if (without & 4) drop(area.tileImageBase);
  if (without & 8) drop(area.tileImageTop);
  if (without & 16) drop(area.bgImage);
  for (int i = 0; i < 200; ++i) Frame(area, true);
  for (auto _ : state) Frame(area, true);
}
BENCHMARK(BM_BattleAreaWithout)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(31)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One fog picture 3000 pixels wide drawn at alpha covering the whole screen, 80 or 100
// pixels of it, or nothing: normal (mirrored 0), mirrored by the renderer as a whole (1),
// and mirrored the way the areas draw it, visible part only (2).
void BM_FogStrip(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  AreaMgr& area = BattleArea(8);
  const int x = static_cast<int>(state.range(0));
  const int64_t mirrored = state.range(1);
  for (auto _ : state) {
    Sys_ClearScreen();
    Gfx_SetBlend(1, 100);
    if (mirrored == 2) {
      DrawMirroredVisible(x, -300, area.layers[0]);
    } else if (mirrored == 1) {
      Gfx_DrawMirrored(x, -300, area.layers[0], 1);
    } else {
      Gfx_Draw(x, -300, area.layers[0], 1);
    }
    Gfx_SetBlend(0, 0);
    Sys_Present();
  }
}
BENCHMARK(BM_FogStrip)
    ->ArgsProduct({{-640, 1200, -2900, 5000}, {0, 1, 2}})
    ->ArgNames({"x", "mirrored"})
    ->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_IsBlocked(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  CurrentAreaId = id;
  AreaMgr& area = AreaMgr::Instance();
  for (int& t : area.floorTiles) t = 1;
  area.floorTiles[12] = 0;
  float x = 0.0f, y = 0.0f;
  int blocked = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    x += 37.0f;
    if (x > 3100.0f) x -= 3150.0f;
    y += 23.0f;
    if (y > 2100.0f) y -= 2150.0f;
    blocked += area.IsBlocked(x, y) ? 1 : 0;
    benchmark::DoNotOptimize(blocked);
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(BM_IsBlocked)->Arg(0)->Arg(1)->Arg(2)->Arg(6)->Arg(8)->Arg(11);

}  // namespace

BENCHMARK_MAIN();
