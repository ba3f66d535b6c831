/*
 * Extends the arena setup for enemy kinds 4 to 11. It writes an SE_ file for each of their sounds,
 * loads their sounds and images, raises the player's health to 10000 and clears the recorded
 * calls. Two helpers serve the tests: one filters the attack manager's enemy objects by kind, and
 * one moves the player to an offset from an enemy.
 */
#include "tests/enemy/enemy4_11_fixture.h"

#include <filesystem>
#include <fstream>

#include "enemy/enemy_sheets.h"

void LateKindTest::SetUp() {
  ArenaTest::SetUp();
  std::filesystem::create_directories("Sounds/SE");
  for (const char* name : {"enemy4_vanish", "enemy4_appear", "enemy4_storm", "enemy6_walk", "enemy6_aura",
                           "enemy6_blast", "enemy6_strike", "enemy7_hum", "enemy7_wave", "enemy8_attack",
                           "enemy10_attack", "enemy9_loopA", "enemy9_loopB", "enemy9_rain", "enemy9_heal",
                           "enemy11_loop", "enemy11_charge", "enemy11_release"}) {
    // The SE_ prefix and .ogg extension are added here, whereas the arena list already holds full
    // names.
    std::ofstream(std::string("Sounds/SE/SE_") + name + ".ogg") << "ogg";
  }
  LoadLateEnemySounds();
  LoadLateEnemyImages();
  // 10000 hit points keep the player alive through long runs of enemy attacks.
  player.hp = player.maxHp = 10000;
  headless::ClearCalls();
}

std::vector<const AttackObject*> LateKindTest::EnemyObjects(int kind) const {
  std::vector<const AttackObject*> found;
  for (const auto& o : AttackManager::Instance().enemyObjects) {
    // The pointers are borrowed from the manager's list, which keeps ownership of the objects.
    if (o->kind == kind) found.push_back(o.get());
  }
  return found;
}

void LateKindTest::PlacePlayer(const Enemy& e, float dx, float dy) {
  // Only the player's position changes; its state and health are left as they were.
  player.posX = e.posX + dx;
  player.posY = e.posY + dy;
}
