/*
 * Runs TestChara through TakeHit, Heal and the attack and speed scaling, and checks what each hit
 * leaves behind: HP, popups, sparks, flashes, sounds and guard, barrier and last-stand state. A
 * default TestChara has 100 HP, and TestChara(n) has n. The cases cover invincibility, counters,
 * barriers, side guards, break marks, the weak point, the damage perks, no-damage and last stand.
 * Sounds are counted through the headless platform's recorded calls, so a loop clears them before
 * each case.
 */
#include <gtest/gtest.h>

#include "chara/combat_resources.h"
#include "tests/chara/chara_fixture.h"

namespace {

// PlaysOf matches these paths exactly, so a different sound file for the same event counts as
// zero.
constexpr const char* kStrike = "Sounds/SE/SE_hit_strike.ogg";
constexpr const char* kBreak = "Sounds/SE/SE_break.ogg";

using TakeHitTest = CharaTest;

// The fourth TakeHit argument becomes the spark kind. The second is the attacker's direction,
// which only matters for guard sides.
TEST_F(TakeHitTest, ZeroDamageStillFlashesShowsZeroAndSparks) {
  TestChara c;
  c.posX = 100.7f;
  c.posY = -50.5f;  // truncation toward zero, not down
  c.TakeHit(0, 0, HitKind::Normal, 1, nullptr);

  EXPECT_EQ(c.hp, 100);
  EXPECT_TRUE(c.flashActive);
  EXPECT_EQ(c.flashTimer, 0);
  EXPECT_TRUE(c.wasHit);
  ASSERT_EQ(c.popups.size(), 1u);
  EXPECT_EQ(c.popups[0].value, 0);
  EXPECT_TRUE(c.popups[0].shown);
  EXPECT_FALSE(c.popups[0].dodge);
  EXPECT_EQ(PlaysOf(kStrike), 1);
  ASSERT_EQ(c.hitEffects.size(), 1u);
  // The spark sits at the truncated feet position: 100.7 gives 100, and -50.5 gives -50 plus the
  // foot offset of 20, so -30.
  EXPECT_EQ(c.hitEffects[0].x, 100);
  EXPECT_EQ(c.hitEffects[0].y, -50 + 20);
  EXPECT_EQ(c.hitEffects[0].kind, 1);
  EXPECT_EQ(c.hitEffects[0].timer, 0);
}

TEST_F(TakeHitTest, DamageLowersHpToZeroAtMostAndEffectZeroAddsNoSpark) {
  TestChara c;
  // This starts at a non-zero value so that the hit's reset to 0 can be seen.
  c.wasHitTimer = 77;
  c.TakeHit(30, 0, HitKind::Normal, 0, nullptr);
  EXPECT_EQ(c.hp, 70);
  EXPECT_EQ(c.wasHitTimer, 0);
  EXPECT_TRUE(c.hitEffects.empty());
  EXPECT_EQ(PlaysOf(kStrike), 1);  // kind 0 still sounds like a strike

  c.TakeHit(500, 0, HitKind::Normal, 0, nullptr);
  EXPECT_EQ(c.hp, 0);
  EXPECT_EQ(c.popups.back().value, 500);  // the number shows the whole hit
  EXPECT_EQ(c.state, 0);                  // dying waits for the next tick
}

struct InvincibleCase {
  int hitKind;
  int hpAfter;
  bool dodge;
  int sounds;
  bool flash;
};

// All three kinds leave wasHit false and barrierHits at 0. Only Unblockable deals its 30 damage,
// flashes and makes a sound. The other two show a dodge popup and stay silent.
TEST_F(TakeHitTest, InvincibleDodgesAllButUnblockable) {
  const InvincibleCase cases[] = {
      {HitKind::Normal, 100, true, 0, false},
      {HitKind::Unguarded, 100, true, 0, false},
      {HitKind::Unblockable, 70, false, 1, true},
  };
  for (const InvincibleCase& k : cases) {
    SCOPED_TRACE(k.hitKind);
    // TotalPlays counts every recorded sound, so calls from the previous case must be cleared
    // first.
    headless::ClearCalls();
    TestChara c;
    c.invincible = true;
    c.StartBarrier(100, 0);  // an invincible character's barrier is not worn down
    c.TakeHit(30, 0, k.hitKind, 1, nullptr);

    EXPECT_EQ(c.hp, k.hpAfter);
    EXPECT_FALSE(c.wasHit);
    EXPECT_EQ(c.barrierHits, 0);
    EXPECT_EQ(c.flashActive, k.flash);
    ASSERT_EQ(c.popups.size(), 1u);
    EXPECT_EQ(c.popups[0].value, 30);
    EXPECT_EQ(c.popups[0].dodge, k.dodge);
    EXPECT_EQ(TotalPlays(), k.sounds);
    EXPECT_EQ(c.hitEffects.size(), 1u);  // the spark shows either way
  }
}

// The attacker takes 41 / 2 = 20, truncated, straight through guards on all four sides, and the
// spark kind 3 goes with it. The target is left with no popup, spark or flash.
TEST_F(TakeHitTest, CounterReturnsHalfToTheAttackerPastItsGuards) {
  TestChara target;
  target.counterActive = true;
  TestChara attacker;
  attacker.counterActive = true;  // a counter never bounces back again
  for (int side = 0; side < 4; ++side) {
    attacker.sideGuard[side] = SideState::Guard;
    attacker.sideGuardHp[side] = 100;
  }
  target.TakeHit(41, 2, HitKind::Normal, 3, &attacker);

  EXPECT_EQ(target.hp, 100);
  EXPECT_TRUE(target.popups.empty());
  EXPECT_TRUE(target.hitEffects.empty());
  EXPECT_FALSE(target.flashActive);
  EXPECT_FALSE(target.wasHit);

  EXPECT_EQ(attacker.hp, 100 - 20);
  for (int side = 0; side < 4; ++side) EXPECT_EQ(attacker.sideGuardHp[side], 100);
  ASSERT_EQ(attacker.popups.size(), 1u);
  EXPECT_EQ(attacker.popups[0].value, 20);
  ASSERT_EQ(attacker.hitEffects.size(), 1u);
  EXPECT_EQ(attacker.hitEffects[0].kind, 3);
  EXPECT_EQ(TotalPlays(), 1);  // only the attacker's hit sounds
}

// A countered hit on a target already at 0 HP still runs last stand. HP goes to 1 and the barrier
// rises, but the target gets no popup.
TEST_F(TakeHitTest, CounteredHitStillRunsLastStand) {
  TestChara target;
  target.hp = 0;  // dropped to 0 earlier this frame, not yet dying
  target.lastStandArmed = true;
  target.counterActive = true;
  TestChara attacker;
  target.TakeHit(40, 2, HitKind::Normal, 1, &attacker);
  EXPECT_EQ(attacker.hp, 80);
  EXPECT_EQ(target.hp, 1);
  EXPECT_FALSE(target.lastStandArmed);
  EXPECT_TRUE(target.barrierActive);
  EXPECT_TRUE(target.popups.empty());
}

// With no attacker to send the damage back to, the counter does nothing and the full 41 lands.
TEST_F(TakeHitTest, CounterWithoutAttackerTakesTheHit) {
  TestChara target;
  target.counterActive = true;
  target.TakeHit(41, 2, HitKind::Normal, 1, nullptr);
  EXPECT_EQ(target.hp, 59);
  EXPECT_EQ(target.popups.size(), 1u);
}

// Negative damage skips every reaction, even as Unblockable. Its only effect is last stand, which
// needs HP at 0 and the flag armed.
TEST_F(TakeHitTest, NegativeDamageOnlyRunsLastStand) {
  TestChara c;
  c.TakeHit(-5, 0, HitKind::Unblockable, 1, nullptr);
  EXPECT_EQ(c.hp, 100);
  EXPECT_FALSE(c.wasHit);
  EXPECT_FALSE(c.flashActive);
  EXPECT_TRUE(c.popups.empty());
  EXPECT_TRUE(c.hitEffects.empty());
  EXPECT_EQ(TotalPlays(), 0);

  c.hp = 0;
  c.lastStandArmed = true;
  c.TakeHit(-5, 0, HitKind::Normal, 1, nullptr);
  EXPECT_EQ(c.hp, 1);
  EXPECT_TRUE(c.barrierActive);
}

// Kind 0 absorbs 3 hits and kind 1 absorbs 5. One hit fewer than that, followed by a tick, keeps
// the barrier up. The last absorbed hit still shows 0, flashes and sets wasHit. The barrier only
// ends on the tick after it, and the next hit then takes 30.
TEST_F(TakeHitTest, BarrierAbsorbsItsHitsThenEndsOnTheNextTick) {
  struct Case {
    int kind;
    int hitsAbsorbed;
  };
  for (const Case k : {Case{0, 3}, Case{1, 5}}) {
    SCOPED_TRACE(k.kind);
    TestChara c;
    c.StartBarrier(1000, k.kind);
    for (int i = 0; i < k.hitsAbsorbed - 1; ++i) c.TakeHit(30, 0, HitKind::Normal, 1, nullptr);
    c.CommonTick(true);
    EXPECT_TRUE(c.barrierActive);

    c.TakeHit(30, 0, HitKind::Normal, 1, nullptr);
    EXPECT_EQ(c.hp, 100);
    EXPECT_EQ(c.barrierHits, k.hitsAbsorbed);
    EXPECT_EQ(c.popups.back().value, 0);
    EXPECT_TRUE(c.wasHit);
    EXPECT_TRUE(c.flashActive);
    c.CommonTick(true);
    EXPECT_FALSE(c.barrierActive);
    c.TakeHit(30, 0, HitKind::Normal, 1, nullptr);
    EXPECT_EQ(c.hp, 70);
  }
}

// The cap is checked on the tick, not on each hit, so a fourth hit in the same frame is absorbed
// too and barrierHits reaches 4.
TEST_F(TakeHitTest, FourthHitInTheSameFrameIsAbsorbedAndTheBarrierStillEnds) {
  TestChara c;
  c.StartBarrier(1000, 0);
  for (int i = 0; i < 4; ++i) c.TakeHit(30, 0, HitKind::Normal, 1, nullptr);
  EXPECT_EQ(c.hp, 100);
  EXPECT_EQ(c.barrierHits, 4);
  c.CommonTick(true);
  EXPECT_FALSE(c.barrierActive);
}

// An Unblockable hit deals its 30 through the barrier and does not add to barrierHits.
TEST_F(TakeHitTest, UnblockablePassesTheBarrierWithoutWearingIt) {
  TestChara c;
  c.StartBarrier(1000, 0);
  c.TakeHit(30, 0, HitKind::Unblockable, 0, nullptr);
  EXPECT_EQ(c.hp, 70);
  EXPECT_EQ(c.barrierHits, 0);
}

struct SideCase {
  int targetDir;
  int attackerDir;
  int side;  // -1: no side is hit
};

// The side depends on both directions. Equal directions give Back, the pairs 0 and 2 or 3 and 1
// give Front, and an attacker direction outside 0 to 3 strikes no side at all.
TEST_F(TakeHitTest, GuardSideIsRelativeToTheFacing) {
  const SideCase cases[] = {
      {0, 2, RelativeSide::Front}, {3, 1, RelativeSide::Front}, {2, 2, RelativeSide::Back},
      {0, 1, RelativeSide::Right}, {3, 0, RelativeSide::Right}, {0, 3, RelativeSide::Left},
      {1, 0, RelativeSide::Left},  {0, 5, -1},                  {1, 5, -1},
      {3, -1, -1},
  };
  for (const SideCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.targetDir << " hit from " << k.attackerDir);
    // Guard on exactly the side that faces the hit: nothing gets through.
    if (k.side >= 0) {
      TestChara only;
      only.direction = k.targetDir;
      only.sideGuard[k.side] = SideState::Guard;
      only.sideGuardHp[k.side] = 100;
      only.TakeHit(30, k.attackerDir, HitKind::Normal, 1, nullptr);
      EXPECT_EQ(only.hp, 100);
      EXPECT_EQ(only.sideGuardHp[k.side], 70);
      EXPECT_EQ(only.popups.back().value, 0);
    }
    // Guards everywhere else: the hit lands in full.
    TestChara others;
    others.direction = k.targetDir;
    for (int s = 0; s < 4; ++s) {
      if (s == k.side) continue;
      others.sideGuard[s] = SideState::Guard;
      others.sideGuardHp[s] = 100;
    }
    others.TakeHit(30, k.attackerDir, HitKind::Normal, 1, nullptr);
    EXPECT_EQ(others.hp, 70);
    for (int s = 0; s < 4; ++s) {
      if (s != k.side) {
        EXPECT_EQ(others.sideGuardHp[s], 100);
      }
    }
  }
}

