// The hub between missions: Tiva walks the ship's lounge, talks to the crew, opens the
// update machine, leaves through the gate or rests to move the story on, pauses to the
// options or the title, and sees the basic-controls help once per new game. It writes the
// progress file at its fixed points.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/scene.h"
#include "chara/player.h"
#include "lounge/lounge_character.h"
#include "lounge/lounge_props.h"
#include "lounge/upgrade_menu.h"

// Where the player stood when the lounge opened the options; the lounge puts it back there.
extern int32_t LoungeReturnX;
extern int32_t LoungeReturnY;

enum class LoungeMode : int32_t {
  FadeIn = 0, Roam = 1, Prompt = 2, Opening = 3, Machine = 4, FadeOut = 5, Leave = 6, Talk = 7, Help = 8
};
enum class LoungeExit : int32_t { ToMission = 0, ToRest = 1, ToTitle = 2, ToOptions = 3 };

namespace PromptKind {
enum : int32_t { Pause = 0, GoOrRest = 1 };
}
namespace OpenKind {
enum : int32_t { Machine = 0, Help = 1 };
}
namespace MachineTab {
enum : int32_t { Status = 0, Skill = 1, Perk = 2 };
}

// How many skills and perks the machine offers at this mission.
struct MachineOffer {
  int32_t perks;
  int32_t skills;
};
MachineOffer MachineOfferFor(int32_t missionNumber);

class Scene_Lounge : public BaseScene {
 public:
  explicit Scene_Lounge(ISceneChanger* changer) : BaseScene(changer) {}

  void initialise() override;
  void finalise() override;
  void update() override;
  void draw() override;
  void reload() override;

  void ReleaseCharacters();

  // The scene's state is open to the crew script, the talk and the tests, like any record.
  Player player;
  LoungeProps props;
  std::vector<std::unique_ptr<LoungeCharacter>> characters;

  int32_t blackImage = -1;
  int32_t messageFrameImage = -1;
  int32_t menuBarImage = -1;
  int32_t helpFrameImage = -1;
  int32_t helpBodyImage = -1;
  // The machine's frame; its pages' pictures are pageImages.
  int32_t machineBarImage = -1;
  int32_t machineBaseImage = -1;
  int32_t machineMainImage = -1;
  int32_t machineDispImage = -1;
  int32_t machineTabImages[3] = {-1, -1, -1};
  int32_t machineTabHighlightImage = -1;
  UpgradePageImages pageImages;
  int32_t helpPlayerCells[Player::kBodyCells + Player::kAttackCells] = {};

  int32_t seStatusUp = -1;
  int32_t seMachineWake = -1;
  int32_t seStatusUpEnd = -1;
  int32_t seMachineDecide1 = -1;
  UpgradeSounds pageSounds;  // cursor, decide 2, undecide, can't
  int32_t seRestWake = -1;
  int32_t seRestEnd = -1;
  int32_t seGate = -1;
  int32_t seHelpWake = -1;

  int32_t font80 = -1;
  UpgradeFonts pageFonts;  // 30, 20, 15 and medium 16
  int32_t font25 = -1;
  int32_t font80Thin = -1;
  int32_t fontMedium30 = -1;

  LoungeMode mode = LoungeMode::FadeIn;
  LoungeExit leaveTo = LoungeExit::ToMission;
  int32_t fadeAlpha = 255;
  int32_t cursor = 0;
  int32_t promptKind = PromptKind::Pause;
  int32_t openTimer = 0;
  int32_t machineTab = MachineTab::Status;
  int32_t machineDepth = 0;
  int32_t talkId = 0;
  int32_t talkLine = 0;
  int32_t talkLines = 0;
  int32_t helpPresses = 0;
  int32_t openKind = OpenKind::Machine;
  SceneId nextScene = SceneId::Battle;
  int32_t restTimer = 0;
  int32_t perksOffered = 0;
  int32_t skillsOffered = 0;
  bool fadeBgm = true;
  UpgradeMenu upgradeMenu;

 private:
  void LoadImages();
  void LoadFonts();
  void LoadSounds();
  void FreeResources();
  void PlacePlayer();
  MachineFrame MachineView();

  void UpdateRoam();
  void TryUseSpot();
  void UpdatePausePrompt();
  void UpdateGoOrRestPrompt();
  void UpdateOpening();
  void UpdateMachine();
  void UpdateFadeOut();
  void UpdateLeave();
  void UpdateTalk();
  void UpdateHelp();
  void AdvanceWorld();
  void PutPlayerIdle();

  void DrawWorld();
  void DrawPausePrompt();
  void DrawGoOrRestPrompt();
  void DrawHelpOpening();
  void DrawHelpPage(int alpha);
  void DrawMachineOpening();
  void DrawMachine();
};
