// The battle's frame, state by state.
#include <algorithm>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "battle/battle_hud.h"
#include "battle/drop_mgr.h"
#include "battle/scene_battle.h"
#include "battle/scene_battle_rules.h"
#include "chara/attack_manager.h"
#include "chara/attack_skills.h"
#include "chara/player.h"
#include "enemy/enemy.h"
#include "world/area_mgr.h"

namespace {

bool Pressed(int key) { return KeyCounter[key] == 1; }

void PlaySe(int sound) { Snd_Play(sound, 1, 1); }

constexpr int kFadeStep = 5;
constexpr int kHelpReadyFrames = 60;
constexpr int kClearRewardFrame = 30;
constexpr int kClearLeaveFrame = 100;
constexpr int kGameOverChoiceFrame = 80;
constexpr int kChosen = 10;  // added to the game-over cursor once a choice is made
constexpr int kDrainPeriod = 100;
constexpr int kDrainDamagePerHpLevel = 10;
constexpr int kLastBattle = 20;

// Wave-end healing perks, applied in this order: the divisor of maxHp each heals.
struct WaveEndHeal {
  int perk;
  int divisor;
};
constexpr WaveEndHeal kWaveEndHeals[] = {{PerkId::QuarterRecover, 4}, {PerkId::HalfRecover, 2}};

bool PerkEquipped(int perk) {
  return std::find(std::begin(Progress.equippedPerks), std::end(Progress.equippedPerks), perk) !=
         std::end(Progress.equippedPerks);
}

}  // namespace

void Scene_Battle::update() {
  // Read every frame so a loss during a menu or a fade is not held over.
  const bool focusLost = Sys_TakeFocusLoss() != 0;
  switch (state) {
    case BattleState::FadeIn:
      fadeAlpha -= kFadeStep;
      if (fadeAlpha <= 0) state = BattleState::Running;
      break;
    case BattleState::Running:
      UpdateRunning(focusLost);
      break;
    case BattleState::Paused:
      UpdatePaused();
      break;
    case BattleState::Cleared:
      UpdateCleared();
      break;
    case BattleState::FadeOut:
      UpdateFadeOut();
      break;
    case BattleState::Leave:
      UpdateLeave();
      break;
    case BattleState::GameOver:
      UpdateGameOver();
      break;
    case BattleState::Help:
      UpdateHelp();
      break;
  }
}

void Scene_Battle::UpdateRunning(bool focusLost) {
  if (Progress.battleHelpPending != 0 && !ChapterRun) {
    ++helpTimer;
    PlaySe(seHelpOpen);
    state = BattleState::Help;
    Progress.battleHelpPending = 0;
  }
  // Losing the window is a pause too: nobody is at the keys any more.
  if (Pressed(Key::Escape) || focusLost) state = BattleState::Paused;

  player->Update();
  for (const auto& enemy : enemies) enemy->Update();
  AttackManager::Instance().UpdateAll();
  BattleHud::Instance().Update();
  StepArea();
  player->Animate();
  for (const auto& enemy : enemies) enemy->Animate();

  if (player->removeMe) state = BattleState::GameOver;
  StepExhaustion();
  RemoveFinishedEnemies();
  // Nobody may keep aiming at an enemy that is gone. Done before a new wave is made: an
  // enemy of the new wave may be built where a gone one was, and the attack objects know
  // their targets by who they are.
  if (static_cast<int32_t>(enemies.size()) < enemyCount) {
    RebuildBattleGlobals();
    HandPlayerTheEnemies();
    AttackManager::Instance().RebuildAllTargets();
  }
  if (enemies.empty()) {
    if (waveIndex < waveCount) {
      AdvanceWave();
    } else {
      state = BattleState::Cleared;
    }
  }
  DropMgr::Instance().Update();
}

void Scene_Battle::StepArea() {
  AreaMgr& area = AreaMgr::Instance();
  if (area.eventTriggered) ++area.eventFrames;
  ++area.frameCount;
  area.UpdateCamera();
  ++area.tickCount;
}

void Scene_Battle::StepExhaustion() {
  if (Progress.magcells > 0) return;
  if (drainTimer < kDrainPeriod) {
    ++drainTimer;
    return;
  }
  drainTimer = 0;
  if (player->hp <= 0) return;
  player->TakeHit(kDrainDamagePerHpLevel * Progress.statusLevel[0], 1, HitKind::Unblockable, 0, nullptr);
  // Exhaustion wears the player down but never kills.
  if (player->hp < 1) player->hp = 1;
}

void Scene_Battle::RemoveFinishedEnemies() {
  auto finished = [](const std::unique_ptr<Enemy>& enemy) {
    if (!enemy->removeMe) return false;
    enemy->Release();
    return true;
  };
  enemies.erase(std::remove_if(enemies.begin(), enemies.end(), finished), enemies.end());
}

