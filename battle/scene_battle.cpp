/*
 * Sets up, tears down and reloads one battle scene. initialise loads art, sounds and the popup
 * font, builds the player, loads the battle's area, resets the state's timers, spawns the first
 * wave and ties the HUD, attack manager and drop manager to the player. finalise releases the
 * characters, frees every picture, sound and font, settles the progress by the exit choice and
 * destroys the three singletons. reload loads pictures and the font again, no sounds.
 */
#include "battle/scene_battle.h"

#include "app/platform.h"
#include "app/save.h"
#include "app/sound_bank.h"
#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "battle/drop_mgr.h"
#include "battle/scene_battle_rules.h"
#include "chara/attack_kinds.h"
#include "chara/attack_manager.h"
#include "chara/combat_resources.h"
#include "chara/player.h"
#include "enemy/enemy_factory.h"
#include "world/area_mgr.h"

namespace {

// Called by both initialise and reload, because Font_FreeAll in finalise drops the font with the
// rest.
void CreatePopupFont() { PopupFont = Font_Create("Arial", 20, 10, 3, -1, 1, 0, -1); }

// Depth-sort slots beyond the reserved attack objects, for the player, a wave's enemies and the
// drops and marks.
constexpr int kDepthRoomBesideObjects = 128;

}  // namespace

Scene_Battle::Scene_Battle(ISceneChanger* changer) : BaseScene(changer) {}

Scene_Battle::~Scene_Battle() = default;

void Scene_Battle::LoadSounds() {
  seHelpOpen = Snd_Load("Sounds/SE/SE_Help_wake.ogg", 3, -1);
  seHelpClose = Snd_Load("Sounds/System/System_Lounge_stateup_decide2.ogg", 3, -1);
  seCursor = Snd_Load("Sounds/System/System01.ogg", 3, -1);
  seDecide = Snd_Load("Sounds/System/System02.ogg", 3, -1);
}

void Scene_Battle::initialise() {
  LoadBattleArt(art);
  LoadSounds();
  LoadAllEnemyImages();
  LoadAllEnemySounds();
  LoadCombatSounds();
  LoadCombatImages();
  CreatePopupFont();

  fadeAlpha = 255;
  player = std::make_unique<Player>();
  battleNo = Progress.missionNumber;
  AreaMgr::Instance().Load(BattleAreaId(battleNo), &player->posX, &player->posY, false);

  state = BattleState::FadeIn;
  // A restart, from the pause menu or game over, puts Progress.magcells back to this value.
  startMagcells = Progress.magcells;
  waveIndex = 0;
  gameOverTimer = 0;
  gameOverFade = 0;
  clearTimer = 0;
  helpTimer = 0;
  cursor = 0;
  // Starting at the full drain period makes the first exhaustion hit land on the first frame
  // magcells are at zero, not a hundred frames later.
  drainTimer = 100;
  exitChoice = ExitChoice::None;
  clearReward = BattleClearReward(battleNo);

  // Needs waveIndex at 0 and the player already made: the first wave also places the player and
  // hands it that wave's enemies.
  SpawnWave();
  player->Animate();
  for (const auto& enemy : enemies) enemy->Initialise(player.get());

  BattleHud& hud = BattleHud::Instance();
  hud.Init();
  hud.Bind(player.get());

  // Sets enemyCount, which UpdateRunning compares with the enemy list to notice that an enemy was
  // removed.
  RebuildBattleGlobals();
  AttackBoostCount = 0;
  SpeedBoostCount = 0;

  AttackManager& attacks = AttackManager::Instance();
  attacks.LoadImages();
  attacks.LoadSounds();
  // Made ahead so the waves' spawning does not allocate.
  attacks.Reserve();
  DropMgr::Instance().Init(player.get());
  // Room for the depth sort of the player, a large wave, every reserved object and drops.
  depthKeys.reserve(kAttackObjectRoom + kDepthRoomBesideObjects);
  depthOrder.reserve(kAttackObjectRoom + kDepthRoomBesideObjects);

  FreeCamera = false;
  AreaMgr::Instance().UpdateCamera();

  const int music = SoundBank::Instance().Bgm[BattleMusicTrack(battleNo)];
  if (Snd_IsPlaying(music) == 0) Snd_Play(music, 3, 1);
  LoungeEntry = 1;
  // A focus loss from before the battle began is no reason to pause it.
  Sys_TakeFocusLoss();
}

void Scene_Battle::finalise() {
  if (player) player->Release();
  player.reset();
  for (const auto& enemy : enemies) enemy->Release();
  enemies.clear();
  enemyView.clear();
  CurrentPlayer = nullptr;
  BattleEnemies.clear();

  Gfx_FreeAllImages(0);
  Snd_FreeAll(0);
  Font_FreeAll();
  SoundBank::Instance().Reload();

  // Restart leaves Progress alone, because UpdateLeave already put the magcells back; a chapter
  // run changes nothing here.
  if (!ChapterRun) {
    if (exitChoice == ExitChoice::Exit) {
      // Everything gained or changed since the lounge took its copy is undone, the
      // strength of refunded levels with it.
      Progress = ProgressBackup;
      RecomputeBaseStats();
    } else if (exitChoice == ExitChoice::None) {
      Progress.missionDone = 1;
    }
  }

  // Destroyed last, after the characters that use them are gone, so the next battle's Instance
  // calls start empty.
  AttackManager::Destroy();
  DropMgr::Destroy();
  BattleHud::Destroy();
}

void Scene_Battle::reload() {
  LoadBattleArt(art);
  AttackManager::Instance().LoadImages();
  AreaMgr::Instance().LoadImages();
  BattleHud::Instance().Init();
  DropMgr::Instance().Reload();
  // The player keeps its own cell handles, so they are loaded into it again here.
  if (player) {
    Gfx_LoadImageCells("Images/Character/Player.png", Player::kBodyCells, 4, 5, 64, 64, player->bodyCells, 0);
    Gfx_LoadImageCells("Images/Character/Player_Attack.png", Player::kAttackCells, 6, 4, 128, 128,
                       player->attackCells, 0);
  }
  LoadCombatImages();
  CreatePopupFont();
  LoadAllEnemyImages();
}

// Run again whenever the enemy list changes, so the globals never point at a released enemy.
void Scene_Battle::RebuildBattleGlobals() {
  CurrentPlayer = player.get();
  enemyView.clear();
  for (const auto& enemy : enemies) enemyView.push_back(enemy.get());
  BattleEnemies = enemyView;
  enemyCount = static_cast<int32_t>(enemies.size());
}