// Both kinds deal the full 30 and leave the front guard's HP untouched.
TEST_F(TakeHitTest, UnguardedAndUnblockableSkipGuards) {
  for (int kind : {HitKind::Unguarded, HitKind::Unblockable}) {
    TestChara c;
    c.sideGuard[RelativeSide::Front] = SideState::Guard;
    c.sideGuardHp[RelativeSide::Front] = 100;
    c.TakeHit(30, 2, kind, 1, nullptr);
    EXPECT_EQ(c.hp, 70);
    EXPECT_EQ(c.sideGuardHp[RelativeSide::Front], 100);
  }
}

struct GuardWearCase {
  bool protectBreak;
  int guardHpBefore;
  int guardHpAfter;
  int breakSounds;
};

// The break mark lets 50 / 4 = 12 through, truncated, past the guard. The guard loses the full 50,
// or 100 with protectBreakPerk. The break sound plays once guard HP reaches 0 or less: 100 - 100 =
// 0, and 30 - 50 = -20.
TEST_F(TakeHitTest, GuardedHitLetsTheBreakBonusThroughAndWearsTheGuard) {
  const GuardWearCase cases[] = {
      {false, 100, 50, 0},
      {true, 100, 0, 1},  // the perk doubles the wear, and 0 breaks
      {false, 30, -20, 1},
  };
  for (const GuardWearCase& k : cases) {
    SCOPED_TRACE(k.guardHpBefore);
    headless::ClearCalls();
    TestChara c;
    c.protectBreakPerk = k.protectBreak;
    c.sideGuard[RelativeSide::Front] = SideState::Guard;
    c.sideGuardHp[RelativeSide::Front] = k.guardHpBefore;
    c.sideMark[3] = SideState::Break;
    c.TakeHit(50, 2, HitKind::Normal, 1, nullptr);
    EXPECT_EQ(c.hp, 100 - 12);
    EXPECT_EQ(c.popups.back().value, 12);
    EXPECT_EQ(c.sideGuardHp[RelativeSide::Front], k.guardHpAfter);
    EXPECT_EQ(PlaysOf(kBreak), k.breakSounds);
  }
}

