// Cost of the heaviest waves of the scripts, logic only: the player and ten to twelve
// enemies update and animate, their attack objects and the drops run, frame after frame,
// with the real SDL backend started off screen (nothing is drawn) and every allocation of
// the process counted. Battle 19 wave 3 and battle 20 wave 4, each after a long warm-up
// so the lists have reached their size. TIVA_TRACE_ALLOCATIONS=1 prints the call stack of
// every allocation the measured frames make.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/platform.h"
#include "app/save.h"
#include "battle/battle_globals.h"
#include "battle/drop_mgr.h"
#include "bench/bench_support.h"
#include "bench/count_allocations.h"
#include "chara/attack_manager.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "enemy/enemy_factory.h"
#include "world/area_mgr.h"

namespace {

struct Spawn {
  int kind;
  int x;
  int y;
  int facing;
  int variant;
};

// Tile (a, b) of the battle floor: its centre.
constexpr Spawn Tile(int kind, int a, int b, int facing, int variant = 0) {
  return {kind, 336 + 300 * (a + b), 1024 + 150 * (a - b), facing, variant};
}

struct Wave {
  int battle;
  int area;
  Spawn player;
  std::vector<Spawn> enemies;
};

const Wave kBattle19Wave3 = {19,
                             10,
                             Tile(-1, 2, 1, 3),
                             {Tile(4, 0, 1, 2, 0), Tile(4, 0, 3, 0, 25), Tile(3, 1, 1, 2), Tile(3, 3, 3, 0),
                              Tile(2, 4, 3, 1), Tile(2, 4, 1, 1), Tile(1, 1, 0, 3, 0), Tile(1, 3, 0, 1, 1),
                              Tile(8, 1, 2, 2, 0), Tile(8, 3, 2, 0, 0)}};
const Wave kBattle20Wave4 = {20,
                             6,
                             {-1, 1842, 849, 1, 0},
                             {{8, 1050, 800, 2, 0}, {8, 850, 900, 2, 0}, {8, 1250, 700, 2, 0},
                              {1, 2020, 1300, 0, 0}, {1, 2220, 1200, 0, 1}, {1, 1820, 1400, 0, 2},
                              {2, 2000, 780, 1, 0}, {2, 1800, 680, 1, 0}, {2, 2200, 880, 1, 0},
                              {3, 1050, 1250, 3, 0}, {3, 850, 1150, 3, 0}, {3, 1250, 1350, 3, 0}}};

bool StartPlatform() {
  static bool loaded = false;
  if (loaded) return true;
  if (!bench_support::StartOffscreenPlatform()) return false;
  LoadCombatSounds();
  LoadCombatImages();
  LoadAllEnemyImages();
  LoadAllEnemySounds();
  AttackManager::Instance().LoadImages();
  AttackManager::Instance().LoadSounds();
  loaded = true;
  return true;
}

class Battle {
 public:
  explicit Battle(const Wave& wave) {
    Progress.missionNumber = wave.battle;
    Progress.magcells = 1 << 30;
    AreaMgr::Instance().Load(wave.area, &player.posX, &player.posY, false);
    player.targetX = &player.posX;
    player.targetY = &player.posY;
    player.Initialise(wave.player.x, wave.player.y, wave.player.facing, 1, {}, 1 << 30, 1 << 30, 100, 100, 10,
                      30.0f);
    for (const Spawn& s : wave.enemies) {
      enemies.push_back(CreateEnemy(s.kind, s.x, s.y, s.facing, s.variant));
      enemies.back()->Initialise(&player);
    }
    CurrentPlayer = &player;
    BattleEnemies.clear();
    for (auto& e : enemies) BattleEnemies.push_back(e.get());
    player.SetEnemies(BattleEnemies);
    DropMgr::Instance().Init(&player);
    AttackManager::Instance().Reserve();
  }
  ~Battle() {
    for (auto& e : enemies) e->Release();
    player.Release();
    BattleEnemies.clear();
    CurrentPlayer = nullptr;
    AttackManager::Instance().Clear();
    DropMgr::Destroy();
  }

  // The logic of one battle frame in the battle's order; the player stands and takes it.
  void Frame() {
    player.Update();
    for (auto& e : enemies) e->Update();
    AttackManager::Instance().UpdateAll();
    DropMgr::Instance().Update();
    for (auto& e : enemies) e->Animate();
    player.Animate();
    AreaMgr::Instance().frameCount += 1;
    AreaMgr::Instance().UpdateCamera();
    // The draw pass retires damage numbers and sparks; without it they would pile up.
    RetireShown(player);
    for (auto& e : enemies) RetireShown(*e);
  }

  static void RetireShown(CharaCommon& c) {
    c.popups.clear();
    c.hitEffects.clear();
  }

  Player player;
  std::vector<std::unique_ptr<Enemy>> enemies;
};

void RunWave(benchmark::State& state, const Wave& wave) {
  if (!StartPlatform()) return state.SkipWithError("no platform");
  Battle battle(wave);
  for (int i = 0; i < 1200; ++i) battle.Frame();
  const long before = allocations.load();
  long framesWithAllocation = 0;
  long frames = 0;
  const long spawnedBefore = AttackManager::Instance().SpawnedSoFar();
  traceAllocations = std::getenv("TIVA_TRACE_ALLOCATIONS") != nullptr;
  for (auto _ : state) {
    const long start = allocations.load();
    battle.Frame();
    framesWithAllocation += allocations.load() != start ? 1 : 0;
    ++frames;
  }
  traceAllocations = false;
  // Spawning objects as often as the wave does must allocate nothing once the wave runs.
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
  state.counters["frames allocating"] =
      benchmark::Counter(static_cast<double>(framesWithAllocation) / static_cast<double>(frames));
  state.counters["spawns"] = static_cast<double>(AttackManager::Instance().SpawnedSoFar() - spawnedBefore);
  state.counters["enemy objects"] = static_cast<double>(AttackManager::Instance().enemyObjects.size());
}

void BM_Battle19Wave3(benchmark::State& state) { RunWave(state, kBattle19Wave3); }
void BM_Battle20Wave4(benchmark::State& state) { RunWave(state, kBattle20Wave4); }

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(BM_Battle19Wave3)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(7)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);
BENCHMARK(BM_Battle20Wave4)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(7)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

}  // namespace

BENCHMARK_MAIN();
