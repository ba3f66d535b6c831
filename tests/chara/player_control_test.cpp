// Steering, dodging and the action keys of the player.
#include <gtest/gtest.h>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/save.h"
#include "chara/attack_skills.h"
#include "platform/headless/headless.h"
#include "tests/enemy/arena_fixture.h"

namespace {

using PlayerControl = ArenaTest;

// Each counter is how long that key has been held, and 0 means released. The smallest non-zero
// counter is the newest press. Expected is the direction of the winning key, or -1 when no key is
// held.
struct HeldKeys {
  const char* name;
  int counters[4];  // W, A, D, R
  int expected;
};

TEST_F(PlayerControl, NewestHeldDirectionKeyWins) {
  const HeldKeys cases[] = {
      {"none", {0, 0, 0, 0}, -1},           {"W alone", {4, 0, 0, 0}, 0},
      {"D pressed over W", {9, 0, 1, 0}, 2}, {"tie goes to the earlier key", {3, 3, 0, 0}, 0},
      {"R newest of three", {7, 5, 0, 2}, 3}, {"A held since the start", {0, 12, 0, 0}, 1},
  };
  // This order matches the counters columns, so key i's index is also the direction it gives: W 0,
  // A 1, D 2, R 3.
  const int keys[4] = {Key::W, Key::A, Key::D, Key::R};
  for (const HeldKeys& c : cases) {
    // All four counters are written in every case, so nothing held over from the previous case can
    // win.
    for (int i = 0; i < 4; ++i) KeyCounter[keys[i]] = c.counters[i];
    EXPECT_EQ(player.ReadDirectionKey(), c.expected) << c.name;
  }
}

// W starts a walk in direction 0. D is then the newest key, so direction becomes 2. Releasing D
// hands control back to W, which is still held, without a new press. Only releasing W returns the
// player to Idle.
TEST_F(PlayerControl, WThenDThenReleaseDTurnsBack) {
  Hold(Key::W);
  Frame();
  EXPECT_EQ(player.state, PlayerState::Walk);
  EXPECT_EQ(player.direction, 0);
  Frames(3);
  Hold(Key::D);
  Frame();
  EXPECT_EQ(player.direction, 2);
  // The turn shows on the next step: down-right is +x, +y.
  const float x = player.posX;
  const float y = player.posY;
  Frame();
  EXPECT_GT(player.posX, x);
  EXPECT_GT(player.posY, y);
  // W is now the only held key, so the direction falls back to 0 on this frame.
  Release(Key::D);
  Frame();
  EXPECT_EQ(player.direction, 0);
  EXPECT_EQ(player.state, PlayerState::Walk);
  Release(Key::W);
  Frame();
  EXPECT_EQ(player.state, PlayerState::Idle);
}

TEST_F(PlayerControl, WalkStepIsTheSpeedTimesItsMultiplier) {
  player.speedMul = 1.5f;  // 30 x 1.5 = 45: 9 across, 4.5 up per frame
  Hold(Key::R);
  Frame();  // turns and starts walking
  const float x = player.posX;
  const float y = player.posY;
  Frame();
  EXPECT_FLOAT_EQ(player.posX - x, 9.0f);
  EXPECT_FLOAT_EQ(player.posY - y, -4.5f);
}

// Both sounds play once, and the state ends as Attack, so on a shared frame the swing is handled
// after the dodge.
TEST_F(PlayerControl, DodgeAndSwingOnOneFrameEndInTheSwing) {
  Hold(Key::E);
  Hold(Key::Enter);
  Frame();
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_player_around.ogg"), 1);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_player_strike.ogg"), 1);
  EXPECT_EQ(player.state, PlayerState::Attack);
}

// Forty frames of holding E play the dodge sound only once, so a new dodge needs a fresh press.
// The single 13-move dodge is over long before frame 40.
TEST_F(PlayerControl, HeldKeysDoNotRepeatTheDodge) {
  Hold(Key::E);
  Frames(40);
  EXPECT_EQ(PlaysOf("Sounds/SE/SE_player_around.ogg"), 1);
  EXPECT_EQ(player.state, PlayerState::Idle);
}

// Dodge frames: invincible on the first 12 of the 13 moves, sending hits back on the first 3.
TEST_F(PlayerControl, DodgeMovesThirteenStepsWithItsProtection) {
  // The press frame starts the dodge, and the position is read after it, so the 13 loop frames
  // hold all 13 moves. That is 12 across and 6 down per move: 156 and 78.
  Hold(Key::E);
  Frame();
  Release(Key::E);
  const float x = player.posX;
  const float y = player.posY;
  for (int t = 0; t <= 12; ++t) {
    Frame();
    EXPECT_EQ(player.invincible, t < 12) << "dodge frame " << t;
    EXPECT_EQ(player.counterActive, t < 3) << "dodge frame " << t;
  }
  EXPECT_EQ(player.state, PlayerState::Idle);
  EXPECT_FLOAT_EQ(player.posX - x, 156.0f);
  EXPECT_FLOAT_EQ(player.posY - y, 78.0f);
  // The dodge has ended, so one more frame adds no distance and invincibility stays off.
  Frame();
  EXPECT_FALSE(player.invincible);
  EXPECT_FLOAT_EQ(player.posX - x, 156.0f);
}

