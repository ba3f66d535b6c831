// One numbered battle: the fade-in, the first battle's help screen, the waves of the
// battle's script, the pause and game-over menus, magcell exhaustion with its alarm, the
// clear with its reward, and the way out to the next scene with the progress adjusted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/scene.h"
#include "battle/battle_overlays.h"

class Player;
class Enemy;

enum class BattleState : int32_t {
  FadeIn = 0,
  Running = 1,
  Paused = 2,
  Cleared = 3,
  FadeOut = 4,
  Leave = 5,
  GameOver = 6,
  Help = 7,
};

enum class ExitChoice : int32_t { None = 0, Restart = 1, Exit = 2 };

class Scene_Battle : public BaseScene {
 public:
  explicit Scene_Battle(ISceneChanger* changer);
  ~Scene_Battle() override;

  void initialise() override;
  void finalise() override;
  void update() override;
  void draw() override;
  void reload() override;

  // Builds the next wave of the script; the first call also places the player.
  void SpawnWave();
  void SpawnEnemyAtTile(int kind, int a, int b, int facing, int parameter, int dx, int dy);
  void SpawnEnemyAt(int kind, int x, int y, int facing, int parameter);
  void PlacePlayerAtTile(int a, int b, int facing);
  void PlacePlayerAt(int x, int y, int facing);

  BattleState State() const { return state; }
  ExitChoice Choice() const { return exitChoice; }
  int BattleNo() const { return battleNo; }
  int WaveIndex() const { return waveIndex; }
  int WaveCount() const { return waveCount; }
  int Cursor() const { return cursor; }
  int FadeAlpha() const { return fadeAlpha; }
  int DrainTimer() const { return drainTimer; }
  int HelpTimer() const { return helpTimer; }
  int GameOverTimer() const { return gameOverTimer; }
  int ClearTimer() const { return clearTimer; }
  int StartMagcells() const { return startMagcells; }
  int ClearReward() const { return clearReward; }
  Player* ThePlayer() const { return player.get(); }
  const std::vector<std::unique_ptr<Enemy>>& Enemies() const { return enemies; }
  const BattleArt& Art() const { return art; }

 private:
  void LoadSounds();
  void UpdateRunning(bool focusLost);
  void UpdatePaused();
  void UpdateCleared();
  void UpdateFadeOut();
  void UpdateLeave();
  void UpdateGameOver();
  void UpdateHelp();
  void StepArea();
  void StepExhaustion();
  void RemoveFinishedEnemies();
  void AdvanceWave();
  void RebuildBattleGlobals();
  void HandPlayerTheEnemies();
  void FadeMusic();
  void DrawWorld();
  void DrawStateOverlay();

  BattleArt art;
  int32_t seHelpOpen = -1;
  int32_t seHelpClose = -1;
  int32_t seCursor = -1;
  int32_t seDecide = -1;

  std::unique_ptr<Player> player;
  std::vector<std::unique_ptr<Enemy>> enemies;
  std::vector<Enemy*> enemyView;  // the same enemies, as the player and attack objects take them
  BattleState state = BattleState::FadeIn;
  int32_t fadeAlpha = 255;
  int32_t gameOverTimer = 0;
  int32_t gameOverFade = 0;
  int32_t battleNo = 0;
  int32_t waveIndex = 0;
  int32_t waveCount = 0;
  int32_t startMagcells = 0;
  int32_t clearReward = 0;
  int32_t enemyCount = 0;
  int32_t clearTimer = 0;
  int32_t drainTimer = 100;
  int32_t cursor = 0;
  int32_t helpTimer = 0;
  int32_t spawnIndex = 0;
  ExitChoice exitChoice = ExitChoice::None;

  // The depth sort's keys and drawable numbers, kept between frames so drawing does not
  // allocate.
  std::vector<int> depthKeys;
  std::vector<int> depthOrder;
  // The player's enemies and swing marks from before an enemy went, for the same reason.
  std::vector<Enemy*> enemiesBefore;
  std::vector<bool> marksBefore;
};
