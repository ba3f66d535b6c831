// One battle frame of the player and twelve enemies of kinds 0 to 3 (update and animate,
// no drawing) on the battle floor, with every allocation of the process counted.
//
// The player swings and dodges on a fixed rhythm, the enemies walk, strike, shoot, slam,
// dash and collect. Nobody dies: hit points are topped up each frame. What the draw pass
// would consume (popups, sparks, marks, attack objects) is cleared each frame, keeping
// the lists' capacity and the objects for reuse, so that nothing should allocate.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/keys.h"
#include "app/main_loop.h"
#include "battle/battle_globals.h"
#include "battle/drop_mgr.h"
#include "bench/bench_support.h"
#include "bench/count_allocations.h"
#include "chara/attack_manager.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "enemy/enemy0.h"
#include "enemy/enemy1.h"
#include "enemy/enemy2.h"
#include "enemy/enemy3.h"
#include "world/area_mgr.h"

namespace {

constexpr float kCentreX = 1536.0f;
constexpr float kCentreY = 1024.0f;

struct Arena {
  Player player;
  std::vector<std::unique_ptr<Enemy>> enemies;
  int frame = 0;
  long spawned = 0;

  Arena() {
    CurrentAreaId = 8;
    for (int& tile : AreaMgr::Instance().floorTiles) tile = 1;
    CameraTargetX = &player.posX;
    CameraTargetY = &player.posY;
    AreaWidth = 3072;
    AreaHeight = 2048;
    player.targetX = CameraTargetX;
    player.targetY = CameraTargetY;
    player.Initialise(static_cast<int>(kCentreX), static_cast<int>(kCentreY), 2, PlayerMode::Battle, {}, 500,
                      500, 100, 100, 10, 30.0f);
    for (int i = 0; i < 12; ++i) {
      // A ring of 150 to 450 pixels around the player, kinds taking turns.
      const int x = static_cast<int>(kCentreX) + (i % 2 == 0 ? 1 : -1) * (150 + 25 * i);
      const int y = static_cast<int>(kCentreY) + (i % 3 - 1) * (60 + 10 * i);
      switch (i % 4) {
        case 0: enemies.push_back(std::make_unique<Enemy0>(x, y, i % 4)); break;
        case 1: enemies.push_back(std::make_unique<Enemy1>(x, y, i % 4, i % 6)); break;
        case 2: enemies.push_back(std::make_unique<Enemy2>(x, y, i % 4)); break;
        default: enemies.push_back(std::make_unique<Enemy3>(x, y, i % 4)); break;
      }
      enemies.back()->Initialise(&player);
    }
    std::vector<Enemy*> list;
    for (auto& e : enemies) list.push_back(e.get());
    player.SetEnemies(list);
    CurrentPlayer = &player;
    BattleEnemies = list;
  }
  ~Arena() {
    for (auto& e : enemies) e->Release();
    player.Release();
    CurrentPlayer = nullptr;
    BattleEnemies.clear();
    AttackManager::Destroy();
    DropMgr::Destroy();
  }

  // Enter every 20 frames, a dodge every 60 alternating up-left and down-right.
  void Keys() {
    for (int key : {Key::Enter, Key::E, Key::W, Key::D}) KeyCounter[key] = 0;
    const int beat = frame % 120;
    if (beat % 20 == 10) KeyCounter[Key::Enter] = 1;
    if (beat == 0 || beat == 60) {
      KeyCounter[beat == 0 ? Key::W : Key::D] = 1;
      KeyCounter[Key::E] = 1;
    }
  }

  void Consume(CharaCommon& c) {
    c.popups.clear();
    c.hitEffects.clear();
    c.hp = c.maxHp;
  }

  void Run() {
    Keys();
    player.Update();
    for (auto& e : enemies) e->Update();
    player.Animate();
    for (auto& e : enemies) e->Animate();
    Consume(player);
    for (auto& e : enemies) Consume(*e);
    AttackManager& attacks = AttackManager::Instance();
    spawned += static_cast<long>(attacks.enemyObjects.size() + attacks.playerObjects.size());
    attacks.Clear();
    DropMgr& drops = DropMgr::Instance();
    drops.items.clear();
    drops.collectMarks.clear();
    drops.cellPopups.clear();
    ++frame;
  }
};

bool StartPlatform() {
  static bool loaded = false;
  if (loaded) return true;
  if (!bench_support::StartOffscreenPlatform()) return false;
  LoadCombatSounds();
  LoadCombatImages();
  LoadEnemySounds();
  LoadEnemyImages();
  AttackManager::Instance().LoadSounds();
  loaded = true;
  return true;
}

void BM_PlayerAndTwelveEnemies(benchmark::State& state) {
  if (!StartPlatform()) return state.SkipWithError("no platform");
  Arena arena;
  for (int i = 0; i < 2000; ++i) arena.Run();  // past the first barrages, summons and collections
  const long before = allocations.load();
  const long spawnedBefore = arena.spawned;
  for (auto _ : state) arena.Run();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocations/frame"] = static_cast<double>(allocations.load() - before) / frames;
  state.counters["spawns/frame"] = static_cast<double>(arena.spawned - spawnedBefore) / frames;
}
BENCHMARK(BM_PlayerAndTwelveEnemies)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
