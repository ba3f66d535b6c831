// The battle's states from the fade-in to the next scene, and what each way out does to
// the progress.
#include <gtest/gtest.h>

#include "app/keys.h"
#include "app/save.h"
#include "battle/battle_globals.h"
#include "chara/attack_manager.h"
#include "chara/attack_skills.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "tests/battle/scene_battle_fixture.h"

namespace {

using State = BattleState;

TEST_F(BattleTest, FadeInLastsFiftyOneFramesThenTheBattleRuns) {
  Start(2);
  EXPECT_EQ(scene.State(), State::FadeIn);
  EXPECT_EQ(scene.BattleNo(), 2);
  EXPECT_EQ(scene.WaveIndex(), 1);
  EXPECT_EQ(scene.WaveCount(), 3);
  EXPECT_EQ(LoungeEntry, 1);
  EXPECT_EQ(CurrentPlayer, scene.ThePlayer());
  EXPECT_EQ(BattleEnemies.size(), scene.Enemies().size());
  // Escape held through the first 50 frames neither pauses nor ends the fade-in; the 51st frame
  // switches to Running.
  Frames(50, {Key::Escape});
  EXPECT_EQ(scene.State(), State::FadeIn);
  Frames(1);
  EXPECT_EQ(scene.State(), State::Running);
}

TEST_F(BattleTest, ThreeWavesThenTheClear) {
  StartRunning(1);
  // Each of battle 1's three waves holds a single enemy, and finishing the third clears the battle
  // instead of spawning a fourth.
  for (int wave = 1; wave <= 3; ++wave) {
    ASSERT_EQ(scene.WaveIndex(), wave);
    ASSERT_EQ(scene.Enemies().size(), 1u);
    FinishWave();
    Frames(1);
  }
  EXPECT_EQ(scene.State(), State::Cleared);
  // The wave index stays at the last wave once the battle is cleared.
  EXPECT_EQ(scene.WaveIndex(), 3);
  EXPECT_TRUE(scene.Enemies().empty());
  EXPECT_TRUE(BattleEnemies.empty());
  EXPECT_EQ(Plays(SeReturnOut()), 2);  // one per wave advance
}

TEST_F(BattleTest, TheNextWaveArrivesInTheFrameTheLastEnemyGoes) {
  StartRunning(2);
  FinishWave();
  Frames(1);
  EXPECT_EQ(scene.State(), State::Running);
  EXPECT_EQ(scene.WaveIndex(), 2);
  ASSERT_EQ(scene.Enemies().size(), 3u);
  // The new wave is what everybody aims at, fading in.
  ASSERT_EQ(BattleEnemies.size(), 3u);
  EXPECT_EQ(scene.ThePlayer()->enemies.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(BattleEnemies[i], scene.Enemies()[i].get());
    EXPECT_EQ(scene.ThePlayer()->enemies[i], scene.Enemies()[i].get());
    EXPECT_TRUE(scene.Enemies()[i]->fadeIn);
  }
}

TEST_F(BattleTest, RemovingSomeEnemiesRebuildsEveryListInOrder) {
  StartRunning(2);
  FinishWave();
  Frames(1);
  ASSERT_EQ(scene.Enemies().size(), 3u);
  FreezeEnemies();
  Enemy* last = scene.Enemies()[2].get();
  // Only the first enemy goes, so the two survivors keep their relative order in both lists.
  scene.Enemies()[0]->removeMe = true;
  Enemy* second = scene.Enemies()[1].get();
  Frames(1);
  ASSERT_EQ(scene.Enemies().size(), 2u);
  const std::vector<Enemy*> expected = {second, last};
  EXPECT_EQ(BattleEnemies, expected);
  EXPECT_EQ(scene.ThePlayer()->enemies, expected);
}

// An attack object still alive when enemies go, or a new wave comes, knows each enemy by
// who it is: whom it has hit stays hit, whoever is new is fair game.
TEST_F(BattleTest, AttackObjectsKeepEachEnemysHitAcrossRemovalsAndWaves) {
  StartRunning(2);
  FinishWave();
  Frames(1);
  ASSERT_EQ(scene.Enemies().size(), 3u);
  FreezeEnemies();
  // A floor far from everyone, which has just hit the second enemy.
  AttackObject& floor =
      *AttackManager::Instance().Spawn(AttackOwner::Player, AttackKind::DamageFloor, -5000, -5000, 5, 0, nullptr, nullptr);
  Frames(1);
  ASSERT_EQ(floor.targets.size(), 3u);
  // Marks the second enemy as already hit by the floor.
  floor.canHit[1] = 0;
  Enemy* second = scene.Enemies()[1].get();
  Enemy* third = scene.Enemies()[2].get();
  scene.Enemies()[0]->removeMe = true;
  Frames(1);
  // After the first enemy goes, the second enemy's entry moves to index 0 with its canHit of 0
  // kept. Its sinceHit has counted the one frame that ran since.
  ASSERT_EQ(floor.targets, (std::vector<CharaCommon*>{second, third}));
  EXPECT_EQ(floor.canHit, (std::vector<uint8_t>{0, 1}));
  EXPECT_EQ(floor.sinceHit[0], 1);

  FinishWave();
  Frames(1);
  ASSERT_EQ(scene.WaveIndex(), 3);
  // A new wave replaces the targets outright, and every newcomer starts hittable with a count of
  // 0.
  ASSERT_EQ(floor.targets.size(), scene.Enemies().size());
  for (size_t i = 0; i < floor.targets.size(); ++i) {
    EXPECT_EQ(floor.targets[i], scene.Enemies()[i].get());
    EXPECT_EQ(floor.canHit[i], 1) << "newcomer " << i;
    EXPECT_EQ(floor.sinceHit[i], 0) << "newcomer " << i;
  }
}

TEST_F(BattleTest, WaveEndHealsComeQuarterFirstAndNeverAfterTheLastWave) {
  Progress.equippedPerks[0] = PerkId::HalfRecover;
  Progress.equippedPerks[2] = PerkId::QuarterRecover;
  StartRunning(1);
  Player& player = *scene.ThePlayer();
  ASSERT_EQ(player.maxHp, 100);
  player.hp = 10;
  player.popups.clear();
  FinishWave();
  Frames(1);
  // From 10 hp out of 100, the quarter perk adds 25 and the half perk adds 50, giving 85. The
  // popups show them in that order, as -25 and then -50, whatever the slots the perks sit in.
  EXPECT_EQ(player.hp, 85);
  ASSERT_GE(player.popups.size(), 2u);
  EXPECT_EQ(player.popups[0].value, -25);
  EXPECT_EQ(player.popups[1].value, -50);

  FinishWave();
  Frames(1);
  player.hp = 10;
  FinishWave();
  Frames(1);
  ASSERT_EQ(scene.State(), State::Cleared);
  // The clear after the third wave heals nothing, so hp stays at the 10 set before it.
  EXPECT_EQ(player.hp, 10);
}

TEST_F(BattleTest, ExhaustionHurtsAtOnceThenEvery101FramesButNeverKills) {
  Progress.magcells = 0;
  ProgressBackup.magcells = 0;
  StartRunning(1);
  FreezeEnemies();
  Player& player = *scene.ThePlayer();
  Progress.statusLevel[0] = 2;  // 20 per hurt
  Frames(1);
  // At 20 per hurt, the first running frame takes 100 down to 80 and sets the timer to 0.
  EXPECT_EQ(player.hp, 80);
  EXPECT_EQ(scene.DrainTimer(), 0);
  Frames(100);
  // 100 more frames pass without a hurt; the 101st frame takes hp to 60.
  EXPECT_EQ(player.hp, 80);
  Frames(1);
  EXPECT_EQ(player.hp, 60);
  player.hp = 5;
  Frames(101);
  // From 5 hp, a hurt of 20 stops at 1, and further hurts keep hp at 1 without a game over.
  EXPECT_EQ(player.hp, 1);
  Frames(101 * 3);
  EXPECT_EQ(player.hp, 1);
  EXPECT_EQ(scene.State(), State::Running);
}

TEST_F(BattleTest, MagcellsLeftMeanNoExhaustion) {
  Progress.magcells = 1;
  StartRunning(1);
  FreezeEnemies();
  Frames(300);
  EXPECT_EQ(scene.ThePlayer()->hp, 100);
  // With magcells left, the timer rests at 100, where CellAlarmAlpha gives 0, and no hurt lands.
  EXPECT_EQ(scene.DrainTimer(), 100);
}

// --- leaving -----------------------------------------------------------------------

TEST_F(BattleTest, ClearingGivesTheRewardAtFrame30AndLeadsToTheLounge) {
  StartRunning(2);
  for (int w = 0; w < 3; ++w) {
    FinishWave();
    Frames(1);
  }
  ASSERT_EQ(scene.State(), State::Cleared);
  // 30 frames into the clear, the magcells are still at the new-game 300; the 31st frame adds
  // battle 2's reward of 500.
  Frames(30);
  EXPECT_EQ(Progress.magcells, 300);
  Frames(1);
  EXPECT_EQ(Progress.magcells, 800);
  ASSERT_TRUE(RunUntil(State::FadeOut, 100));
  // The clear lasts until its timer reads 101, then the fade-out starts.
  EXPECT_EQ(scene.ClearTimer(), 101);
  ASSERT_TRUE(RunUntil(State::Leave, 51));
  Frames(1);
  ASSERT_FALSE(changer.requests.empty());
  EXPECT_EQ(changer.requests.back(), SceneId::Lounge);
  scene.finalise();
  finalised = true;
  // missionDone is written at finalise, and the reward added earlier is kept.
  EXPECT_EQ(Progress.missionDone, 1);
  EXPECT_EQ(Progress.magcells, 800);
}

TEST_F(BattleTest, BattleOneLeadsToItsEvent) {
  StartRunning(1);
  // Battle 1's reward is 500, which takes the 300 magcells to 800 by the end.
  EXPECT_EQ(scene.ClearReward(), 500);
  WinBattle();
  ASSERT_FALSE(changer.requests.empty());
  EXPECT_EQ(changer.requests.back(), SceneId::Event);
  EXPECT_EQ(Progress.eventNumber, 1);
  EXPECT_EQ(Progress.magcells, 800);
}

TEST_F(BattleTest, BattleTwentyAwardsNothing) {
  StartRunning(20);
  // Battle 20 has a script but a reward of 0, so the magcells stay at 300 and no event is set.
  EXPECT_EQ(scene.ClearReward(), 0);
  WinBattle();
  ASSERT_FALSE(changer.requests.empty());
  EXPECT_EQ(changer.requests.back(), SceneId::Lounge);
  EXPECT_EQ(Progress.magcells, 300);
  EXPECT_EQ(Progress.eventNumber, 0);
}

TEST_F(BattleTest, ABattleWithoutAScriptClearsOnItsFirstRunningFrame) {
  // Numbers 0 and 21 have no script, so the battle starts with no enemies and no waves.
  for (int battleNo : {0, 21}) {
    SCOPED_TRACE(battleNo);
    Scene_Battle other(&changer);
    Progress.missionNumber = battleNo;
    other.initialise();
    EXPECT_TRUE(other.Enemies().empty());
    EXPECT_EQ(other.WaveCount(), 0);
    Run(other, 51);
    ASSERT_EQ(other.State(), State::Running);
    Run(other, 1);
    // With no enemies and no waves, the first running frame already counts as the clear.
    EXPECT_EQ(other.State(), State::Cleared);
    other.finalise();
  }
}

TEST_F(BattleTest, PauseRestartPutsBackOnlyTheMagcells) {
  Progress.battleHelpPending = 1;
  ProgressBackup.battleHelpPending = 1;
  StartRunning(2);
  Frames(1);
  ASSERT_EQ(scene.State(), State::Help);
  // The help opened at timer 1, so 59 more frames bring it to 60, from which Space closes it.
  Frames(59);
  Press({Key::Space});
  ASSERT_EQ(scene.State(), State::Running);
  Progress.magcells = 1234;
  Progress.statusLevel[1] = 4;
  Press({Key::Escape});
  ASSERT_EQ(scene.State(), State::Paused);
  // Down moves the cursor from CONTINUE to RESTART, and Enter picks it.
  Press({Key::Down});
  Press({Key::Enter});
  EXPECT_EQ(scene.State(), State::FadeOut);
  EXPECT_EQ(scene.Choice(), ExitChoice::Restart);
  ASSERT_TRUE(RunUntil(State::Leave, 51));
  Frames(1);
  EXPECT_EQ(changer.requests.back(), SceneId::Battle);
  scene.finalise();
  finalised = true;
  // Restart puts back only the magcells from the backup. Bought levels stay, help stays off and
  // the mission is not marked done.
  EXPECT_EQ(Progress.magcells, 300);
  EXPECT_EQ(Progress.statusLevel[1], 4);
  EXPECT_EQ(Progress.battleHelpPending, 0);
  EXPECT_EQ(Progress.missionDone, 0);
}

TEST_F(BattleTest, PauseExitPutsBackTheWholeBackupAndTakesBackTheStrengthOfRefundedLevels) {
  Progress.battleHelpPending = 1;
  ProgressBackup.battleHelpPending = 1;
  // Levels bought since the lounge took its copy, and in effect.
  Progress.statusLevel[0] = 4;
  Progress.statusLevel[2] = 6;
  RecomputeBaseStats();
  StartRunning(2);
  Frames(60);
  Press({Key::Enter});
  Progress.magcells = 1234;
  Press({Key::Escape});
  Press({Key::Up});  // wraps from CONTINUE to EXIT
  EXPECT_EQ(scene.Cursor(), 2);
  Press({Key::Enter});
  EXPECT_EQ(scene.Choice(), ExitChoice::Exit);
  ASSERT_TRUE(RunUntil(State::Leave, 51));
  Frames(1);
  EXPECT_EQ(changer.requests.back(), SceneId::Lounge);
  scene.finalise();
  finalised = true;
  // Exit puts back the whole backup: the magcells, the help flag, and levels 4 and 6 back to 1.
  // The base stats are recomputed for level 1 as well.
  EXPECT_EQ(Progress.magcells, 300);
  EXPECT_EQ(Progress.battleHelpPending, 1);
  EXPECT_EQ(Progress.statusLevel[0], 1);
  EXPECT_EQ(Progress.statusLevel[2], 1);
  EXPECT_EQ(PlayerBaseStats.maxHp, HpSpForLevel(1));
  EXPECT_EQ(PlayerBaseStats.hp, HpSpForLevel(1));
  EXPECT_EQ(PlayerBaseStats.attack, AttackForLevel(1));
}

TEST_F(BattleTest, EscapeWithEnterOnRestartResumesAndTheClearStillLeadsToTheLounge) {
  StartRunning(2);
  Press({Key::Escape});
  Press({Key::Down});
  // Escape and Enter in the same frame resume the battle instead of taking the RESTART row.
  Frames(1, {Key::Escape, Key::Enter});
  EXPECT_EQ(scene.State(), State::Running);
  EXPECT_EQ(scene.Choice(), ExitChoice::None);
  EXPECT_EQ(scene.Cursor(), 1);  // kept for the next pause
  WinBattle();
  EXPECT_EQ(changer.requests.back(), SceneId::Lounge);
}

TEST_F(BattleTest, ContinueResumesWithoutASound) {
  StartRunning(2);
  Press({Key::Escape});
  headless::ClearCalls();
  Frames(1, {Key::Enter});
  EXPECT_EQ(scene.State(), State::Running);
  // Resuming through CONTINUE plays no sound.
  EXPECT_TRUE(headless::CallsOf("Snd_Play").empty());
}

TEST_F(BattleTest, TheWorldStandsStillWhilePaused) {
  StartRunning(2);
  Press({Key::Escape});
  const float x = scene.ThePlayer()->posX;
  // The D key held for 30 paused frames does not move the player.
  Frames(30, {Key::D});
  EXPECT_EQ(scene.ThePlayer()->posX, x);
  EXPECT_EQ(scene.State(), State::Paused);
}

TEST_F(BattleTest, LosingTheFocusPausesOnlyARunningBattle) {
  Start(2);
  headless::LoseFocus();  // during the fade-in: not held over
  Frames(51);
  ASSERT_EQ(scene.State(), State::Running);
  Frames(1);
  EXPECT_EQ(scene.State(), State::Running);
  headless::LoseFocus();
  Frames(1);
  EXPECT_EQ(scene.State(), State::Paused);
  headless::LoseFocus();
  Frames(1);
  // A second loss of focus while paused leaves the battle paused, and a single Escape resumes it.
  EXPECT_EQ(scene.State(), State::Paused);
  Press({Key::Escape});
  EXPECT_EQ(scene.State(), State::Running);
}

// --- game over -----------------------------------------------------------------------

class GameOverTest : public BattleTest {
 protected:
  // The player falls; the menu has faded in and waits for its 80 frames.
  void Fall() {
    StartRunning(2);
    FreezeEnemies();
    scene.ThePlayer()->hp = 0;
    ASSERT_TRUE(RunUntil(State::GameOver, 60));
    // The game over's first 51 frames fade its sheet to full; its timer only starts after them.
    Frames(51);
    ASSERT_EQ(scene.FadeAlpha(), 255);
    ASSERT_EQ(scene.GameOverTimer(), 0);
  }
};

TEST_F(GameOverTest, EnterBefore80FramesDoesNothing) {
  Fall();
  Progress.magcells = 50;
  // Each Press runs two frames, so forty presses bring the timer to exactly 80, while Enter and
  // Right are ignored the whole time.
  for (int i = 0; i < 40; ++i) Press({Key::Enter, Key::Right});
  EXPECT_EQ(scene.GameOverTimer(), 80);
  EXPECT_EQ(scene.Cursor(), 0);
  EXPECT_EQ(LoungeEntry, 1);
  // At 80 the menu answers, and Right moves from row 0 to row 1.
  Press({Key::Right});
  EXPECT_EQ(scene.Cursor(), 1);
  Press({Key::Left});
  // Enter adds 10 to the cursor to mark the choice: row 0 becomes 10, and LoungeEntry moves to 2
  // at once.
  Press({Key::Enter});
  EXPECT_EQ(scene.Cursor(), 10);
  EXPECT_EQ(LoungeEntry, 2);
  Frames(48);  // the sheet darkens from the frame of the choice on
  EXPECT_TRUE(changer.requests.empty());
  // The 49th frame after the choice asks for the same battle again, with the magcells restored.
  Frames(1);
  ASSERT_FALSE(changer.requests.empty());
  EXPECT_EQ(changer.requests.back(), SceneId::Battle);
  EXPECT_EQ(scene.Choice(), ExitChoice::Restart);
  EXPECT_EQ(Progress.magcells, 300);
}

TEST_F(GameOverTest, ExitHealsThePlayerAndRestoresTheBackup) {
  Fall();
  Frames(80);
  // Left from row 0 lands on row 1, and Enter turns it into 11.
  Press({Key::Left});
  Press({Key::Enter});
  ASSERT_EQ(scene.Cursor(), 11);
  Progress.magcells = 7;
  // 50 frames after the choice, the lounge is requested and the player is already back at full hp.
  Frames(50);
  EXPECT_EQ(changer.requests.back(), SceneId::Lounge);
  EXPECT_EQ(scene.ThePlayer()->hp, scene.ThePlayer()->maxHp);
  scene.finalise();
  finalised = true;
  EXPECT_EQ(Progress.magcells, 300);
}

// --- help and chapter runs -------------------------------------------------------------

TEST_F(BattleTest, HelpOpensOnceAndClosesFromItsSixtiethFrame) {
  Progress.battleHelpPending = 1;
  StartRunning(1);
  Frames(1);
  EXPECT_EQ(scene.State(), State::Help);
  EXPECT_EQ(Progress.battleHelpPending, 0);
  // The first frame after the fade-in opens the help at timer 1 and clears the pending flag, so it
  // opens only once.
  EXPECT_EQ(scene.HelpTimer(), 1);
  // Twenty-nine presses run 58 frames, taking the timer to 59 with Enter unable to close it.
  for (int i = 0; i < 29; ++i) Press({Key::Enter});
  EXPECT_EQ(scene.HelpTimer(), 59);
  EXPECT_EQ(scene.State(), State::Help);
  Frames(1);
  // One more frame brings the timer to 60, from which Space closes the help.
  Press({Key::Space});
  EXPECT_EQ(scene.State(), State::Running);
}

TEST_F(BattleTest, AChapterRunHasNoHelpNoRewardAndLeavesProgressAlone) {
  ChapterRun = true;
  Progress.battleHelpPending = 1;
  StartRunning(2);
  // In a chapter run the pending help is skipped, so the battle runs at once and the flag survives
  // finalise.
  EXPECT_EQ(scene.State(), State::Running);
  WinBattle();
  EXPECT_EQ(Progress.magcells, 300);
  scene.finalise();
  finalised = true;
  EXPECT_EQ(Progress.missionDone, 0);
  EXPECT_EQ(Progress.battleHelpPending, 1);
}

TEST_F(BattleTest, AChapterRunExitsToTheTitle) {
  ChapterRun = true;
  StartRunning(2);
  Press({Key::Escape});
  // Up from CONTINUE wraps to EXIT.
  Press({Key::Up});
  Press({Key::Enter});
  ASSERT_TRUE(RunUntil(State::Leave, 51));
  Frames(1);
  EXPECT_EQ(changer.requests.back(), SceneId::Title);
  Progress.magcells = 9;
  scene.finalise();
  finalised = true;
  // A chapter run restores no backup at finalise, so magcells set afterwards remain.
  EXPECT_EQ(Progress.magcells, 9);
}

}  // namespace