// A move blocked by the hole is dropped whole. The total stops one full move short, at 12 × 12 =
// 144 and 12 × 6 = 72, rather than being clipped to the tile edge.
TEST_F(PlayerControl, DodgeSkipsTheBlockedStepInsteadOfShorteningIt) {
  // The 13th step from the centre of tile (2, 2) lands on tile (3, 2).
  Hole(3, 2);
  Hold(Key::E);
  Frame();
  Release(Key::E);
  const float x = player.posX;
  const float y = player.posY;
  Frames(13);
  EXPECT_FLOAT_EQ(player.posX - x, 144.0f);
  EXPECT_FLOAT_EQ(player.posY - y, 72.0f);
}

// The screen position is the truncated position minus a clamped camera origin. Near the top-left
// the camera sits at 0, so 300.5 gives 300. Near the bottom-right it stops at 1792 across and 1328
// down: 3000.2 gives 1208, and 1900 gives 572.
TEST_F(PlayerControl, ScreenPositionFollowsTheCameraClampAtTheAreaEdges) {
  struct Case {
    float x, y;
    int sx, sy;
  };
  const Case cases[] = {
      {1536.0f, 1024.0f, 640, 360},  // free camera: the player stays in the middle
      {300.5f, 200.7f, 300, 200},    // near the top-left corner
      {640.0f, 360.0f, 640, 360},    // exactly on the clamp
      {3000.2f, 1900.0f, 1208, 572}, // near the bottom-right corner
  };
  for (const Case& c : cases) {
    player.posX = c.x;
    player.posY = c.y;
    // One frame per case recomputes the camera and screen position from the moved player.
    Frame();
    EXPECT_EQ(player.screenX, c.sx) << c.x;
    EXPECT_EQ(player.screenY, c.sy) << c.y;
  }
}

// With HpUp and SpUp2 equipped, the maxima come out at 240 and 60, and the current HP and SP are
// set to those maxima.
TEST_F(PlayerControl, StartsEveryBattleFullWhateverItWasGiven) {
  Progress.equippedPerks[0] = PerkId::HpUp;
  Progress.equippedPerks[1] = PerkId::SpUp2;
  player.Initialise(100, 100, 1, PlayerMode::Battle, {}, 3, 200, 0, 40, 10, 30.0f);
  EXPECT_EQ(player.maxHp, 240);
  EXPECT_EQ(player.hp, 240);
  EXPECT_EQ(player.maxSp, 60);
  EXPECT_EQ(player.sp, 60);
}

struct StatPerks {
  int perks[3];
  float attackMul, attackBase, speedMul, speedBase;
};

// The same player is reused across cases, and the empty row gives 1.0, so ApplyPerks starts again
// from 1 each time. CellUse between the two speed perks leaves the multipliers alone. The base
// always ends equal to the current value.
TEST_F(PlayerControl, StatPerksStackInSlotOrder) {
  const StatPerks cases[] = {
      {{0, 0, 0}, 1.0f, 1.0f, 1.0f, 1.0f},
      {{PerkId::AtkUp, 0, 0}, 1.2f, 1.2f, 1.0f, 1.0f},
      {{PerkId::AtkUp, PerkId::AtkUp2, 0}, 1.8f, 1.8f, 1.0f, 1.0f},
      {{PerkId::SpdUp2, PerkId::CellUse, PerkId::SpdUp}, 1.0f, 1.0f, 1.8f, 1.8f},
  };
  for (const StatPerks& c : cases) {
    for (int i = 0; i < 3; ++i) Progress.equippedPerks[i] = c.perks[i];
    player.ApplyPerks();
    EXPECT_FLOAT_EQ(player.attackMul, c.attackMul);
    EXPECT_FLOAT_EQ(player.attackMulBase, c.attackBase);
    EXPECT_FLOAT_EQ(player.speedMul, c.speedMul);
    EXPECT_FLOAT_EQ(player.speedMulBase, c.speedBase);
  }
}

// The threshold includes a tenth of 100: 11 leaves the attack at 1.0, and 10 triples it. A second
// frame at 10 stays at 3.0, so the tripling is not applied again. Healing back to 11 clears
// desperationActive while the perk itself stays.
TEST_F(PlayerControl, DesperationTriplesTheAttackOnceAndHealingUndoesIt) {
  Progress.equippedPerks[0] = PerkId::Desperation;
  StartPlayer(kCentreX, kCentreY, 2);
  player.hp = 11;  // above a tenth of 100
  Frame();
  EXPECT_FLOAT_EQ(player.attackMul, 1.0f);
  player.hp = 10;
  Frame();
  EXPECT_FLOAT_EQ(player.attackMul, 3.0f);
  Frame();
  EXPECT_FLOAT_EQ(player.attackMul, 3.0f);
  player.hp = 11;
  Frame();
  EXPECT_FLOAT_EQ(player.attackMul, 1.0f);
  EXPECT_TRUE(player.desperationPerk);
  EXPECT_FALSE(player.desperationActive);
}

// The lethal 500 leaves 1 HP and uses last stand up. Staying at 1 HP for a frame does not re-arm
// it. After healing by 5, the next frame does.
TEST_F(PlayerControl, LastStandRearmsAboveOneHitPoint) {
  Progress.equippedPerks[0] = PerkId::LastStand;
  StartPlayer(kCentreX, kCentreY, 2);
  player.TakeHit(500, 0, HitKind::Normal, 0, nullptr);
  EXPECT_EQ(player.hp, 1);
  EXPECT_FALSE(player.lastStandArmed);
  Frame();
  EXPECT_FALSE(player.lastStandArmed);
  player.Heal(5);
  Frame();
  EXPECT_TRUE(player.lastStandArmed);
}

}  // namespace
