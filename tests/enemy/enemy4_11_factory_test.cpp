/*
 * Checks that CreateEnemy builds the expected class for each kind number from 0 to 11, with the
 * given position and facing. It also checks that the last argument reaches each kind's variant or
 * wait count, and that kinds -1 and 12 give null. A second test runs only when a generated asset
 * pack is found. It switches into the pack and loads the images and sounds of kinds 4 to 11. It
 * then asks the headless platform whether every listed cell and sound handle is live.
 */
#include <typeinfo>

#include "enemy/enemy0.h"
#include "enemy/enemy1.h"
#include "enemy/enemy10.h"
#include "enemy/enemy11.h"
#include "enemy/enemy2.h"
#include "enemy/enemy3.h"
#include "enemy/enemy4.h"
#include "enemy/enemy5.h"
#include "enemy/enemy6.h"
#include "enemy/enemy7.h"
#include "enemy/enemy8.h"
#include "enemy/enemy9.h"
#include "enemy/enemy_factory.h"
#include "enemy/enemy_sheets.h"
#include "platform/headless/headless.h"
#include "tests/support/headless_fixture.h"

namespace {

class EnemyFactoryTest : public HeadlessTest {};

TEST_F(EnemyFactoryTest, BuildsEveryKindWithItsVariant) {
  // Indexed by kind number, so types[k] is the class expected from CreateEnemy(k, ...).
  const std::type_info* types[12] = {&typeid(Enemy0), &typeid(Enemy1), &typeid(Enemy2),  &typeid(Enemy3),
                                     &typeid(Enemy4), &typeid(Enemy5), &typeid(Enemy6),  &typeid(Enemy7),
                                     &typeid(Enemy8), &typeid(Enemy9), &typeid(Enemy10), &typeid(Enemy11)};
  for (int kind = 0; kind < 12; ++kind) {
    // The arguments are kind, x, y, facing and the last value, which the checks after the loop
    // show is passed to the variant.
    const auto e = CreateEnemy(kind, 1200, 900, 3, 2);
    ASSERT_NE(e, nullptr) << kind;
    // typeid on the dereferenced pointer gives the dynamic type, so each kind is told apart
    // through the Enemy base.
    EXPECT_EQ(typeid(*e), *types[kind]) << kind;
    EXPECT_EQ(e->posX, 1200.0f);
    EXPECT_EQ(e->posY, 900.0f);
    EXPECT_EQ(e->direction, 3);
  }
  EXPECT_EQ(dynamic_cast<Enemy1&>(*CreateEnemy(1, 0, 0, 0, 5)).variant, 5);
  // For kind 4 the last argument becomes waitCycles rather than a variant field.
  EXPECT_EQ(dynamic_cast<Enemy4&>(*CreateEnemy(4, 0, 0, 0, 25)).waitCycles, 25);
  EXPECT_EQ(dynamic_cast<Enemy6&>(*CreateEnemy(6, 0, 0, 0, 1)).variant, 1);
  EXPECT_EQ(dynamic_cast<Enemy8&>(*CreateEnemy(8, 0, 0, 0, 3)).variant, 3);
  EXPECT_EQ(dynamic_cast<Enemy9&>(*CreateEnemy(9, 0, 0, 0, 2)).variant, 2);
  EXPECT_EQ(CreateEnemy(-1, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(CreateEnemy(12, 0, 0, 0, 0), nullptr);
}

// Every picture and sound of kinds 4 to 11 is in the generated pack, large enough for its cells.
TEST_F(EnemyFactoryTest, PackHoldsEveryFileOfTheLaterKinds) {
  const auto pack = AssetPackDir();
  // AssetPackDir is empty when no pack was generated, and the test is then skipped.
  if (pack.empty()) GTEST_SKIP() << "no generated pack in this build";
  // The loaders resolve relative paths such as Sounds/SE from the working directory, so the
  // directory is changed into the pack before loading.
  std::filesystem::current_path(pack);
  LoadLateEnemyImages();
  LoadLateEnemySounds();
  // Each pair is a cell table and the number of its leading entries that must be live handles.
  const std::vector<std::pair<const int*, int>> tables = {
      {enemy4Cells, 14},      {enemy5Cells, 30},         {enemy6Cells, 38},          {enemy6BlastCells, 4},
      {enemy6AuraBackCells, 6}, {enemy6AuraFrontCells, 6}, {enemy7Cells, 30},        {enemy8Cells, 32},
      {enemy9Cells, 28},      {enemy9RainCells, 11},     {enemy9HealCells, 11},      {enemy10Cells, 32},
      {enemy11Cells, 16},     {enemy11OrbCellsA, 9},     {enemy11OrbCellsB, 9},      {enemy11OrbCellsC, 9}};
  for (const auto& [cells, count] : tables) {
    // ASSERT stops at the first dead cell and reports its index.
    for (int i = 0; i < count; ++i) ASSERT_TRUE(headless::IsLive(cells[i])) << "cell " << i;
  }
  for (int sound : {seEnemy4Vanish, seEnemy4Appear, seEnemy4Storm, seEnemy6Walk, seEnemy6Aura, seEnemy6Blast,
                    seEnemy6Strike, seEnemy7Hum, seEnemy7Wave, seEnemy8Attack, seEnemy10Attack, seEnemy9LoopA,
                    seEnemy9LoopB, seEnemy9Rain, seEnemy9Heal, seEnemy11Loop, seEnemy11Charge, seEnemy11Release}) {
    EXPECT_TRUE(headless::IsLive(sound));
  }
}

}  // namespace
