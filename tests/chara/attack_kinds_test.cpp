/*
 * Checks what single attack kinds do in a battle. Each test spawns objects through the fixture,
 * advances them with Run or UpdateAllInLounge, and reads back hp, position, facing, hit bits or
 * headless calls. Table-driven tests call AttackManager::Destroy and reset hp at the top of each
 * case so nothing carries over. The wall tests set CurrentAreaId to area 1 so the ellipse floor
 * applies.
 */
#include <string>
#include <vector>

#include "chara/attack_kinds.h"
#include "platform/headless/headless.h"
#include "tests/chara/attack_fixture.h"
#include "world/area_mgr.h"

namespace {

using AttackKindsTest = AttackTest;

// Area 1's floor is an ellipse around (1536, 1024), 820 across and 410 down.
constexpr int kEllipseArea = 1;
// 1536 + 820 = 2356 is the floor's rightmost x, taking 820 as the reach from the centre to the
// side.
constexpr float kRightEdge = 1536.0f + 820.0f;

TEST_F(AttackKindsTest, AShotIsSpentOnTouchingThePlayerEvenWhenItCannotHurt) {
  // The shot vanishes on its third step in both runs. Only the armed run costs the player 10 hp.
  for (bool armed : {true, false}) {
    SCOPED_TRACE(armed ? "armed" : "disarmed");
    AttackManager::Destroy();
    player.hp = 1000;
    // Three steps of 16 across and 8 down bring it onto the player.
    AttackObject& shot = SpawnEnemyObject(4, 640 - 48, 360 - 24, 10, 2);
    // canHit has one entry for enemy objects: the player.
    shot.canHit[0] = armed;
    // The shot starts at (592, 336). After two steps it is short of the player, and the third step
    // reaches (640, 360).
    Run(2);
    EXPECT_EQ(EnemyObjects().size(), 1u);
    Run(1);
    EXPECT_TRUE(EnemyObjects().empty());
    EXPECT_EQ(player.hp, armed ? 990 : 1000);
  }
}

TEST_F(AttackKindsTest, TheWandererRedrawsItsDirectionUntilTheWayIsFreeAndGivesUpWhenWalledIn) {
  CurrentAreaId = kEllipseArea;
  AttackObject& blocked = SpawnEnemyObject(9, kRightEdge - 4, 1024, 10, 5);  // heading right into the wall
  Run(1);
  // By this assertion, ProbeStep returns false when a 30-pixel step along the facing is free.
  EXPECT_NE(blocked.facing, 5);
  EXPECT_FALSE(blocked.ProbeStep(blocked.facing, 30.0f)) << "the new direction is free";

  AttackManager::Destroy();
  // Facing 0 here, though every facing is blocked at (5000, 5000).
  AttackObject& lost = SpawnEnemyObject(9, 5000, 5000, 10, 0);  // outside the floor: every way is walled
  headless::ClearCalls();
  Run(1);
  // Exactly kMaxDirectionDraws random draws, then it stops trying and stays where it is.
  EXPECT_EQ(static_cast<int>(headless::CallsOf("Sys_Random").size()), kMaxDirectionDraws);
  EXPECT_FLOAT_EQ(lost.posX, 5000);
  EXPECT_FLOAT_EQ(lost.posY, 5000);
}

TEST_F(AttackKindsTest, TheRingBlastHurtsOnlyWhoStandsOnTheRing) {
  struct Case {
    float dx;  // player's offset from the blast, across
    bool hurt;
  };
  // The first ring reaches 130 across, its hollow 90.
  for (const Case& c : {Case{0, false}, Case{60, false}, Case{100, true}, Case{129, true}, Case{200, false}}) {
    SCOPED_TRACE(c.dx);
    AttackManager::Destroy();
    player.hp = 1000;
    // The blast sits dx to the left of the player at (640, 360).
    SpawnEnemyObject(10, 640 - c.dx, 360, 10);
    // 71 frames end long before frame 106, so only the first ring is tested.
    Run(71);  // the second ring starts at frame 106
    EXPECT_EQ(player.hp < 1000, c.hurt);
  }
}

TEST_F(AttackKindsTest, TheRollerBouncesOffAWallArmedAgainAndMayHitAtOnce) {
  CurrentAreaId = kEllipseArea;
  // The player is 6 inside the right edge. The roller starts 6 left and 3 above, facing 2.
  player.posX = kRightEdge - 6;
  player.posY = 1024;
  AttackObject& roller = SpawnEnemyObject(18, player.posX - 6, player.posY - 3, 10, 2);
  roller.lifeFrames = 211;  // rolling at full speed, no turn due
  // In one frame the roller hits (990), reverses to facing 0 at the wall and is armed again.
  Run(1);
  EXPECT_EQ(player.hp, 990);
  EXPECT_EQ(roller.facing, 0) << "reversed at the wall";
  EXPECT_EQ(roller.canHit[0], 1) << "the bounce armed it again";
  Run(1);
  // The re-armed roller hits in the very next frame, to 980.
  EXPECT_EQ(player.hp, 980);
}

TEST_F(AttackKindsTest, TheBeamReachesAcrossTheWholeAreaAlongItsFacing) {
  struct Case {
    float px, py;
    bool hit;
  };
  // Facing 2 runs along the slope y = x / 2 from the caster at the origin. (2000, 1100) is 100 off
  // that line.
  const Case cases[] = {
      {2000, 1000, true},    // far along the down-right diagonal
      {40, 20, true},        // close by
      {2000, 1100, false},   // beside the beam
      {-2000, -1000, false}, // behind the caster
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
    AttackManager::Destroy();
    player.hp = 1000;
    player.posX = c.px;
    player.posY = c.py;
    SpawnEnemyObject(19, 0, 0, 30, 2);
    // Twelve frames do no damage. The thirteenth, at object age 12, deals the 30.
    Run(12);
    EXPECT_EQ(player.hp, 1000) << "the beam is still forming";
    Run(1);
    EXPECT_EQ(player.hp, c.hit ? 970 : 1000);
  }
}

TEST_F(AttackKindsTest, TheArrowFliesThroughWallsInBattleButStopsAtThemInTheLounge) {
  CurrentAreaId = kEllipseArea;
  // Facing 3 moves the arrow rightward, so it starts 60 short of the wall.
  AttackObject& battleArrow = SpawnPlayerObject(AttackKind::Arrow, kRightEdge - 60, 1024, 10, 3);
  Run(20);
  ASSERT_EQ(PlayerObjects().size(), 1u);
  // In battle it ends past 2656, more than 300 beyond the wall.
  EXPECT_GT(battleArrow.posX, kRightEdge + 300);

  AttackManager::Destroy();
  SpawnPlayerObject(AttackKind::Arrow, kRightEdge - 60, 1024, 10, 3);
  // The same flight in the lounge removes the arrow at the wall within 20 frames.
  for (int i = 0; i < 20; ++i) AttackManager::Instance().UpdateAllInLounge();
  EXPECT_TRUE(PlayerObjects().empty());
}

TEST_F(AttackKindsTest, TheArrowHitsEveryEnemyItPassesAndOneThatKeepsUpEvery30Frames) {
  StandingEnemy& first = AddEnemy(1200, 1100);
  StandingEnemy& second = AddEnemy(1400, 1200);
  StandingEnemy& follower = AddEnemy(1000, 1000);
  // The arrow starts on the follower, facing 2, and passes the other two enemies on its way.
  AttackObject& arrow = SpawnPlayerObject(AttackKind::Arrow, 1000, 1000, 10, 2);
  std::vector<int> followerHits;
  for (int frame = 0; frame <= 62; ++frame) {
    const int before = follower.hp;
    Run(1);
    if (follower.hp < before) followerHits.push_back(frame);
    // Where the arrow was: one flight step (45 pixels) behind, still within reach.
    follower.posX = arrow.posX;
    follower.posY = arrow.posY;
  }
  EXPECT_EQ(first.hp, 990);
  EXPECT_EQ(second.hp, 990);
  // The first hit comes at frame 0, then one every 30 frames while the follower keeps pace.
  EXPECT_EQ(followerHits, (std::vector<int>{0, 30, 60})) << "hit, then hit again 30 frames later";
}

// Someone who stays in reach is hit again exactly the kind's re-arm frames after each hit.
TEST_F(AttackKindsTest, ATargetIsHitAgainExactlyItsReArmFramesAfterItsLastHit) {
  struct Case {
    const char* what;
    int owner;
    int kind;
    int frames;
    std::vector<int> hitAt;  // the object's ages
  };
  // Damage floor: first hit at age 10, then every 50. Pillar: 18, then every 30. Beam: 12, then
  // every 10.
  const Case cases[] = {
      {"damage floor", AttackOwner::Player, AttackKind::DamageFloor, 170, {10, 60, 110, 160}},
      {"pillar", AttackOwner::Enemy, 1, 131, {18, 48, 78, 108}},
      {"beam", AttackOwner::Enemy, 19, 218,
       {12, 22, 32, 42, 52, 62, 72, 82, 92, 102, 112, 122, 132, 142, 152, 162, 172, 182, 192}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AttackManager::Destroy();
    enemies.clear();
    BattleEnemies.clear();
    player.hp = 100000;
    // A player object aims at an enemy at (640, 360), and an enemy object at the player standing
    // there.
    CharaCommon& target = c.owner == AttackOwner::Player ? static_cast<CharaCommon&>(AddEnemy(640, 360, 100000))
                                                        : static_cast<CharaCommon&>(player);
    // 40 across and 20 down from the object: inside each kind's reach.
    AttackManager::Instance().Spawn(c.owner, c.kind, 600, 340, 1, 2, nullptr, nullptr);
    std::vector<int> hits;
    for (int t = 0; t < c.frames; ++t) {
      const int before = target.hp;
      Run(1);
      if (target.hp < before) hits.push_back(t);
    }
    EXPECT_EQ(hits, c.hitAt);
  }
}

TEST_F(AttackKindsTest, APillarPutsTheSharedSoundBackToFullVolumeForTheNext) {
  AttackManager& m = AttackManager::Instance();
  // The pillar (kind 1) stands far off at (5000, 5000) and plays the shared seTower sound.
  m.Spawn(AttackOwner::Enemy, 1, 5000, 5000, 100, 0, m.enemy2AttackCells, &m.seTower);
  // At age 130 the pillar is still fading its sound. It ends on the next frame, and the volume is
  // back at 255.
  Run(130);
  ASSERT_EQ(EnemyObjects().size(), 1u);
  EXPECT_LT(headless::SoundVolume(m.seTower), 255) << "fading out";
  Run(1);
  ASSERT_TRUE(EnemyObjects().empty());
  EXPECT_EQ(headless::SoundVolume(m.seTower), 255);
  // A second pillar 19 frames in loops seTower at full volume.
  m.Spawn(AttackOwner::Enemy, 1, 5000, 5000, 100, 0, m.enemy2AttackCells, &m.seTower);
  Run(19);
  EXPECT_TRUE(headless::SoundLooping(m.seTower));
  EXPECT_EQ(headless::SoundVolume(m.seTower), 255);
}

TEST_F(AttackKindsTest, ABulletBurstsOnTheFirstEnemyInListOrder) {
  // Both enemies share one spot, so only list order decides who is hit.
  StandingEnemy& first = AddEnemy(740, 410);
  StandingEnemy& second = AddEnemy(740, 410);
  SpawnPlayerObject(AttackKind::Bullet, 640, 360, 20, 2);
  Run(20);
  EXPECT_TRUE(PlayerObjects().empty());
  EXPECT_EQ(first.hp, 980);
  EXPECT_EQ(second.hp, 1000);
}

TEST_F(AttackKindsTest, TheBarrierCastBreaksOnAHitInBattleOnlyBeforeFrame51) {
  struct Case {
    bool lounge;
    int hitAt;  // -1: no hit
    bool barrier;
    int frames;
  };
  // No hit keeps the barrier with 1000 frames. Hits at 30 or 50 break it, leaving 0 frames. A hit
  // at 55 comes too late. In the lounge a hit at 30 leaves the barrier with 300 frames.
  const Case cases[] = {
      {false, -1, true, 1000}, {false, 30, false, 0}, {false, 50, false, 0},
      {false, 55, true, 1000}, {true, 30, true, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.lounge ? "lounge" : "battle") << " hit at " << c.hitAt);
    AttackManager::Destroy();
    // The player lives across cases, so its barrier state and hit flag are reset.
    player.barrierActive = false;
    player.barrierFrames = 0;
    player.wasHit = false;
    SpawnPlayerObject(AttackKind::Barrier, 640, 372, 0, 0);
    for (int t = 0; t < 70; ++t) {
      // The hit lands before the update of frame t.
      if (t == c.hitAt) player.TakeHit(5, 0, HitKind::Normal, 0, nullptr);
      c.lounge ? AttackManager::Instance().UpdateAllInLounge() : AttackManager::Instance().UpdateAll();
    }
    EXPECT_EQ(player.barrierActive, c.barrier);
    EXPECT_EQ(player.barrierFrames, c.frames);
  }
}

TEST_F(AttackKindsTest, AShadowStrikesFromItsSideThroughGuardsAndCounters) {
  struct Case {
    const char* what;
    float dx, dy;  // enemy's offset from the shadow (the strike goes down-right)
    bool counter;
    bool guard;
    int enemyLoss;
    int playerLoss;
  };
  // The shadow stands at (1000, 1000). "beyond reach" is twice the band's offset along the same
  // line. A front guard with 1000 guard hp takes no damage. A countering enemy takes nothing, and
  // the player loses 20.
  const Case cases[] = {
      {"in the band", 30, 15, false, false, 40, 0},
      {"behind the shadow", -30, -15, false, false, 0, 0},
      {"beyond reach", 60, 30, false, false, 0, 0},
      {"guarding its front", 30, 15, false, true, 0, 0},
      {"countering", 30, 15, true, false, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AttackManager::Destroy();
    enemies.clear();
    BattleEnemies.clear();
    player.hp = 1000;
    StandingEnemy& e = AddEnemy(1000 + c.dx, 1000 + c.dy);
    e.counterActive = c.counter;
    if (c.guard) {
      e.sideGuard[RelativeSide::Front] = SideState::Guard;
      e.sideGuardHp[RelativeSide::Front] = 1000;
    }
    SpawnPlayerObject(AttackKind::ShadowB, 1000, 1000, 40, 0);  // facing up-left, striking behind
    // Sixteen updates take the shadow past its 15th frame, so it has ended.
    Run(16);
    EXPECT_EQ(1000 - e.hp, c.enemyLoss);
    EXPECT_EQ(1000 - player.hp, c.playerLoss);
    EXPECT_TRUE(PlayerObjects().empty());
  }
}

TEST_F(AttackKindsTest, KindsDrawTheirCellOfTheMoment) {
  struct Case {
    int owner;
    int kind;
    int facing;
    int frames;  // updates before the draw
    const char* sheet;
    int cell;    // of the first picture drawn
    int mirror;
    int draws;
  };
  const Case cases[] = {
      {AttackOwner::Player, AttackKind::Arrow, 2, 1, "Images/Character/Player_VUD_1.png", 6, 1, 1},
      {AttackOwner::Player, AttackKind::Arrow, 0, 100, "Images/Character/Player_VUD_1.png", 3, 0, 1},
      {AttackOwner::Enemy, 19, 0, 20, "Images/Effects/EnemyAttack19.png", 27, 1, 20},
      {AttackOwner::Enemy, 19, 1, 20, "Images/Effects/EnemyAttack19.png", 15, 0, 20},
      {AttackOwner::Enemy, 18, 0, 40, "Images/Effects/EnemyAttack18.png", 12, 1, 1},
      {AttackOwner::Enemy, 18, 1, 40, "Images/Effects/EnemyAttack18.png", 18, 0, 1},
      {AttackOwner::Enemy, 3, 0, 30, "Images/Effects/EnemyAttack3.png", 13, 0, 1},
      {AttackOwner::Enemy, 4, 3, 3, "Images/Effects/EnemyAttack4.png", 3, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " facing " << c.facing);
    AttackManager::Destroy();
    // The new manager left by Destroy gets its pictures loaded again before the spawn.
    AttackManager::Instance().LoadImages();
    // At (3000, 3000) with damage 0, nothing is hit while the frames run.
    AttackObject& o = c.owner == AttackOwner::Player ? SpawnPlayerObject(c.kind, 3000, 3000, 0, c.facing)
                                                      : SpawnEnemyObject(c.kind, 3000, 3000, 0, c.facing);
    Run(c.frames);
    // Calls from the run are dropped, so only Draw's calls are checked. args[6] carries the mirror
    // flag.
    headless::ClearCalls();
    o.Draw();
    const auto draws = headless::CallsOf("Gfx_DrawRotated");
    ASSERT_EQ(static_cast<int>(draws.size()), c.draws);
    EXPECT_EQ(draws[0].text, std::string(c.sheet) + "#" + std::to_string(c.cell));
    EXPECT_EQ(draws[0].args[6], c.mirror);
  }
}

}  // namespace
