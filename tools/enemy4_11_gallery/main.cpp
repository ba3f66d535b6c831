// enemy4_11_gallery: each of enemy kinds 4 to 11 on its battle area, four of it side by
// side in the states that matter (idle, attack, special), through the real SDL backend
// off screen, one PNG per kind; the logic runs as in a battle, the picture is its frame.
//
//   enemy4_11_gallery [--data DIR] [--out DIR]
//
// DIR for --data is the data folder (default: the current folder); --out is where the
// pictures go (default: enemy4_11_gallery in the current folder).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/gallery_support/gallery_args.h"
#include "app/platform.h"
#include "app/save.h"
#include "battle/battle_globals.h"
#include "battle/drop_mgr.h"
#include "chara/attack_manager.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "enemy/enemy11.h"
#include "enemy/enemy4.h"
#include "enemy/enemy5.h"
#include "enemy/enemy6.h"
#include "enemy/enemy7.h"
#include "enemy/enemy8.h"
#include "enemy/enemy9.h"
#include "enemy/enemy_factory.h"
#include "platform/sdl/sdl_backend.h"
#include "world/area_mgr.h"

namespace fs = std::filesystem;

namespace {

// One instance of the kind: the state it is put in and how many frames it then runs.
struct Pose {
  int state;
  int frames;
  const char* label;
};

struct Sheet {
  const char* name;
  int kind;
  int variant;
  int area;
  int battle;  // the battle whose floor the area shows
  Pose poses[4];
};

constexpr int kIdle = EnemyState::Idle;
constexpr Sheet kSheets[] = {
    {"enemy4", 4, 0, 9, 12,
     {{kIdle, 20, "idle"}, {Enemy4State::Warp, 8, "warp (vanishing)"}, {Enemy4State::Storm, 55, "storm"},
      {EnemyState::Collecting, 20, "collecting"}}},
    {"enemy5", 5, 0, 9, 8,
     {{kIdle, 20, "idle"}, {Enemy5State::Wander, 30, "wander"}, {Enemy5State::Kneel, 8, "kneel"},
      {EnemyState::Collecting, 25, "collecting"}}},
    {"enemy6", 6, 0, 10, 17,
     {{kIdle, 20, "idle"}, {Enemy6State::Heavy, 17, "heavy strike"}, {Enemy6State::Aura, 45, "aura"},
      {Enemy6State::Blast, 60, "blast"}}},
    {"enemy7", 7, 0, 9, 16,
     {{Enemy7State::PhaseA1, 160, "phase A (humming)"}, {Enemy7State::PhaseB1, 130, "phase B (strikes)"},
      {Enemy7State::PhaseA3, 125, "phase A3 burst"}, {Enemy7State::PhaseB3, 110, "phase B3 volley"}}},
    {"enemy8", 8, 0, 9, 13,
     {{kIdle, 20, "idle"}, {SoldierState::Strike, 12, "strike"}, {SoldierState::Shoot, 20, "shoot"},
      {SoldierState::Bomb, 12, "bomb"}}},
    {"enemy9", 9, 0, 10, 17,
     {{kIdle, 20, "idle"}, {Enemy9State::RainNear, 84, "rain"}, {Enemy9State::HealAll, 100, "heal chant"},
      {Enemy9State::Crawl, 30, "crawl"}}},
    {"enemy10", 10, 0, 10, 19,
     {{kIdle, 20, "idle"}, {SoldierState::Strike, 12, "strike"}, {SoldierState::Shoot, 20, "shoot"},
      {SoldierState::Bomb, 12, "bomb"}}},
    {"enemy11", 11, 0, 6, 20,
     {{kIdle, 20, "idle"}, {Enemy11State::Beam, 40, "beam"}, {Enemy11State::Enrage, 70, "enrage orbs"},
      {Enemy11State::Drain, 100, "drain"}}},
};

constexpr float kSpreadX[4] = {-450.0f, -150.0f, 150.0f, 450.0f};

Player player;
int labelFont = -1;

void DrawWorld(const std::vector<std::unique_ptr<Enemy>>& enemies) {
  AreaMgr& area = AreaMgr::Instance();
  Sys_ClearScreen();
  area.UpdateCamera();
  area.DrawBack();
  for (const auto& e : enemies) {
    if (e->hp <= 0) continue;
    Gfx_SetBlend(1, 200);
    for (int d = 0; d < 4; ++d) e->DrawSideMarker(d);
    Gfx_DrawRotated(e->screenX, e->screenY, 1.0, 0.0, markerCells[0], 1, 0);
    Gfx_SetBlend(0, 0);
  }
  AttackManager& attacks = AttackManager::Instance();
  attacks.DrawLayer(0);
  DropMgr& drops = DropMgr::Instance();
  for (int i = 0; i < drops.EntryCount(); ++i) drops.DrawEntry(i);
  player.Draw();
  for (const auto& e : enemies) e->Draw();
  attacks.DrawLayer(1);
  attacks.DrawLayer(2);
  area.DrawFront();
  attacks.DrawLayer(3);
}

bool Shoot(const Sheet& sheet, const fs::path& out) {
  Progress.missionNumber = sheet.battle;
  AreaMgr& area = AreaMgr::Instance();
  const float cx = sheet.area == 6 ? 1534.0f : 1536.0f;
  const float cy = sheet.area == 6 ? 1008.0f : 1024.0f;
  area.Load(sheet.area, &player.posX, &player.posY, false);
  player = Player();
  player.targetX = &player.posX;
  player.targetY = &player.posY;
  player.Initialise(static_cast<int>(cx), static_cast<int>(cy + 170.0f), 3, 1, {}, 9999, 9999, 100, 100, 10, 30.0f);
  CameraTargetX = &player.posX;
  CameraTargetY = &player.posY;
  std::vector<std::unique_ptr<Enemy>> enemies;
  int longest = 0;
  for (const Pose& p : sheet.poses) longest = std::max(longest, p.frames);
  for (int i = 0; i < 4; ++i) {
    enemies.push_back(CreateEnemy(sheet.kind, static_cast<int>(cx + kSpreadX[i]), static_cast<int>(cy + 20.0f),
                                  i % 2 == 0 ? 1 : 2, sheet.variant));
    enemies.back()->Initialise(&player);
  }
  CurrentPlayer = &player;
  BattleEnemies.clear();
  for (auto& e : enemies) BattleEnemies.push_back(e.get());
  player.SetEnemies(BattleEnemies);
  // Each instance enters its pose so that its last frame is the one pictured.
  for (int frame = 0; frame < longest; ++frame) {
    for (int i = 0; i < 4; ++i) {
      const Pose& p = sheet.poses[i];
      Enemy& e = *enemies[i];
      if (frame < longest - p.frames) continue;
      if (frame == longest - p.frames) {
        e.SetState(p.state);
        e.stateChanged = false;
      }
      e.Update();
      // Keeps the pose: the logic may want to move on (a stun at its end, a new state).
      if (e.state != p.state && e.state != EnemyState::Dying) {
        e.SetState(p.state);
        e.stateChanged = false;
      }
    }
    AttackManager::Instance().UpdateAll();
    for (auto& e : enemies) e->Animate();
    player.Animate();
    DropMgr::Instance().Update();
  }
  DrawWorld(enemies);
  for (int i = 0; i < 4; ++i) {
    Font_Draw(640 + static_cast<int>(kSpreadX[i]) - 70, 16, sheet.poses[i].label, Gfx_Color(255, 255, 255), labelFont,
              Gfx_Color(0, 0, 0));
  }
  Font_Draw(20, 680, sheet.name, Gfx_Color(255, 230, 120), labelFont, Gfx_Color(0, 0, 0));
  const std::string path = (out / (std::string(sheet.name) + ".png")).string();
  const bool ok = sdl_backend::SaveBackBufferPng(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  Sys_Present();
  for (auto& e : enemies) e->Release();
  BattleEnemies.clear();
  AttackManager::Instance().playerObjects.clear();
  AttackManager::Instance().enemyObjects.clear();
  area.FreeImages();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = gallery::ParseArgs(argc, argv, "enemy4_11_gallery");
  if (!parsed) return 2;
  const fs::path out = *parsed;
  if (!sdl_backend::StartOffscreen(7)) {
    std::fprintf(stderr, "enemy4_11_gallery: the platform did not start\n");
    return 1;
  }
  labelFont = Font_Create("M+ 1c black", 22, 5, 3, -1, 2);
  PopupFont = Font_Create("Arial", 20, 10, 3, -1, 1);
  LoadCombatImages();
  LoadCombatSounds();
  LoadAllEnemyImages();
  LoadAllEnemySounds();
  AttackManager::Instance().LoadImages();
  AttackManager::Instance().LoadSounds();
  Progress.magcells = 5000;
  DropMgr::Instance().Init(&player);
  int failures = 0;
  for (const Sheet& sheet : kSheets) failures += Shoot(sheet, out) ? 0 : 1;
  player.Release();
  AttackManager::Destroy();
  DropMgr::Destroy();
  AreaMgr::Destroy();
  Sys_End();
  return failures == 0 ? 0 : 1;
}
