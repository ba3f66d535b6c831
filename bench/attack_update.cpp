// Cost of one battle frame of the combat layer's updates: AttackManager::UpdateAll with 200
// live objects aimed at 12 enemies (or at the player), and DropMgr::Update with 50 entries,
// on the battle floor of area 8 with the real SDL backend, every allocation counted.
//
// Run from anywhere: the data folder is TIVA_ASSET_DIR, else ../data next to this program.
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "enemy/enemy.h"
#include "world/area_mgr.h"

namespace {

float followX = 1536.0f;
float followY = 1024.0f;

bool StartPlatform() {
  static bool loaded = false;
  if (loaded) return true;
  if (!bench_support::StartOffscreenPlatform()) return false;
  LoadCombatSounds();
  AreaMgr::Instance().Load(8, &followX, &followY, false);
  loaded = true;
  return true;
}

// Eight body points, like the real characters, and hit points that never run out.
void Shape(CharaCommon& c, float x, float y) {
  c.posX = x;
  c.posY = y;
  c.hp = c.maxHp = 1 << 30;
  c.footOffset = 10;
  for (int i = 0; i < 8; ++i) c.AddBodyPoint(i * 4 - 16, i * 3 - 12);
  // Room for any frame's numbers and sparks: those lists belong to the characters' own
  // display, whose growth is not what is measured here.
  c.popups.reserve(256);
  c.hitEffects.reserve(256);
}

class Target : public Enemy {
 public:
  Target(float x, float y) : Enemy(static_cast<int>(x), static_cast<int>(y), 0) { Shape(*this, x, y); }
  void Setup() override {}
  void Update() override {}
  void Animate() override {}
  void Draw() override {}
};

// The mix of a busy battle: the player's floors and arrows among the enemies, the enemies'
// flames, wanderers, rollers, waves and a beam around the player. Only kinds that live long
// or re-arm, so the set stays whole.
struct Group {
  int owner;
  int kind;
  int count;
};
constexpr Group kGroups[] = {
    {AttackOwner::Player, 25, 50}, {AttackOwner::Player, 20, 50}, {AttackOwner::Enemy, 3, 30},
    {AttackOwner::Enemy, 9, 30},   {AttackOwner::Enemy, 18, 20},  {AttackOwner::Enemy, 11, 19},
    {AttackOwner::Enemy, 19, 1},
};

void BM_CombatFrame(benchmark::State& state) {
  if (!StartPlatform()) return state.SkipWithError("no platform");
  Player player;
  Shape(player, 1536.0f, 1024.0f);
  std::vector<std::unique_ptr<Target>> enemies;
  for (int i = 0; i < 12; ++i) {
    enemies.push_back(std::make_unique<Target>(1300.0f + (i % 4) * 120.0f, 900.0f + (i / 4) * 90.0f));
  }
  CurrentPlayer = &player;
  BattleEnemies.clear();
  for (const auto& e : enemies) BattleEnemies.push_back(e.get());

  AttackManager& attacks = AttackManager::Instance();
  attacks.LoadSounds();
  int n = 0;
  for (const Group& g : kGroups) {
    for (int i = 0; i < g.count; ++i, ++n) {
      const float x = 1200.0f + static_cast<float>(n % 20) * 35.0f;
      const float y = 850.0f + static_cast<float>(n / 20) * 30.0f;
      attacks.Spawn(g.owner, g.kind, x, y, 5, n % (g.kind == 9 || g.kind == 11 ? 8 : 4),
                    nullptr, nullptr);
    }
  }

  // 30 items lying out of reach, 10 boosts running, 10 collection marks.
  DropMgr& drops = DropMgr::Instance();
  drops.Init(&player);
  for (int i = 0; i < 30; ++i) drops.SpawnDrop(i % 4, 400 + i * 20, 400);
  for (int i = 0; i < 10; ++i) drops.items.push_back({ItemKind::AttackUp, 1536, 1024, 40 + i * 20, true, true});
  for (int i = 0; i < 10; ++i) drops.SpawnCollectMark(1000.0f + i * 30.0f, 1100.0f);

  auto frame = [&] {
    attacks.UpdateAll();
    drops.Update();
    // Stand-ins for what the rest of the battle does each frame: the draw pass retires the
    // numbers and sparks the hits leave, and the objects are rewound so none runs out.
    player.popups.clear();
    player.hitEffects.clear();
    for (auto& e : enemies) {
      e->popups.clear();
      e->hitEffects.clear();
    }
    for (auto* list : {&attacks.playerObjects, &attacks.enemyObjects}) {
      for (auto& o : *list) {
        if (o->lifeFrames > 180) o->lifeFrames = 40;  // the shortest-lived kind ends at 200
      }
    }
    for (ItemDrop& item : drops.items) {
      if (item.picked && item.timer > 250) item.timer = 20;
    }
    for (CollectMark& mark : drops.collectMarks) mark.timer = std::min(mark.timer, 40);
  };
  for (int i = 0; i < 2000; ++i) frame();  // every list reaches its largest size
  const long before = allocations.load();
  for (auto _ : state) frame();
  state.counters["allocations/frame"] = benchmark::Counter(
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["objects"] = static_cast<double>(attacks.ObjectCount());
  state.counters["drops"] = static_cast<double>(drops.EntryCount());
  AttackManager::Destroy();
  DropMgr::Destroy();
  CurrentPlayer = nullptr;
  BattleEnemies.clear();
}
BENCHMARK(BM_CombatFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)
    ->Repetitions(9)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

BENCHMARK_MAIN();