// Each Break mark adds a quarter of the damage as passed in, and a Counter mark adds nothing: 50 +
// 12 + 12 = 74. With cellUpPerk, 10 becomes 15, but the bonus is still 10 / 4 = 2.
TEST_F(TakeHitTest, BreakBonusIsAQuarterOfTheDamageAsPassed) {
  TestChara c(1000);
  c.sideMark[0] = SideState::Break;
  c.sideMark[2] = SideState::Break;
  c.sideMark[1] = SideState::Counter;
  c.TakeHit(50, 0, HitKind::Unguarded, 1, nullptr);
  EXPECT_EQ(c.hp, 1000 - (50 + 12 + 12));

  TestChara perk(1000);
  perk.cellUpPerk = true;
  perk.sideMark[0] = SideState::Break;
  perk.TakeHit(10, 0, HitKind::Normal, 1, nullptr);
  EXPECT_EQ(perk.hp, 1000 - (15 + 2));  // quarter of 10, not of 15
}

// The weak point multiplies by 2.5 and truncates, so 41 becomes 102. The front guard and the break
// mark are both ignored.
TEST_F(TakeHitTest, WeakPointMultipliesAndIgnoresGuardsAndBreaks) {
  TestChara c(1000);
  c.ExposeWeakness();
  c.sideGuard[RelativeSide::Front] = SideState::Guard;
  c.sideGuardHp[RelativeSide::Front] = 100;
  c.sideMark[0] = SideState::Break;
  c.TakeHit(41, 2, HitKind::Normal, 1, nullptr);
  EXPECT_EQ(c.hp, 1000 - 102);  // trunc(41 x 2.5)
  EXPECT_EQ(c.sideGuardHp[RelativeSide::Front], 100);
}

