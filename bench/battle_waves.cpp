// The heaviest waves of the game (battle 19's third, battle 20's fourth) in full: one
// battle frame (update, draw, present) over the real SDL backend with the software
// renderer at 1280 x 720, and the update alone, with every allocation counted.
// TIVA_DRAW_HELPERS=0 times the drawing on the game's thread alone; TIVA_TRACE_ALLOCATIONS=1
// prints the call stack of every allocation the measured frames make.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/platform.h"
#include "app/save.h"
#include "battle/battle_globals.h"
#include "battle/drop_mgr.h"
#include "battle/scene_battle.h"
#include "bench/bench_support.h"
#include "bench/count_allocations.h"
#include "chara/attack_manager.h"
#include "chara/player.h"
#include "enemy/enemy.h"

namespace {

class NoChange : public ISceneChanger {
 public:
  void ChangeScene(SceneId) override {}
};

NoChange changer;

// Battle `battleNo` with wave `wave` on the floor, past the fade-in.
std::unique_ptr<Scene_Battle> BattleAtWave(int battleNo, int wave) {
  ResetProgress();
  Progress.missionNumber = battleNo;
  Progress.battleHelpPending = 0;
  ProgressBackup = Progress;
  auto scene = std::make_unique<Scene_Battle>(&changer);
  scene->initialise();
  for (int i = 0; i < 51; ++i) scene->update();
  while (scene->WaveIndex() < wave) {
    for (const auto& enemy : scene->Enemies()) enemy->removeMe = true;
    scene->update();
  }
  return scene;
}

// The player holds out and keeps its magcells, so the wave goes on at full strength.
void KeepPlayerStanding(Scene_Battle& scene) {
  Player& player = *scene.ThePlayer();
  player.hp = player.maxHp;
  Progress.magcells = 300;
}

bool TraceWanted() { return std::getenv("TIVA_TRACE_ALLOCATIONS") != nullptr; }

// The update alone leaves the sparks and numbers the draw would retire; they would pile up.
void RetireShown(Scene_Battle& scene) {
  scene.ThePlayer()->popups.clear();
  scene.ThePlayer()->hitEffects.clear();
  for (const auto& enemy : scene.Enemies()) {
    enemy->popups.clear();
    enemy->hitEffects.clear();
  }
}

struct Timings {
  std::vector<double> ms;
  void Report(benchmark::State& state) {
    std::sort(ms.begin(), ms.end());
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
  }
};

void BM_WaveFrame(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  auto scene = BattleAtWave(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 60; ++i) {
    KeepPlayerStanding(*scene);
    Sys_ClearScreen();
    scene->update();
    scene->draw();
    Sys_Present();
  }
  Timings t;
  t.ms.reserve(100000);
  long made = 0;
  traceAllocations = TraceWanted();
  for (auto _ : state) {
    KeepPlayerStanding(*scene);
    const long before = allocations.load();
    const auto start = std::chrono::steady_clock::now();
    Sys_ClearScreen();
    scene->update();
    scene->draw();
    Sys_Present();
    const auto end = std::chrono::steady_clock::now();
    made += allocations.load() - before;
    t.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  traceAllocations = false;
  t.Report(state);
  // The game's own allocations (operator new); the renderer's C allocations are not counted.
  state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(t.ms.size());
  state.counters["enemies"] = static_cast<double>(scene->Enemies().size());
  scene->finalise();
}
// The CPU column is the whole process's processor time: helpers, and Mesa's threads when
// SDL draws through OpenGL on the processor (SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=opengl).
BENCHMARK(BM_WaveFrame)
    ->Args({19, 3})
    ->Args({20, 4})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The update alone, nothing drawn: no frame may allocate, whether or not attack objects,
// drops or numbers appear in it.
void BM_WaveUpdate(benchmark::State& state) {
  if (!bench_support::StartOffscreenPlatform()) return state.SkipWithError("no platform");
  auto scene = BattleAtWave(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 600; ++i) {
    KeepPlayerStanding(*scene);
    scene->update();
    RetireShown(*scene);
  }
  long spawnFrames = 0;
  long spawnAllocations = 0;
  long quietAllocations = 0;
  long frames = 0;
  long mostObjects = 0;
  traceAllocations = TraceWanted();
  for (auto _ : state) {
    KeepPlayerStanding(*scene);
    const int objects = AttackManager::Instance().ObjectCount();
    const int drops = DropMgr::Instance().EntryCount();
    const long before = allocations.load();
    scene->update();
    const long made = allocations.load() - before;
    ++frames;
    if (AttackManager::Instance().ObjectCount() > objects || DropMgr::Instance().EntryCount() > drops) {
      ++spawnFrames;
      spawnAllocations += made;
    } else {
      quietAllocations += made;
    }
    mostObjects = std::max<long>(mostObjects, AttackManager::Instance().ObjectCount());
    RetireShown(*scene);
  }
  traceAllocations = false;
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["spawn_frames"] = static_cast<double>(spawnFrames);
  state.counters["allocs_in_spawn_frames"] = static_cast<double>(spawnAllocations);
  state.counters["allocs_in_quiet_frames"] = static_cast<double>(quietAllocations);
  state.counters["allocs_per_frame"] =
      static_cast<double>(spawnAllocations + quietAllocations) / static_cast<double>(frames);
  state.counters["most_objects"] = static_cast<double>(mostObjects);
  scene->finalise();
}
BENCHMARK(BM_WaveUpdate)->Args({19, 3})->Args({20, 4})->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
