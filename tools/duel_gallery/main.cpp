// duel_gallery: runs the player against each of enemy kinds 0 to 3 on the battle floor
// of area 8 (the game's own logic, frame by frame) and draws the chosen frames with the
// real SDL backend off screen: an enemy's wind-up and its strike, a guarded side, a
// counter, a break, a collection, a drop, the player's three swing stages and a skill.
//
//   duel_gallery [--data DIR] [--out DIR]
//
// DIR for --data is the data folder with Images (default: the current folder); --out
// is where the pictures go (default: duel_gallery in the current folder).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/gallery_support/gallery_args.h"
#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "battle/battle_globals.h"
#include "battle/drop_mgr.h"
#include "chara/attack_manager.h"
#include "chara/attack_skills.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "enemy/enemy0.h"
#include "enemy/enemy1.h"
#include "enemy/enemy2.h"
#include "enemy/enemy3.h"
#include "platform/sdl/sdl_backend.h"
#include "world/area_mgr.h"

namespace fs = std::filesystem;

namespace {

constexpr float kCentreX = 1536.0f;
constexpr float kCentreY = 1024.0f;

Player player;
std::vector<std::unique_ptr<Enemy>> enemies;
int labelFont = -1;
fs::path outDir;
int failures = 0;

std::unique_ptr<Enemy> Make(int kind, int x, int y, int facing) {
  switch (kind) {
    case 0: return std::make_unique<Enemy0>(x, y, facing);
    case 1: return std::make_unique<Enemy1>(x, y, facing, 0);
    case 2: return std::make_unique<Enemy2>(x, y, facing);
    default: return std::make_unique<Enemy3>(x, y, facing);
  }
}

// A fresh duel: the player in the middle facing `facing`, one enemy of `kind` at (dx, dy).
Enemy& Duel(int kind, float dx, float dy, int facing, int enemyFacing) {
  for (auto& e : enemies) e->Release();
  enemies.clear();
  AttackManager::Instance().playerObjects.clear();
  AttackManager::Instance().enemyObjects.clear();
  DropMgr& drops = DropMgr::Instance();
  drops.items.clear();
  drops.collectMarks.clear();
  drops.cellPopups.clear();
  for (auto& k : KeyCounter) k = 0;
  player.posX = kCentreX;
  player.posY = kCentreY;
  player.direction = facing;
  player.SetState(PlayerState::Idle);
  player.popups.clear();
  player.hitEffects.clear();
  player.flashActive = false;  // the flash counts drawn frames, and only shots are drawn here
  player.hp = player.maxHp;
  player.sp = player.maxSp;
  enemies.push_back(Make(kind, static_cast<int>(kCentreX + dx), static_cast<int>(kCentreY + dy), enemyFacing));
  enemies.back()->Initialise(&player);
  player.SetEnemies({enemies.back().get()});
  BattleEnemies = {enemies.back().get()};
  CurrentPlayer = &player;
  return *enemies.back();
}

// One battle frame of logic; the player never dies here.
void Step() {
  player.Update();
  for (auto& e : enemies) e->Update();
  AttackManager::Instance().UpdateAll();
  DropMgr::Instance().Update();
  AreaMgr::Instance().frameCount += 1;
  AreaMgr::Instance().UpdateCamera();
  AreaMgr::Instance().tickCount += 1;
  player.Animate();
  for (auto& e : enemies) e->Animate();
  if (player.hp < 20) player.hp = player.maxHp;
  for (int k = 0; k < 256; ++k) KeyCounter[k] = KeyCounter[k] > 0 ? KeyCounter[k] + 1 : 0;
}

void Steps(int n) {
  for (int i = 0; i < n; ++i) Step();
}

void Press(int key) { KeyCounter[key] = 1; }

// The battle's draw order: floor, side markers, everything by depth, front layers, numbers.
void DrawWorld() {
  Sys_ClearScreen();
  AreaMgr& area = AreaMgr::Instance();
  area.DrawBack();
  for (auto& e : enemies) {
    if (e->hp <= 0) continue;
    Gfx_SetBlend(1, 200);
    for (int d = 0; d < 4; ++d) e->DrawSideMarker(d);
    Gfx_DrawRotated(e->screenX, e->screenY, 1.0, 0.0, markerCells[0], 1, 0);
    Gfx_SetBlend(0, 0);
  }
  AttackManager& attacks = AttackManager::Instance();
  DropMgr& drops = DropMgr::Instance();
  struct Entry {
    int y;
    std::function<void()> draw;
  };
  std::vector<Entry> entries;
  entries.push_back({static_cast<int>(player.posY), [] { player.Draw(); }});
  for (auto& e : enemies) entries.push_back({static_cast<int>(e->posY), [&e] { e->Draw(); }});
  std::vector<int> keys(static_cast<std::size_t>(attacks.ObjectCount() + drops.EntryCount()));
  attacks.FillDepthKeys(keys.data(), 0);
  drops.FillDepthKeys(keys.data(), attacks.ObjectCount());
  for (int i = 0; i < attacks.ObjectCount(); ++i) {
    entries.push_back({keys[static_cast<std::size_t>(i)], [&attacks, i] { attacks.DrawEntry(i, 0); }});
  }
  for (int i = 0; i < drops.EntryCount(); ++i) {
    entries.push_back({keys[static_cast<std::size_t>(attacks.ObjectCount() + i)], [&drops, i] { drops.DrawEntry(i); }});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.y < b.y; });
  for (const Entry& e : entries) e.draw();
  area.DrawFront();
  for (int layer = 1; layer < 4; ++layer) attacks.DrawLayer(layer);
  player.DrawPopups(0);
  for (auto& e : enemies) e->DrawPopups(1);
  drops.DrawCellPopups();
}