// cellUpPerk multiplies by 1.5 and cellUp2Perk by 2, truncating after each, with cellUp first. So
// 7 gives 10, 14 and 20. The other order would give 21.
TEST_F(TakeHitTest, CellUpPerksMultiplyInTurnEachTruncated) {
  struct Case {
    bool up;
    bool up2;
    int taken;
  };
  for (const Case k : {Case{false, false, 7}, Case{true, false, 10}, Case{false, true, 14},
                       Case{true, true, 20}}) {
    TestChara c;
    c.cellUpPerk = k.up;
    c.cellUp2Perk = k.up2;
    c.TakeHit(7, 0, HitKind::Normal, 1, nullptr);
    EXPECT_EQ(100 - c.hp, k.taken) << k.up << k.up2;
  }
}

// No-damage zeroes the shown value but keeps the flash and the kind's sound. Kind 2 sounds as
// fire, not as a strike.
TEST_F(TakeHitTest, NoDamageShowsZeroButStillReacts) {
  TestChara c;
  c.noDamage = true;
  c.sideMark[0] = SideState::Break;
  c.TakeHit(40, 0, HitKind::Unblockable, 2, nullptr);
  EXPECT_EQ(c.hp, 100);
  EXPECT_EQ(c.popups.back().value, 0);
  EXPECT_TRUE(c.flashActive);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_hit_fire1.ogg"), 1);
}