void Scene_Battle::HandPlayerTheEnemies() {
  // A swing in progress keeps its marks on the enemies that remain. The copies go into
  // lists the scene keeps, so losing an enemy mid-wave does not allocate.
  enemiesBefore = player->enemies;
  marksBefore = player->hitMarks;
  player->SetEnemies(enemyView);
  for (size_t j = 0; j < enemyView.size(); ++j) {
    for (size_t i = 0; i < enemiesBefore.size() && i < marksBefore.size(); ++i) {
      if (enemiesBefore[i] == enemyView[j] && j < player->hitMarks.size()) player->hitMarks[j] = marksBefore[i];
    }
  }
}

void Scene_Battle::AdvanceWave() {
  PlaySe(SoundBank::Instance().SeReturnOut);
  for (const WaveEndHeal& heal : kWaveEndHeals) {
    if (PerkEquipped(heal.perk)) player->Heal(player->maxHp / heal.divisor);
  }
  enemies.clear();
  SpawnWave();
  RebuildBattleGlobals();
  player->SetEnemies(enemyView);
  for (const auto& enemy : enemies) {
    enemy->Initialise(player.get());
    enemy->fadeIn = true;
  }
  AttackManager::Instance().RebuildAllTargets();
}

void Scene_Battle::UpdatePaused() {
  if (Pressed(Key::Up)) {
    PlaySe(seCursor);
    cursor = (cursor + 2) % 3;
  }
  if (Pressed(Key::Down)) {
    PlaySe(seCursor);
    cursor = (cursor + 1) % 3;
  }
  if (Pressed(Key::Enter)) {
    if (cursor == 0) {
      state = BattleState::Running;
    } else {
      PlaySe(seDecide);
      exitChoice = cursor == 1 ? ExitChoice::Restart : ExitChoice::Exit;
      state = BattleState::FadeOut;
    }
  }
  // Escape wins over a choice made in the same frame: the battle goes on.
  if (Pressed(Key::Escape)) {
    state = BattleState::Running;
    exitChoice = ExitChoice::None;
  }
}

void Scene_Battle::UpdateCleared() {
  if (battleNo != kLastBattle && clearTimer == kClearRewardFrame && !ChapterRun) {
    DropMgr::Instance().AwardMagcells(clearReward);
  }
  if (clearTimer == kClearLeaveFrame) state = BattleState::FadeOut;
  StepArea();
  player->Update();
  player->Animate();
  DropMgr::Instance().Update();
  AttackManager::Instance().UpdateAll();
  ++clearTimer;
}

void Scene_Battle::FadeMusic() {
  SoundBank& bank = SoundBank::Instance();
  const int track = BattleMusicTrack(battleNo);
  if (Snd_IsPlaying(bank.Bgm[track]) != 0) bank.SetBgmVolume(track, (255 - fadeAlpha) * Settings.bgmVolume / 255);
}

void Scene_Battle::UpdateFadeOut() {
  fadeAlpha += kFadeStep;
  if (fadeAlpha >= 255) state = BattleState::Leave;
  FadeMusic();
}

void Scene_Battle::UpdateLeave() {
  switch (exitChoice) {
    case ExitChoice::None:
      if (battleNo == 1) {
        Progress.eventNumber = 1;
        sceneChanger->ChangeScene(SceneId::Event);
      } else {
        sceneChanger->ChangeScene(SceneId::Lounge);
      }
      break;
    case ExitChoice::Restart:
      Progress.magcells = startMagcells;
      sceneChanger->ChangeScene(SceneId::Battle);
      break;
    case ExitChoice::Exit:
      sceneChanger->ChangeScene(ChapterRun ? SceneId::Title : SceneId::Lounge);
      break;
  }
}

void Scene_Battle::UpdateGameOver() {
  if (fadeAlpha < 255) {
    fadeAlpha += kFadeStep;
    cursor = 0;
    FadeMusic();
    return;
  }
  if (cursor < kChosen) {
    if (gameOverTimer >= kGameOverChoiceFrame) {
      if (Pressed(Key::Right) || Pressed(Key::Left)) {
        PlaySe(seCursor);
        cursor = 1 - cursor;
      }
      if (Pressed(Key::Enter)) {
        PlaySe(seDecide);
        cursor += kChosen;
        LoungeEntry = 2;
      }
    }
    ++gameOverTimer;
  }
  if (cursor < kChosen) return;
  if (gameOverFade < 255) gameOverFade += kFadeStep;
  if (gameOverFade < 255) return;
  if (cursor == kChosen) {
    exitChoice = ExitChoice::Restart;
    Progress.magcells = startMagcells;
    sceneChanger->ChangeScene(SceneId::Battle);
  } else {
    exitChoice = ExitChoice::Exit;
    player->hp = player->maxHp;
    player->sp = player->maxSp;
    sceneChanger->ChangeScene(ChapterRun ? SceneId::Title : SceneId::Lounge);
  }
}

void Scene_Battle::UpdateHelp() {
  if (helpTimer >= kHelpReadyFrames && (Pressed(Key::Enter) || Pressed(Key::Space))) {
    PlaySe(seHelpClose);
    state = BattleState::Running;
  }
  ++helpTimer;
}