void Shot(const std::string& name, const std::string& caption) {
  DrawWorld();
  Font_Draw(24, 24, caption.c_str(), Gfx_Color(255, 255, 255), labelFont, Gfx_Color(0, 0, 0));
  const std::string path = (outDir / (name + ".png")).string();
  const bool ok = sdl_backend::SaveBackBufferPng(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  if (!ok) ++failures;
  Sys_Present();
}

// Steps until the enemy is in `state` at frame `t` of it (at most `limit` frames).
bool RunTo(Enemy& e, int state, int t, int limit = 600) {
  for (int i = 0; i < limit; ++i) {
    if (e.state == state && e.stateTimer == t) return true;
    Step();
  }
  std::fprintf(stderr, "duel_gallery: state %d frame %d never came\n", state, t);
  ++failures;
  return false;
}

void EnemyStrikes() {
  struct Strike {
    int kind;
    float dx, dy;
    int state, windUp, blow;
  };
  const Strike strikes[] = {
      {0, -36.0f, -18.0f, Enemy0State::Attack, 2, 8},
      {1, -180.0f, 0.0f, Enemy1State::Shoot, 8, 17},
      {2, -80.0f, 20.0f, Enemy2State::Slam, 45, 66},
      {3, -240.0f, -120.0f, Enemy3State::Dash, 8, 24},
  };
  for (const Strike& s : strikes) {
    Enemy& e = Duel(s.kind, s.dx, s.dy, 0, 2);
    if (s.kind == 1) static_cast<Enemy1&>(e).walkFrames = 100;
    if (s.kind == 2) e.SetState(Enemy2State::Pause);
    if (s.kind == 3) e.SetState(Enemy3State::Watch);
    const std::string k = "kind" + std::to_string(s.kind);
    if (RunTo(e, s.state, s.windUp)) Shot(k + "_windup", k + ": wind-up");
    if (RunTo(e, s.state, s.blow)) Shot(k + "_strike", k + ": strike");
  }
}

void Sides() {
  // A brute guarded all round takes the swing on its guard.
  Enemy& brute = Duel(2, 50.0f, 25.0f, 2, 0);
  Steps(2);
  Press(Key::Enter);
  Steps(9);
  Shot("guarded_side", "kind2: the swing meets a guarded side");
  // A striking kind 0 counters from the front: the swing comes back on the player. Its
  // own blow is spent already, so only the returned damage shows.
  Enemy& striker = Duel(0, 60.0f, 30.0f, 2, 0);
  striker.SetState(Enemy0State::Attack);
  static_cast<Enemy0&>(striker).strikeDone = true;
  Press(Key::Enter);
  Steps(8);
  Shot("counter", "kind0 strikes: its counter side sends the swing back");
  // A worn-out front breaks.
  Enemy& worn = Duel(0, 60.0f, 30.0f, 2, 0);
  worn.sideGuardHp[RelativeSide::Front] = 0;
  worn.sideGuardHp[RelativeSide::Left] = 0;
  Steps(2);
  Press(Key::Enter);
  Steps(9);
  Shot("break", "kind0: broken sides let the swing through");
  (void)brute;
}

void CollectionAndDrop() {
  Enemy& e = Duel(0, -560.0f, 0.0f, 1, 1);
  e.lifeFrames = 200;
  Progress.magcells = 3000;
  for (int i = 0; i < 105; ++i) {
    const float x = e.posX, y = e.posY;
    Step();
    e.posX = x;
    e.posY = y;
  }
  Shot("collection", "kind0 collects magcells far from the player");

  Enemy& doomed = Duel(1, 80.0f, 40.0f, 2, 0);
  doomed.dropWeights[0] = 100;
  doomed.dropWeights[4] = 0;
  doomed.hp = 1;
  doomed.TakeHit(50, 2, HitKind::Unguarded, 1, &player);
  Steps(12);
  Shot("drop_dying", "kind1 dies: the drop lands where it fell");
  Steps(30);
  Shot("drop", "the drop after the body is gone");
}

void PlayerMoves() {
  Duel(3, 400.0f, 300.0f, 2, 0);
  Press(Key::Enter);
  const int stages[] = {1, 7, 13};
  const char* names[] = {"windup", "blow", "follow"};
  int t = -1;
  for (int i = 0; i < 3; ++i) {
    Steps(stages[i] - t);
    t = stages[i];
    Shot(std::string("player_swing_") + names[i], std::string("player swing: ") + names[i]);
  }
  for (const int facing : {3, 1}) {
    Duel(3, 500.0f, -300.0f, facing, 0);
    Press(Key::O);
    Steps(10);
    Shot("player_skill_facing" + std::to_string(facing), "player skill (bullet), facing " + std::to_string(facing));
  }
  Duel(3, 500.0f, 300.0f, 1, 0);
  Press(Key::E);
  Steps(4);
  Shot("player_dodge", "player dodge");
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = gallery::ParseArgs(argc, argv, "duel_gallery");
  if (!parsed) return 2;
  outDir = *parsed;
  if (!sdl_backend::StartOffscreen(1)) {
    std::fprintf(stderr, "duel_gallery: the platform did not start\n");
    return 1;
  }
  Sys_RegisterFontFile("Font/mplus-1c-black.ttf");
  Sys_RegisterFontFile("Font/mplus-1c-medium.ttf");
  labelFont = Font_Create("M+ 1c black", 20, 4, 3);
  PopupFont = Font_Create("Arial", 20, 10, 3, -1, 1);
  Progress.missionNumber = 1;
  Progress.equippedSkills[1] = SkillId::Bullet;
  AreaMgr::Instance().Load(8, &player.posX, &player.posY, true);
  LoadCombatSounds();
  LoadCombatImages();
  LoadEnemySounds();
  LoadEnemyImages();
  AttackManager::Instance().LoadImages();
  AttackManager::Instance().LoadSounds();
  player.targetX = &player.posX;
  player.targetY = &player.posY;
  player.Initialise(static_cast<int>(kCentreX), static_cast<int>(kCentreY), 2, PlayerMode::Battle, {}, 200, 200,
                    100, 100, 10, 30.0f);
  DropMgr::Instance().Init(&player);

  EnemyStrikes();
  Sides();
  CollectionAndDrop();
  PlayerMoves();

  for (auto& e : enemies) e->Release();
  enemies.clear();
  player.Release();
  AttackManager::Destroy();
  DropMgr::Destroy();
  AreaMgr::Destroy();
  Sys_End();
  return failures == 0 ? 0 : 1;
}
