/*
 * Sets up each battle test with the fake pack and new-game progress, and copies that progress as
 * the backup. It drives the fixture's scene through initialise, frames and finalise, and its
 * helpers finish or freeze the waves and scan the recorded headless calls. TearDown finalises the
 * scene unless a test has already done so; a test that calls finalise itself must therefore set
 * finalised.
 */
#include "tests/battle/scene_battle_fixture.h"

#include <fstream>

#include "app/save.h"
#include "app/sound_bank.h"
#include "chara/chara_common.h"
#include "enemy/enemy.h"
#include "tests/support/fake_pack.h"
#include "tests/support/files.h"

namespace {

// A stun length far beyond the frames that any test here runs.
constexpr int kForever = 1000000;

}  // namespace

void BattleTest::SetUp() {
  FrontEndTest::SetUp();
  WriteFakePack();
  ResetProgress();
  Progress.battleHelpPending = 0;
  // The backup is taken after help is turned off, so both copies start alike.
  ProgressBackup = Progress;
}

void BattleTest::TearDown() {
  if (!finalised) scene.finalise();
  FrontEndTest::TearDown();
}

void BattleTest::Start(int battleNo) {
  Progress.missionNumber = battleNo;
  // The mission number is written into both copies, so a restore of the backup keeps the battle.
  ProgressBackup.missionNumber = battleNo;
  scene.initialise();
}

void BattleTest::StartRunning(int battleNo) {
  Start(battleNo);
  Frames(51);
  ASSERT_EQ(scene.State(), BattleState::Running);
}

void BattleTest::FreezeEnemies() {
  for (const auto& enemy : scene.Enemies()) enemy->Stun(kForever);
}

void BattleTest::FinishWave() {
  for (const auto& enemy : scene.Enemies()) enemy->removeMe = true;
}

void BattleTest::WinBattle() {
  while (scene.State() == BattleState::Running) {
    FinishWave();
    Frames(1);
  }
  ASSERT_EQ(scene.State(), BattleState::Cleared);
  ASSERT_TRUE(RunUntil(BattleState::Leave, 200));
  Frames(1);
}

bool BattleTest::RunUntil(BattleState wanted, int limit) {
  // Stops as soon as the state is reached. A state that is already current returns true without
  // running any frame.
  for (int i = 0; i < limit && scene.State() != wanted; ++i) Frames(1);
  return scene.State() == wanted;
}

int BattleTest::AlphaOfDraw(int image) {
  int alpha = -1;
  for (const headless::Call& c : headless::Calls()) {
    if (c.op == "Gfx_SetBlend") alpha = c.args[0] == 1 ? static_cast<int>(c.args[1]) : 255;
    if ((c.op == "Gfx_Draw" && c.args[2] == image) || (c.op == "Gfx_DrawPart" && c.args[6] == image)) return alpha;
  }
  return -1;
}

int BattleTest::SeReturnOut() const { return SoundBank::Instance().SeReturnOut; }
