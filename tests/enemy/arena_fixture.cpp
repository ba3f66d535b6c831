/*
 * Sets up a small battle for each test and tears it down afterwards. SetUp writes the sound and
 * player image files the loaders read and loads the enemy assets. It then makes every floor tile
 * of area 8 walkable, points the camera at the player and starts the player at the floor centre.
 * RebuildLists hands one shared enemy list to both the player and BattleEnemies, so it reruns
 * after every spawn or restart. Frame advances the key counters from the held table, then runs the
 * player and the enemies.
 */
#include "tests/enemy/arena_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_loop.h"
#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "battle/drop_mgr.h"
#include "chara/attack_manager.h"
#include "world/area_mgr.h"

namespace {

// Creates Sounds/SE if needed and writes a small file named after the sound, so each load finds a
// file at its path.
void WriteFakeSound(const std::string& name) {
  std::filesystem::create_directories("Sounds/SE");
  std::ofstream("Sounds/SE/" + name + ".ogg") << "ogg";
}

}  // namespace

void ArenaTest::SetUp() {
  CharaTest::SetUp();
  for (const char* name : {"SE_player_around", "SE_player_strike", "SE_VUD_cursefire", "SE_player_cantskill",
                           "SE_enemy0_strike", "SE_enemy1_fire", "SE_enemy2_walk", "SE_enemy2_attack",
                           "SE_enemy2_attack2", "SE_enemy2_smog", "SE_enemy3_dash", "SE_enemy3_cue"}) {
    WriteFakeSound(name);
  }
  WriteFakePng("Images/Character/Player.png", 256, 320);
  WriteFakePng("Images/Character/Player_Attack.png", 768, 512);
  LoadEnemySounds();
  LoadEnemyImages();
  CurrentAreaId = 8;
  AreaMgr& area = AreaMgr::Instance();
  // A tile of 1 is walkable floor; Hole sets a tile to 0 to block it.
  for (int& tile : area.floorTiles) tile = 1;
  CameraTargetX = &player.posX;
  CameraTargetY = &player.posY;
  AreaWidth = 3072;
  AreaHeight = 2048;
  // StartPlayer copies CameraTargetX and CameraTargetY into the new player, so the camera targets
  // must be set first.
  StartPlayer(kCentreX, kCentreY, 2);
  // Clears the recorded platform calls, so tests count only the calls made after setup.
  headless::ClearCalls();
}

void ArenaTest::TearDown() {
  // Enemies and the player are released before the globals that point at them are cleared and the
  // managers destroyed.
  for (auto& e : enemies) e->Release();
  player.Release();
  CurrentPlayer = nullptr;
  BattleEnemies.clear();
  AttackManager::Destroy();
  DropMgr::Destroy();
  BattleHud::Destroy();
  CharaTest::TearDown();
}

void ArenaTest::StartPlayer(float x, float y, int direction, int mode) {
  // Releases the old player's resources before a fresh Player overwrites it.
  player.Release();
  player = Player();
  player.targetX = CameraTargetX;
  player.targetY = CameraTargetY;
  player.Initialise(static_cast<int>(x), static_cast<int>(y), direction, mode, {}, 100, 100, 50, 50,
                    10, 30.0f);
  RebuildLists();
}

// Tiles are stored row by row, five to a row: Hole(3, 2) clears index 5 * 3 + 2 = 17.
void ArenaTest::Hole(int row, int column) { AreaMgr::Instance().floorTiles[5 * row + column] = 0; }

void ArenaTest::RebuildLists() {
  std::vector<Enemy*> list;
  for (auto& e : enemies) list.push_back(e.get());
  player.SetEnemies(list);
  CurrentPlayer = &player;
  BattleEnemies = list;
}

void ArenaTest::Hold(int key) { held[key] = true; }
void ArenaTest::Release(int key) {
  held[key] = false;
  KeyCounter[key] = 0;  // what the next frame would read anyway
}

void ArenaTest::Frame() {
  // A held key's counter grows by one each frame (1 on the first frame held, 2 on the next), and a
  // key not held reads 0.
  for (int k = 0; k < 256; ++k) KeyCounter[k] = held[k] ? KeyCounter[k] + 1 : 0;
  player.Update();
  EnemyFrame();
  player.Animate();
}

void ArenaTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void ArenaTest::EnemyFrame() {
  // Every enemy updates before any enemy animates, so each animation sees all of this frame's
  // state changes.
  for (auto& e : enemies) e->Update();
  for (auto& e : enemies) e->Animate();
}