// Only a lethal hit uses last stand. A 29 on 30 HP leaves it armed. The lethal 50 keeps HP at 1,
// still shows 50, and starts a fresh 300-frame kind-0 barrier that takes the next Normal hit but
// not an Unblockable one.
TEST_F(TakeHitTest, LastStandLeavesOneHpAndRaisesABarrierOnce) {
  TestChara c(30);
  c.lastStandArmed = true;
  c.TakeHit(29, 0, HitKind::Normal, 1, nullptr);
  EXPECT_EQ(c.hp, 1);
  EXPECT_TRUE(c.lastStandArmed);  // not lethal: stays armed
  EXPECT_FALSE(c.barrierActive);

  c.TakeHit(50, 0, HitKind::Normal, 1, nullptr);
  EXPECT_EQ(c.hp, 1);
  EXPECT_FALSE(c.lastStandArmed);
  EXPECT_EQ(c.popups.back().value, 50);
  EXPECT_TRUE(c.barrierActive);
  EXPECT_EQ(c.barrierFrames, 300);
  EXPECT_EQ(c.barrierKind, 0);
  EXPECT_EQ(c.barrierHits, 0);
  EXPECT_EQ(c.barrierTimer, 0);

  c.TakeHit(50, 0, HitKind::Normal, 1, nullptr);  // the barrier takes it
  EXPECT_EQ(c.hp, 1);
  c.TakeHit(50, 0, HitKind::Unblockable, 1, nullptr);  // nothing left to save it
  EXPECT_EQ(c.hp, 0);
}

// HP is capped at 100, but the popup shows the whole heal as -25. With invincible set, the popup
// carries the dodge flag.
TEST_F(TakeHitTest, HealStopsAtMaxButShowsTheWholeAmount) {
  TestChara c;
  c.hp = 90;
  c.invincible = true;
  c.Heal(25);
  EXPECT_EQ(c.hp, 100);
  ASSERT_EQ(c.popups.size(), 1u);
  EXPECT_EQ(c.popups[0].value, -25);
  EXPECT_TRUE(c.popups[0].dodge);
  EXPECT_FALSE(c.popups[0].altColour);
}

// Any result below the base is raised to the base. Scaling attack by 0.5 ends at the 1.2 base, and
// by 2.0 then gives 2.4. Speed scaled by 0.1 stops at the 0.5 base.
TEST_F(TakeHitTest, AttackAndSpeedScalingNeverDropBelowTheBase) {
  TestChara c;
  c.attackMulBase = 1.2f;
  c.attackMul = 1.5f;
  c.ScaleAttack(0.5f);
  EXPECT_FLOAT_EQ(c.attackMul, 1.2f);
  c.ScaleAttack(2.0f);
  EXPECT_FLOAT_EQ(c.attackMul, 2.4f);
  c.speedMulBase = 0.5f;
  c.ScaleSpeed(0.8f);
  EXPECT_FLOAT_EQ(c.speedMul, 0.8f);
  c.ScaleSpeed(0.1f);
  EXPECT_FLOAT_EQ(c.speedMul, 0.5f);
}

}  // namespace
