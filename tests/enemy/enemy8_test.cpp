#include "app/save.h"
#include "chara/attack_skills.h"
#include "enemy/enemy10.h"
#include "enemy/enemy8.h"
#include "tests/enemy/enemy4_11_fixture.h"

namespace {

class SoldierTest : public LateKindTest {
 protected:
  Soldier& SpawnKind(int kind) {
    if (kind == 8) return Spawn<Enemy8>(1536, 1024, 2, 0);
    return Spawn<Enemy10>(1536, 1024, 2);
  }
};

TEST(Enemy8Waits, ComeFromTheVariantAndAreZeroOutsideIt) {
  struct Case {
    int variant;
    int shot;
    int bomb;
  };
  for (const Case c : {Case{0, 300, 500}, Case{1, 300, 400}, Case{2, 200, 600}, Case{3, 700, 300}, Case{25, 0, 0}}) {
    EXPECT_EQ(Enemy8WaitsOf(c.variant).shot, c.shot) << c.variant;
    EXPECT_EQ(Enemy8WaitsOf(c.variant).bomb, c.bomb) << c.variant;
  }
}

// With both waits 0 it attacks on its second frame: a shot at a far player on one of its
// diagonals, a bomb on the player otherwise.
TEST_F(SoldierTest, Variant25AttacksAtOnce) {
  struct Case {
    float dx;
    float dy;
    int state;
  };
  for (const Case c : {Case{600.0f, 300.0f, SoldierState::Shoot}, Case{100.0f, 0.0f, SoldierState::Bomb},
                       Case{600.0f, 0.0f, SoldierState::Bomb}}) {
    Enemy8& e = Spawn<Enemy8>(1536, 1024, 1, 25);
    PlacePlayer(e, c.dx, c.dy);
    EnemyFrame();
    EnemyFrame();
    EXPECT_EQ(e.state, c.state) << c.dx << ", " << c.dy;
    enemies.clear();
  }
}

// A strike reaches only a player on its facing diagonal within 20 pixels and 50 across,
// once per strike; for both soldier kinds.
TEST_F(SoldierTest, StrikeHitsOnlyAlongTheFacingDiagonalOnce) {
  struct Case {
    float dx;
    float dy;
    int hits;
  };
  const Case cases[] = {{30.0f, 15.0f, 1}, {30.0f, 45.0f, 0}, {-30.0f, -15.0f, 0}, {0.0f, 40.0f, 0}, {70.0f, 35.0f, 0}};
  for (int kind : {8, 10}) {
    for (const Case& c : cases) {
      Soldier& e = SpawnKind(kind);
      PlacePlayer(e, c.dx, c.dy);
      const int before = player.hp;
      Enter(e, SoldierState::Strike);
      for (int i = 0; i < 19; ++i) EnemyFrame();
      EXPECT_EQ(before - player.hp, 30 * c.hits) << "kind " << kind << " at " << c.dx << ", " << c.dy;
      EXPECT_EQ(e.state, EnemyState::Stunned);
      enemies.clear();
    }
  }
}

TEST_F(SoldierTest, DodgeInItsFirstFramesReturnsHalfTheStrike) {
  for (int kind : {8, 10}) {
    Soldier& e = SpawnKind(kind);
    PlacePlayer(e, 30.0f, 15.0f);
    player.invincible = true;
    player.counterActive = true;
    const int before = player.hp;
    Enter(e, SoldierState::Strike);
    for (int i = 0; i < 12; ++i) EnemyFrame();
    EXPECT_EQ(player.hp, before) << kind;
    EXPECT_EQ(e.hp, e.maxHp - 15) << kind;
    enemies.clear();
  }
}

// Enemy10 drops nothing and takes no perks, even with drop-raising perks equipped.
TEST_F(SoldierTest, OnlyEnemy8TakesTheDropPerks) {
  Progress.equippedPerks[0] = PerkId::DropUpHp2;
  Progress.equippedPerks[1] = PerkId::CellGuard;
  Soldier& e8 = SpawnKind(8);
  Soldier& e10 = SpawnKind(10);
  EXPECT_EQ(e8.dropWeights[0], 50);
  for (int w : e10.dropWeights) EXPECT_EQ(w, 0);
  EXPECT_EQ(e10.cellDrain, 50);
  Progress.equippedPerks[0] = 0;
  Progress.equippedPerks[1] = 0;
}

}  // namespace
