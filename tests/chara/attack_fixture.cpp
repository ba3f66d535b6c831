/*
 * Sets up a battle for attack tests without a scene. SetUp writes every picture and sound file the
 * attack manager loads, then loads them into the AttackManager singleton. It places the player at
 * (640, 360) with 1000 hp and 200 sp, publishes it as CurrentPlayer, and zeroes the battle globals
 * and the headless call log. TearDown destroys the manager so the next Instance() starts empty.
 * The helpers add enemies, spawn objects, run frames and count draws.
 */
#include "tests/chara/attack_fixture.h"

#include <filesystem>
#include <fstream>

#include "battle/battle_globals.h"
#include "chara/attack_kinds.h"
#include "platform/headless/headless.h"

namespace {

// Files are written before LoadImages and LoadSounds run in SetUp, so every path those calls open
// exists.
void WriteAttackAssets() {
  for (const char* png : {"Images/Character/Enemy1_Attack.png", "Images/Character/Enemy2_Attack.png",
                          "Images/Common/black.png", "Images/Character/Player_VUD_5.png",
                          "Images/Character/Player_VUD_1.png", "Images/Character/Player_VUD_1_2.png",
                          "Images/Character/Player_Attack.png", "Images/Character/Player_VUD_2.png",
                          "Images/Character/Player_VUD_8.png"}) {
    WriteFakePng(png, 4096, 4096);
  }
  // Kinds 3 to 19 each get an effect picture and a sound file, both named with the kind number,
  // e.g. EnemyAttack7.png and SE_attack7.ogg.
  for (int kind = 3; kind <= 19; ++kind) {
    WriteFakePng("Images/Effects/EnemyAttack" + std::to_string(kind) + ".png", 4096, 4096);
    std::ofstream("Sounds/SE/SE_attack" + std::to_string(kind) + ".ogg") << "ogg";
  }
  for (const char* name : {"miniFire", "tower", "bullet", "arrow", "damagefloor", "magiccircle"}) {
    std::ofstream(std::string("Sounds/SE/SE_VUD_") + name + ".ogg") << "ogg";
  }
}

}  // namespace

// The base gets the position truncated to int, so posX and posY are assigned again with the exact
// floats, keeping positions such as 740.5.
StandingEnemy::StandingEnemy(float x, float y, int hitPoints)
    : Enemy(static_cast<int>(x), static_cast<int>(y), 0) {
  posX = x;
  posY = y;
  hp = maxHp = hitPoints;
  footOffset = 20;
  popupHeight = 60;
  AddBodyPoint(0, 20);
}

void AttackTest::SetUp() {
  CharaTest::SetUp();
  WriteAttackAssets();
  // Loading must follow WriteAttackAssets.
  AttackManager& m = AttackManager::Instance();
  m.LoadImages();
  m.LoadSounds();
  player.posX = 640.0f;
  player.posY = 360.0f;
  player.hp = player.maxHp = 1000;
  player.sp = player.maxSp = 200;
  player.footOffset = 10;
  player.AddBodyPoint(0, 10);
  CurrentPlayer = &player;
  // Clearing BattleEnemies and the two boost counts drops state left by an earlier test.
  BattleEnemies.clear();
  AttackBoostCount = 0;
  SpeedBoostCount = 0;
  // Only calls made inside the test reach CallsOf and DrawsOf.
  headless::ClearCalls();
}

void AttackTest::TearDown() {
  // Objects from the test end here, and the next Instance() builds a new manager.
  AttackManager::Destroy();
  CurrentPlayer = nullptr;
  // BattleEnemies holds raw pointers into `enemies`, which is freed with the fixture, so the list
  // is emptied here.
  BattleEnemies.clear();
  CharaTest::TearDown();
}

StandingEnemy& AttackTest::AddEnemy(float x, float y, int hitPoints) {
  // `enemies` owns the enemy, and BattleEnemies gets a pointer to it. Tests that drop enemies
  // clear both lists together.
  enemies.push_back(std::make_unique<StandingEnemy>(x, y, hitPoints));
  BattleEnemies.push_back(enemies.back().get());
  return *enemies.back();
}

AttackObject& AttackTest::SpawnEnemyObject(int kind, float x, float y, int damage, int facing) {
  // Enemy objects are spawned with no pictures and no sound.
  return *AttackManager::Instance().Spawn(AttackOwner::Enemy, kind, x, y, damage, facing,
                                          nullptr, nullptr);
}

AttackObject& AttackTest::SpawnPlayerObject(int kind, float x, float y, int damage, int facing) {
  AttackManager& m = AttackManager::Instance();
  // Player objects of every kind get the arrow cells and the arrow sound.
  return *m.Spawn(AttackOwner::Player, kind, x, y, damage, facing, m.arrowCells,
                  &m.seArrow);
}

void AttackTest::Run(int frames) {
  for (int i = 0; i < frames; ++i) AttackManager::Instance().UpdateAll();
}

std::vector<std::unique_ptr<AttackObject>>& AttackTest::PlayerObjects() {
  return AttackManager::Instance().playerObjects;
}

std::vector<std::unique_ptr<AttackObject>>& AttackTest::EnemyObjects() {
  return AttackManager::Instance().enemyObjects;
}

int AttackTest::DrawsOf(const std::string& path) const {
  int n = 0;
  // rfind at position 0 tests for a prefix. Draw text reads "sheet#cell", so
  // "Images/Effects/EnemyAttack4.png#3" counts for "Images/Effects/EnemyAttack4.png".
  for (const headless::Call& c : headless::CallsOf("Gfx_DrawRotated")) n += c.text.rfind(path + "#", 0) == 0 ? 1 : 0;
  return n;
}
