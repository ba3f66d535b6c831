// Cost of the damage model and the hit displays on the real SDL backend (software
// renderer, 1280 x 720, off screen), and of the attack-shape tests, with every
// allocation of the process counted.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/platform.h"
#include "bench/bench_support.h"
#include "bench/count_allocations.h"
#include "chara/chara_common.h"
#include "chara/combat_resources.h"
#include "world/area_mgr.h"

namespace {

float followX = 1536.0f;
float followY = 1024.0f;

// The platform, then the combat pictures, sounds and font, once per program.
bool StartPlatform() {
  static bool loaded = false;
  if (loaded) return true;
  if (!bench_support::StartOffscreenPlatform()) return false;
  LoadCombatSounds();
  LoadCombatImages();
  PopupFont = Font_Create("Arial", 20, 10, 3, -1, 1);
  CurrentAreaId = 3;  // never blocks
  CameraTargetX = &followX;
  CameraTargetY = &followY;
  AreaWidth = 3072;
  AreaHeight = 2048;
  loaded = true;
  return true;
}

class Target : public CharaCommon {
 public:
  Target(float x, float y) {
    posX = x;
    posY = y;
    hp = maxHp = 1 << 30;
    footOffset = 30;
    popupHeight = 80;
    for (int i = 0; i < 8; ++i) AddBodyPoint(i * 4 - 16, i * 3 - 12);
  }
};

// A battle frame: each enemy takes a hit with a spark every `period` frames, ticks, and
// draws its sparks and numbers. After the warm-up the lists have their full size.
void BM_HitFrame(benchmark::State& state) {
  if (!StartPlatform()) return state.SkipWithError("no platform");
  const int count = static_cast<int>(state.range(0));
  const int period = static_cast<int>(state.range(1));
  std::vector<std::unique_ptr<Target>> enemies;
  for (int i = 0; i < count; ++i) {
    enemies.push_back(std::make_unique<Target>(1200.0f + (i % 5) * 60.0f, 800.0f + (i / 5) * 60.0f));
  }
  int frame = 0;
  auto runFrame = [&] {
    Sys_ClearScreen();
    for (size_t i = 0; i < enemies.size(); ++i) {
      auto& e = enemies[i];
      if ((frame + static_cast<int>(i)) % period == 0) {
        e->TakeHit(123, frame % 4, HitKind::Normal, 1 + frame % 15, nullptr);
      }
      e->CommonTick(false);
      e->ApplyTint();
      Gfx_SetTint(255, 255, 255);
      e->DrawHitEffects();
      e->DrawPopups(1);
    }
    Sys_Present();
    ++frame;
  };
  for (int i = 0; i < 120; ++i) runFrame();
  const long before = allocations.load();
  for (auto _ : state) runFrame();
  state.counters["allocations/frame"] = benchmark::Counter(
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["popups"] = static_cast<double>(enemies[0]->popups.size());
}
BENCHMARK(BM_HitFrame)->Args({1, 1})->Args({20, 1})->Args({20, 6})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The damage model on a path that appends nothing: it must not allocate.
void BM_TakeHitNoDisplay(benchmark::State& state) {
  Target target(1000.0f, 1000.0f);
  target.lastStandArmed = true;
  const long before = allocations.load();
  for (auto _ : state) {
    target.TakeHit(-5, 1, HitKind::Normal, 1, nullptr);  // ignored but for last stand
    target.CommonTick(true);
    benchmark::DoNotOptimize(target.hp);
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(BM_TakeHitNoDisplay);

void BM_AttackShapes(benchmark::State& state) {
  Target target(1000.0f, 1000.0f);
  float x = 900.0f;
  int hits = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    x += 1.5f;
    if (x > 1100.0f) x = 900.0f;
    hits += target.HitCircle(x, 1000.0f, 20.0f) ? 1 : 0;
    hits += target.HitEllipse(x, 1000.0f, 16, 32) ? 1 : 0;
    hits += target.OutsideEllipse(x, 1000.0f, 45, 90) ? 1 : 0;
    hits += target.HitBand(x, 1000.0f, hits & 7, 24) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(BM_AttackShapes);

}  // namespace

BENCHMARK_MAIN();
