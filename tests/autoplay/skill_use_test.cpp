// When the pilot spends SP: constructed floors where a paid skill must or must not start.
#include "tests/autoplay/pilot/skill_use.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "chara/attack_skills.h"
#include "chara/player.h"
#include "enemy/enemy0.h"
#include "enemy/enemy5.h"

namespace {

// The player always stands here; each foe is placed by its offset from this point.
constexpr float kX = 1500.0f;
constexpr float kY = 1000.0f;

// One enemy of a constructed floor, given relative to the player.
struct Foe {
  bool collector;  // an Enemy5 draining magcells, else an Enemy0 just walking
  float dx;        // from the player
  float dy;
  int sideTowardPlayer = SideState::None;
};

// One case: the skills in the three slots, the SP, the magcell perk, the foes, and the cast
// expected, where nullopt means no paid skill may start.
struct Floor {
  const char* what;
  std::array<int, 3> skills;
  int sp;
  bool cellUse;
  std::vector<Foe> foes;
  std::optional<SkillCast> expected;
};

// Each foe gets 100 hp, and its position is truncated to whole units before the enemy is built.
std::vector<std::unique_ptr<Enemy>> Place(const std::vector<Foe>& foes) {
  std::vector<std::unique_ptr<Enemy>> enemies;
  for (const Foe& f : foes) {
    const int x = static_cast<int>(kX + f.dx);
    const int y = static_cast<int>(kY + f.dy);
    std::unique_ptr<Enemy> e;
    if (f.collector) {
      e = std::make_unique<Enemy5>(x, y, 1);
      e->state = EnemyState::Collecting;
    } else {
      e = std::make_unique<Enemy0>(x, y, 1);
    }
    e->hp = 100;
    // The side that faces the player is the one opposite the player's facing toward it.
    const int toward = f.dx > 0 ? (f.dy > 0 ? 2 : 3) : (f.dy > 0 ? 1 : 0);
    // Worked: dx 400, dy 200 gives toward 2 and marks side 0; dx -600, dy -300 gives toward 0 and
    // marks side 2.
    e->sideMark[(toward + 2) % 4] = f.sideTowardPlayer;
    enemies.push_back(std::move(e));
  }
  return enemies;
}

// A player at full hp of 100 with a 200 SP maximum, so each case varies only the SP, the perk and
// the slots.
Player At(const std::array<int, 3>& skills, int sp, bool cellUse) {
  Player p;
  p.posX = kX;
  p.posY = kY;
  p.hp = p.maxHp = 100;
  p.sp = sp;
  p.maxSp = 200;
  p.cellUsePerk = cellUse;
  for (int i = 0; i < 3; ++i) p.skillSlots[i] = skills[i];
  return p;
}

// The arrow sits in slot 1 and the bullet in slot 0, so an expected slot tells which shot was
// chosen.
constexpr std::array<int, 3> kArrowIn1 = {SkillId::ShadowB, SkillId::Arrow, SkillId::ShadowL};
constexpr std::array<int, 3> kBulletIn0 = {SkillId::Bullet, SkillId::ShadowR, SkillId::ShadowL};

TEST(SkillUseTest, ShotsGoOnlyWhereTheyStopADrainOrMeetACrowd) {
  // Diagonal offsets keep dy at half of dx, while 400, 100 falls off every line; the SP rows fix
  // the threshold at 20, with 19 refused and 10 enough when the perk is on. The expected
  // directions use the numbering of `toward` in Place: down-right is 2 and up-left is 0.
  const Floor floors[] = {
      {"a collector on the down-right diagonal", kArrowIn1, 100, false, {{true, 400, 200}}, SkillCast{1, 2}},
      {"a collector on the up-left diagonal", kArrowIn1, 100, false, {{true, -600, -300}}, SkillCast{1, 0}},
      {"a collector off every diagonal", kArrowIn1, 100, false, {{true, 400, 100}}, std::nullopt},
      {"a collector beyond the range", kArrowIn1, 100, false, {{true, 1200, 600}}, std::nullopt},
      {"a collector turning a counter", kArrowIn1, 100, false, {{true, 400, 200, SideState::Counter}},
       std::nullopt},
      {"a guarded collector is still stopped", kArrowIn1, 100, false, {{true, 400, 200, SideState::Guard}},
       SkillCast{1, 2}},
      {"too little SP", kArrowIn1, 19, false, {{true, 400, 200}}, std::nullopt},
      {"half the SP with the magcell perk", kArrowIn1, 10, true, {{true, 400, 200}}, SkillCast{1, 2}},
      {"one enemy only fighting", kArrowIn1, 200, false, {{false, 400, 200}}, std::nullopt},
      {"two on the line with SP to spare", kArrowIn1, 100, false, {{false, 200, 100}, {false, 500, 250}},
       SkillCast{1, 2}},
      {"two on the line, SP kept for collectors", kArrowIn1, 50, false, {{false, 200, 100}, {false, 500, 250}},
       std::nullopt},
      {"the arrow passes a fighter to the collector", kArrowIn1, 20, false,
       {{false, 200, 100}, {true, 500, 250}}, SkillCast{1, 2}},
      {"the bullet would stop at the fighter in front", kBulletIn0, 100, false,
       {{false, 200, 100}, {true, 500, 250}}, std::nullopt},
      {"the bullet with a clear line", kBulletIn0, 100, false, {{false, 200, -100}, {true, 500, 250}},
       SkillCast{0, 2}},
  };
  for (const Floor& f : floors) {
    SCOPED_TRACE(f.what);
    const Player p = At(f.skills, f.sp, f.cellUse);
    // The enemies from Place live only for this call.
    const auto cast = ChoosePaidSkill(p, Place(f.foes), {});
    ASSERT_EQ(cast.has_value(), f.expected.has_value());
    if (cast) {
      EXPECT_EQ(cast->slot, f.expected->slot);
      EXPECT_EQ(cast->direction, f.expected->direction);
    }
  }
}

TEST(SkillUseTest, TheBarrierRisesOnlyWhenLowAndNothingCanBreakItsCasting) {
  constexpr std::array<int, 3> kBarrierIn2 = {SkillId::ShadowB, SkillId::ShadowR, SkillId::Barrier};
  // Threats are centred on the player; only framesLeft differs, 20 against 90, and `elsewhere`
  // lies 600 units away.
  const Threat landingSoon{kX, kY, 40.0f, 80.0f, 20, false};
  const Threat landingLate{kX, kY, 40.0f, 80.0f, 90, false};
  const Threat elsewhere{kX + 600.0f, kY, 40.0f, 80.0f, 5, false};
  struct Case {
    const char* what;
    int hp;
    int sp;
    std::vector<Foe> foes;
    std::vector<Threat> threats;
    bool casts;
  };
  // HP 40 casts and HP 60 does not; SP 150 casts and 149 does not.
  const Case cases[] = {
      {"low and alone", 40, 150, {}, {}, true},
      {"low, a strike far off", 40, 150, {{false, 600, 0}}, {elsewhere, landingLate}, true},
      {"healthy", 60, 200, {}, {}, false},
      {"too little SP", 40, 149, {}, {}, false},
      {"a strike lands during the casting", 40, 200, {}, {landingSoon}, false},
      {"an enemy within reach", 40, 200, {{false, 120, 40}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player p = At(kBarrierIn2, c.sp, false);
    p.hp = c.hp;
    const auto cast = ChoosePaidSkill(p, Place(c.foes), c.threats);
    EXPECT_EQ(cast.has_value(), c.casts);
    if (cast) {
      EXPECT_EQ(cast->slot, 2);
    }
  }
  // A barrier already up is not cast again.
  Player up = At(kBarrierIn2, 200, false);
  // Low hp and full SP would cast, so barrierActive alone blocks this one.
  up.hp = 10;
  up.barrierActive = true;
  EXPECT_FALSE(ChoosePaidSkill(up, {}, {}).has_value());
}

TEST(SkillUseTest, TheDamageFloorGoesDownOnlyUnderACrowd) {
  constexpr std::array<int, 3> kFloorIn0 = {SkillId::DamageFloor, SkillId::ShadowR, SkillId::ShadowL};
  const Player p = At(kFloorIn0, 100, false);
  const std::vector<Foe> three = {{false, 60, 10}, {false, -70, 20}, {false, 10, -40}};
  // Only the third foe moves, from 40 to 90 units above the player, and that alone stops the cast.
  const std::vector<Foe> twoAndOneAway = {{false, 60, 10}, {false, -70, 20}, {false, 10, -90}};
  const auto cast = ChoosePaidSkill(p, Place(three), {});
  ASSERT_TRUE(cast.has_value());
  EXPECT_EQ(cast->slot, 0);
  EXPECT_FALSE(ChoosePaidSkill(p, Place(twoAndOneAway), {}).has_value());
  // Three foes close by are not enough without 20 SP.
  EXPECT_FALSE(ChoosePaidSkill(At(kFloorIn0, 19, false), Place(three), {}).has_value());
}

}  // namespace
