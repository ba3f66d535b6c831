/*
 * Runs the lounge as a state machine on mode. update calls one handler per LoungeMode, each
 * handler moves control on by setting mode, and AdvanceWorld moves the player, props and crew only
 * in the modes where the lounge is live. initialise loads images, fonts and sounds, places the
 * player by LoungeEntry, sets up the crew and the machine's offer, then writes the resume record;
 * finalise releases them again, and reload brings back pictures, fonts and cells but no sounds.
 * The machine's tab choice stays in this scene, while depths 1 and up go to UpgradeMenu through a
 * MachineFrame built each frame.
 */
#include "lounge/scene_lounge.h"

#include <array>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/resume_record.h"
#include "app/save.h"
#include "app/sound_bank.h"
#include "app/worded_pictures.h"
#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "chara/attack_manager.h"
#include "event/dialogue_box.h"
#include "lounge/crew_script.h"
#include "lounge/lounge_talk.h"
#include "lounge/machine_notice.h"
#include "scenes/fade_sheet.h"
#include "world/area_mgr.h"

// Written when the options are opened from the lounge and read back by PlacePlayer's entry 4; both
// are 0 until then.
int32_t LoungeReturnX = 0;
int32_t LoungeReturnY = 0;

namespace {

// The deck holds missions 1..6; from mission 7 on the lounge is the laboratory.
constexpr int32_t kLastDeckMission = 6;
// Area numbers passed to AreaMgr::Load, chosen by comparing the mission number with
// kLastDeckMission.
constexpr int kDeckArea = 0;
constexpr int kLaboratoryArea = 2;

// A start position plus the direction code handed to Player::Initialise.
struct Placement {
  int x, y, direction;
};
// Where the player appears, by how the lounge was entered (deck / laboratory).
constexpr Placement kFromMissionDeck = {1970, 710, 1};
constexpr Placement kStartDeck = {254, 1552, 3};
constexpr Placement kLaboratory = {420, 560, 3};

// Frames of the machine's opening before its menu rises, by layout; and the openings' lengths.
constexpr int32_t kMachineLeadIn[2] = {-45, -25};
// With a lead-in of -45, UpdateOpening plays the wake sound on its 46th frame (openTimer 0) and
// opens the menu on its 107th (openTimer 61). Help starts at 0, so its sound plays at once and its
// page opens on the 42nd frame.
constexpr int32_t kMachineOpeningFrames = 60;
constexpr int32_t kHelpOpeningFrames = 40;
// The black rest screen lasts this long before the lounge comes back.
constexpr int32_t kRestFrames = 100;
// Music fades over this many steps when the lounge is left.
constexpr int32_t kLeaveMusicSteps = 40;
// A held arrow moves the tab cursor once, then every 5 frames from its 30th frame.
constexpr int32_t kRepeatAfter = 30;
constexpr int32_t kRepeatEvery = 5;

// lastMission is inclusive. The rows must stay in ascending order, because MachineOfferFor takes
// the first row that covers the mission.
struct OfferRow {
  int32_t lastMission;
  MachineOffer offer;
};
constexpr std::array<OfferRow, 5> kOffers = {{
    {3, {5, 5}}, {7, {9, 8}}, {10, {12, 11}}, {13, {15, 14}}, {16, {18, 16}},
}};
// Used from mission 17 on, and for any mission number below 1.
constexpr MachineOffer kFullOffer = {28, 21};

// KeyCounter counts the frames a key has been held, so 1 is the frame of the press.
bool Pressed(int key) { return KeyCounter[key] == 1; }
bool Repeating(int key) {
  return KeyCounter[key] == 1 || (KeyCounter[key] >= kRepeatAfter && KeyCounter[key] % kRepeatEvery == 0);
}
void PlaySe(int sound) { Snd_Play(sound, 1, 1); }
// Truncates toward zero, so 12.9 becomes 12 and -0.5 becomes 0.
int Truncated(float v) { return static_cast<int>(v); }

}  // namespace

// Mission 5 passes the row ending at 3 and takes {9, 8}: 9 perks and 8 skills. Mission 16 takes
// {18, 16}, while missions 17 and 0 both fall through to the full offer.
MachineOffer MachineOfferFor(int32_t missionNumber) {
  if (missionNumber >= 1) {
    for (const OfferRow& row : kOffers) {
      if (missionNumber <= row.lastMission) return row.offer;
    }
  }
  return kFullOffer;
}

// Called by initialise and reload. helpPlayerCells gets the body cells followed by the attack
// cells, in one array sized for both.
void Scene_Lounge::LoadImages() {
  blackImage = Gfx_LoadImage("Images/Common/black.png", 0);
  messageFrameImage = Gfx_LoadImage("Images/Lounge/GUI_RestMessage.png", 0);
  menuBarImage = Gfx_LoadImage("Images/Common/menu_bar.png", 0);
  helpFrameImage = Gfx_LoadImage("Images/Lounge/Help_frame.png", 0);
  helpBodyImage = Gfx_LoadImage("Images/Lounge/Help_body.png", 0);
  machineBarImage = Gfx_LoadImage("Images/Lounge/StateUpMenu_Bar.png", 0);
  machineBaseImage = Gfx_LoadImage("Images/Lounge/StateUpMenu_Base.png", 0);
  machineMainImage = Gfx_LoadImage("Images/Lounge/stateUpMenu_Main.png", 0);
  machineDispImage = Gfx_LoadImage("Images/Lounge/stateUpMenu_Disp.png", 0);
  // The tabs carry words under their names, so each language has its own.
  const auto tab = [](const char* path) { return Gfx_LoadImage(PicturePath(path).c_str(), 0); };
  machineTabImages[MachineTab::Status] = tab("Images/Lounge/stateUpMenu_Disp2_STATUS.png");
  machineTabImages[MachineTab::Skill] = tab("Images/Lounge/stateUpMenu_Disp2_SKILL.png");
  machineTabImages[MachineTab::Perk] = tab("Images/Lounge/stateUpMenu_Disp2_PERK.png");
  machineTabHighlightImage = Gfx_LoadImage("Images/Lounge/stateUpMenu_Disp3.png", 0);
  pageImages.Load();
  Gfx_LoadImageCells("Images/Character/Player.png", Player::kBodyCells, 4, 5, 64, 64, helpPlayerCells, 0);
  Gfx_LoadImageCells("Images/Character/Player_Attack.png", Player::kAttackCells, 6, 4, 128, 128,
                     helpPlayerCells + Player::kBodyCells, 0);
}

// The four pageFonts reach the upgrade pages through MachineFrame; the other fonts stay with the
// lounge.
void Scene_Lounge::LoadFonts() {
  font80 = Font_Create("M+ 1c black", 80, 10, 3, -1, 3, 0, -1);
  pageFonts.font30 = Font_Create("M+ 1c black", 30, 10, 2, -1, -1, 0, -1);
  font25 = Font_Create("M+ 1c black", 25, 10, 2, -1, -1, 0, -1);
  pageFonts.font15 = Font_Create("M+ 1c black", 15, 10, 2, -1, -1, 0, -1);
  pageFonts.font20 = Font_Create("M+ 1c black", 20, 10, 2, -1, -1, 0, -1);
  pageFonts.fontMedium16 = Font_Create("M+ 1c medium", 16, 10, 2, -1, -1, 0, -1);
  font80Thin = Font_Create("M+ 1c black", 80, 5, 2, -1, -1, 0, -1);
  fontMedium30 = Font_Create("M+ 1c medium", 30, 5, 2, -1, -1, 0, -1);
}

// The pageSounds reach the upgrade pages through MachineFrame, and the lounge plays some of them
// itself.
void Scene_Lounge::LoadSounds() {
  seStatusUp = Snd_Load("Sounds/SE/SE_Lounge_statusup.ogg", 3, -1);
  seMachineWake = Snd_Load("Sounds/SE/SE_stateup_wake.ogg", 3, -1);
  seStatusUpEnd = Snd_Load("Sounds/SE/SE_Lounge_statusupend.ogg", 3, -1);
  seMachineDecide1 = Snd_Load("Sounds/System/System_Lounge_stateup_decide1.ogg", 3, -1);
  pageSounds.seMachineCursor = Snd_Load("Sounds/System/System_Lounge_stateup_cursor.ogg", 3, -1);
  pageSounds.seMachineDecide2 = Snd_Load("Sounds/System/System_Lounge_stateup_decide2.ogg", 3, -1);
  pageSounds.seMachineUndecide = Snd_Load("Sounds/System/System_Lounge_stateup_undecide.ogg", 3, -1);
  pageSounds.seMachineCant = Snd_Load("Sounds/System/System_Lounge_stateup_cant.ogg", 3, -1);
  seRestWake = Snd_Load("Sounds/SE/SE_rest_wake.ogg", 3, -1);
  seRestEnd = Snd_Load("Sounds/SE/SE_rest_end.ogg", 3, -1);
  seGate = Snd_Load("Sounds/SE/SE_Lounge_gate.ogg", 3, -1);
  seHelpWake = Snd_Load("Sounds/SE/SE_Help_wake.ogg", 3, -1);
}

// Chooses the start from LoungeEntry. Entry 0 begins a new game at the deck start, and 1 follows a
// mission, saving after missions 6 and 15. Entry 3 follows a rest and saves, and 4 puts the player
// back where the options were opened. Entry 2 and any other value keep the area's default.
void Scene_Lounge::PlacePlayer() {
  // Computed before the switch, so it uses the mission from before entry 0 resets the progress;
  // entry 0 sets its own placement anyway.
  const bool deck = Progress.missionNumber <= kLastDeckMission;
  Placement at = deck ? kStartDeck : kLaboratory;
  switch (LoungeEntry) {
    case 0:
      ResetProgress();
      ProgressBackup = Progress;
      at = kStartDeck;
      break;
    case 1:
      // The story's turning points are saved as soon as their battle is over.
      if (Progress.missionNumber == 6 || Progress.missionNumber == 15) {
        SaveProgress();
        // Keeps the backup equal to what was just saved.
        ProgressBackup = Progress;
      }
      if (deck) at = kFromMissionDeck;
      break;
    case 3:
      SaveProgress();
      ProgressBackup = Progress;
      break;
    case 4:
      at = {LoungeReturnX, LoungeReturnY, 1};
      break;
    default:  // 2, and any code nobody sets: as after a lost mission
      break;
  }
  // Recomputed after the switch because ResetProgress in entry 0 can change the mission number,
  // and the area must match the progress as it now stands.
  const bool laboratory = Progress.missionNumber > kLastDeckMission;
  AreaMgr::Instance().Load(laboratory ? kLaboratoryArea : kDeckArea, &player.posX, &player.posY, false);
  const PlayerBaseStatsRecord& s = PlayerBaseStats;
  // The values come from PlayerBaseStats, so the player carries the STATUS levels bought so far.
  player.Initialise(at.x, at.y, at.direction, PlayerMode::Lounge, {}, s.hp, s.maxHp, s.sp, s.maxSp, s.attack,
                    s.speed);
}

// Order matters: PlacePlayer may reset or save the progress, and only after that are the machine's
// offer read from Progress.missionNumber and the resume record written.
void Scene_Lounge::initialise() {
  LoadImages();
  LoadFonts();
  LoadSounds();
  fadeAlpha = 255;
  mode = LoungeMode::FadeIn;
  leaveTo = LoungeExit::ToMission;
  // Each visit starts with no prompt, talk, opening or machine, whatever the last visit left
  // behind.
  cursor = promptKind = openTimer = machineTab = machineDepth = 0;
  talkId = talkLine = talkLines = helpPresses = openKind = restTimer = 0;
  // This also zeroes the upgrade pages' list cursors and scroll positions.
  upgradeMenu = UpgradeMenu{};

  PlacePlayer();
  SetupLoungeCharacters(*this);

  FreeCamera = false;
  AreaMgr::Instance().UpdateCamera();
  props.Setup(AreaWidth, AreaHeight,
              Progress.missionNumber > kLastDeckMission ? LoungeLayout::Laboratory : LoungeLayout::Deck);

  const SoundBank& bank = SoundBank::Instance();
  // The music starts only if it is not already playing, so coming back from the options, which
  // keep it running, does not restart it.
  if (Snd_IsPlaying(bank.Bgm[1]) == 0) Snd_Play(bank.Bgm[1], 3, 1);
  DialogueBox::Instance().Init();

  const MachineOffer offer = MachineOfferFor(Progress.missionNumber);
  perksOffered = offer.perks;
  skillsOffered = offer.skills;

  // Skills work in the lounge too: their objects need the shared pictures as well as the
  // sounds, or they would play unseen.
  AttackManager& attacks = AttackManager::Instance();
  attacks.LoadImages();
  attacks.LoadSounds();
  // finalise clears this again only while it still points here.
  CurrentPlayer = &player;
  BattleHud& hud = BattleHud::Instance();
  hud.Init();
  hud.Bind(&player);
  // After whatever the entry itself saved: CONTINUE comes back to this lounge.
  SaveResumeRecord();
}

void Scene_Lounge::ReleaseCharacters() {
  for (auto& character : characters) character->Release();
  characters.clear();
}

// Frees the handles made by LoadImages and LoadSounds, including the per-language tab pictures and
// the help cells.
void Scene_Lounge::FreeResources() {
  for (int32_t image : {blackImage, messageFrameImage, menuBarImage, helpFrameImage, helpBodyImage, machineBarImage,
                        machineBaseImage, machineMainImage, machineDispImage, machineTabImages[0],
                        machineTabImages[1], machineTabImages[2], machineTabHighlightImage}) {
    Gfx_FreeImage(image, 0);
  }
  pageImages.Free();
  for (int32_t cell : helpPlayerCells) Gfx_FreeImage(cell, 0);
  for (int32_t sound : {seStatusUp, seMachineWake, seStatusUpEnd, seMachineDecide1, pageSounds.seMachineCursor,
                        pageSounds.seMachineDecide2, pageSounds.seMachineUndecide, pageSounds.seMachineCant,
                        seRestWake, seRestEnd, seGate, seHelpWake}) {
    Gfx_FreeImage(sound, 0);
  }
}

// Frees the scene's own resources, the player and its cells, the crew, the props and every font,
// then destroys the attack manager and the HUD singletons.
void Scene_Lounge::finalise() {
  FreeResources();
  player.Release();
  for (int32_t cell : player.bodyCells) Gfx_FreeImage(cell, 0);
  for (int32_t cell : player.attackCells) Gfx_FreeImage(cell, 0);
  ReleaseCharacters();
  props.FreeImages();
  Font_FreeAll();
  AttackManager::Instance().FreeAll();
  AttackManager::Destroy();
  BattleHud::Destroy();
  // The status display, the dialogue box and the area loaded pictures of their own for
  // this visit; without this every visit would leave them behind.
  Gfx_FreeAllImages(0);
  // Cleared only while it still points at this scene's player, so a pointer set by another scene
  // is left alone.
  if (CurrentPlayer == &player) CurrentPlayer = nullptr;
}

// Sounds are not reloaded. The player's cells go back into player.bodyCells and attackCells, and
// the help copy comes back through LoadImages.
void Scene_Lounge::reload() {
  LoadImages();
  LoadFonts();
  DialogueBox::Instance().Reload();
  AreaMgr::Instance().LoadImages();
  BattleHud::Instance().Init();
  props.LoadImages();
  AttackManager::Instance().LoadImages();
  Gfx_LoadImageCells("Images/Character/Player.png", Player::kBodyCells, 4, 5, 64, 64, player.bodyCells, 0);
  Gfx_LoadImageCells("Images/Character/Player_Attack.png", Player::kAttackCells, 6, 4, 128, 128, player.attackCells,
                     0);
  for (auto& character : characters) character->ReloadCells();
}

// machineTab and machineDepth are bound by reference, so the menu's depth changes land in this
// scene; openTimer and the offer counts are copies.
MachineFrame Scene_Lounge::MachineView() {
  return MachineFrame{machineTab, machineDepth, openTimer, skillsOffered, perksOffered,
                      player,     pageImages,   pageSounds, pageFonts};
}

// --- update ----------------------------------------------------------------------------

void Scene_Lounge::update() {
  // The world advances by the mode the frame began in, not the one a handler switched to. A Roam
  // frame that opens the prompt still animates once, and a Machine frame that returns to Roam does
  // not.
  const LoungeMode running = mode;
  switch (mode) {
    case LoungeMode::FadeIn:
      if (FadeInStep(fadeAlpha)) mode = LoungeMode::Roam;
      break;
    case LoungeMode::Roam: UpdateRoam(); break;
    case LoungeMode::Prompt:
      if (promptKind == PromptKind::Pause) {
        UpdatePausePrompt();
      } else {
        UpdateGoOrRestPrompt();
      }
      break;
    case LoungeMode::Opening: UpdateOpening(); break;
    case LoungeMode::Machine: UpdateMachine(); break;
    case LoungeMode::FadeOut: UpdateFadeOut(); break;
    case LoungeMode::Leave: UpdateLeave(); break;
    case LoungeMode::Talk: UpdateTalk(); break;
    case LoungeMode::Help: UpdateHelp(); break;
  }
  // Prompt, Machine, Leave and Help freeze the player animation, the area tick, the props and the
  // crew.
  switch (running) {
    case LoungeMode::FadeIn:
    case LoungeMode::Roam:
    case LoungeMode::Opening:
    case LoungeMode::FadeOut:
    case LoungeMode::Talk: AdvanceWorld(); break;
    default: break;
  }
}

void Scene_Lounge::AdvanceWorld() {
  player.Animate();
  ++AreaMgr::Instance().tickCount;
  ++props.animTimer;
  for (auto& character : characters) character->Tick();
}

void Scene_Lounge::PutPlayerIdle() {
  if (player.state != PlayerState::Idle) player.SetState(PlayerState::Idle);
}

// Help opens on the first roaming frame after Progress.loungeHelpPending is set, unless ChapterRun
// is on. The flag is cleared at once, so the next frame does not open it again.
void Scene_Lounge::UpdateRoam() {
  if (Progress.loungeHelpPending != 0 && !ChapterRun) {
    Progress.loungeHelpPending = 0;
    openKind = OpenKind::Help;
    openTimer = 0;
    mode = LoungeMode::Opening;
    // The rest of the frame runs all the same, so the area keeps its count.
  }
  player.Update();
  AreaMgr& area = AreaMgr::Instance();
  ++area.frameCount;
  if (area.eventTriggered) ++area.eventFrames;
  area.UpdateCamera();

  // Enter and Escape are read in the same frame, so an Escape alongside a spot's Enter replaces
  // that spot's mode with the pause prompt.
  if (Pressed(Key::Enter)) TryUseSpot();
  if (Pressed(Key::Escape)) {
    PlaySe(SoundBank::Instance().SysDecide);
    promptKind = PromptKind::Pause;
    mode = LoungeMode::Prompt;
  }
  AttackManager::Instance().UpdateAllInLounge();
  BattleHud::Instance().Update();
}

void Scene_Lounge::TryUseSpot() {
  // Someone close enough to talk to wins over a spot under the player's feet; asked
  // first, so a spot never half-starts (a sound, a machine left switched on) under a talk.
  for (const auto& character : characters) {
    if (character->InTalkRange()) {
      talkId = character->talk;
      talkLine = 0;
      mode = LoungeMode::Talk;
      return;
    }
  }
  // The position is truncated to ints before the spot lookup.
  const int spot = props.FindSpot(Truncated(player.posX), Truncated(player.posY));
  // The gate and the rest room open the same prompt. UpdateGoOrRestPrompt then uses
  // Progress.missionDone to decide whether yes means a mission or a rest.
  if ((spot == LoungeSpot::Gate && GateOpen) || (spot == LoungeSpot::RestRoom && RestRoomOpen)) {
    PlaySe(seRestWake);
    promptKind = PromptKind::GoOrRest;
    cursor = 0;
    mode = LoungeMode::Prompt;
  } else if (spot == LoungeSpot::Machine && MachineOpen) {
    PlaySe(seStatusUp);
    // The layout's negative lead-in delays both the wake sound and the menu.
    openTimer = kMachineLeadIn[props.layout];
    openKind = OpenKind::Machine;
    // machineActive and a zeroed animTimer start the props' machine animation; closing the machine
    // clears both again.
    props.machineActive = true;
    props.animTimer = 0;
    mode = LoungeMode::Opening;
  } else if (spot == LoungeSpot::Machine) {
    // A shut machine says so rather than ignoring the player.
    talkId = kMachineShutTalk;
    talkLine = 0;
    mode = LoungeMode::Talk;
  }
}

// Cursor 0 resumes, 1 opens the options and 2 goes to the title. Up from 0 wraps to 2, since (0 +
// 2) % 3 is 2.
void Scene_Lounge::UpdatePausePrompt() {
  const SoundBank& bank = SoundBank::Instance();
  if (Pressed(Key::Up)) {
    PlaySe(bank.SysCursor);
    cursor = (cursor + 2) % 3;
  }
  if (Pressed(Key::Down)) {
    PlaySe(bank.SysCursor);
    cursor = (cursor + 1) % 3;
  }
  if (Pressed(Key::Enter)) {
    PlaySe(bank.SysDecide);
    switch (cursor) {
      case 0: mode = LoungeMode::Roam; break;
      case 1:
        leaveTo = LoungeExit::ToOptions;
        fadeBgm = false;  // the options keep the lounge's music
        mode = LoungeMode::FadeOut;
        break;
      default:
        leaveTo = LoungeExit::ToTitle;
        mode = LoungeMode::FadeOut;
        break;
    }
    // Returning here keeps an Escape in the same frame from undoing the choice.
    return;
  }
  if (Pressed(Key::Escape)) {
    PlaySe(bank.SysDecide);
    cursor = 0;
    mode = LoungeMode::Roam;
  }
}

// Cursor 0 is the yes on the left and 1 the no on the right; Enter on 1, or Escape, closes the
// prompt.
void Scene_Lounge::UpdateGoOrRestPrompt() {
  if (Pressed(Key::Right)) {
    PlaySe(pageSounds.seMachineCursor);
    cursor = 1;
  }
  if (Pressed(Key::Left)) {
    PlaySe(pageSounds.seMachineCursor);
    cursor = 0;
  }
  if (Pressed(Key::Enter) && cursor == 0) {
    PlaySe(pageSounds.seMachineDecide2);
    // With no mission done yet, yes leads through the gate to the mission. After one is done, it
    // leads to the rest, which moves the story on.
    if (Progress.missionDone == 0) {
      leaveTo = LoungeExit::ToMission;
      PlaySe(seGate);
    } else {
      leaveTo = LoungeExit::ToRest;
    }
    mode = LoungeMode::FadeOut;
    // Without this return the test below would also see Enter, play the closing sound and set mode
    // back to Roam.
    return;
  }
  if (Pressed(Key::Enter) || Pressed(Key::Escape)) {
    PlaySe(seRestEnd);
    cursor = 0;
    mode = LoungeMode::Roam;
  }
}

// On the switch openTimer is set to -1, so the increment below starts the new mode at 0.
void Scene_Lounge::UpdateOpening() {
  PutPlayerIdle();
  if (openKind == OpenKind::Machine) {
    if (openTimer == 0) PlaySe(seMachineWake);
    if (openTimer > kMachineOpeningFrames) {
      mode = LoungeMode::Machine;
      openTimer = -1;
    }
  } else {
    if (openTimer == 0) PlaySe(seHelpWake);
    if (openTimer > kHelpOpeningFrames) {
      mode = LoungeMode::Help;
      openTimer = -1;
    }
  }
  ++openTimer;
}

// openTimer keeps counting here because the pages' pulsing markers and list arrows are timed from
// it.
void Scene_Lounge::UpdateMachine() {
  if (machineDepth >= 1) {
    MachineFrame frame = MachineView();
    upgradeMenu.Update(frame);
  } else {
    if (Repeating(Key::Up)) {
      PlaySe(pageSounds.seMachineCursor);
      // Up from Status (0) wraps to Perk (2).
      machineTab = (machineTab + 2) % 3;
    }
    if (Repeating(Key::Down)) {
      PlaySe(pageSounds.seMachineCursor);
      machineTab = (machineTab + 1) % 3;
    }
    if (Pressed(Key::Enter)) {
      PlaySe(seMachineDecide1);
      // From the next frame, upgradeMenu handles the chosen tab's page.
      ++machineDepth;
    }
    if (Pressed(Key::Escape)) {
      PlaySe(seStatusUpEnd);
      mode = LoungeMode::Roam;
      props.machineActive = false;
      props.animTimer = 0;
      // The next opening starts on the STATUS tab at depth 0; upgradeMenu's own fields are not
      // touched here.
      machineTab = MachineTab::Status;
      machineDepth = 0;
      // What was just bought survives a quit from the lounge.
      SaveResumeRecord();
    }
  }
  ++openTimer;
}

// Fades the screen out and then hands over to Leave. The music fades alongside unless fadeBgm was
// turned off for the options.
void Scene_Lounge::UpdateFadeOut() {
  PutPlayerIdle();
  SoundBank& bank = SoundBank::Instance();
  // The music fade counter is armed with 40 steps while alpha still stands at 0, before
  // FadeOutStep has moved it.
  if (fadeAlpha == 0) {
    bank.fadeCounter = kLeaveMusicSteps;
    bank.fadeLength = kLeaveMusicSteps;
  }
  if (FadeOutStep(fadeAlpha)) mode = LoungeMode::Leave;
  if (fadeBgm && Snd_IsPlaying(bank.Bgm[1]) != 0) bank.FadeBgmStep(1);
}

// Runs each frame until the scene changes; only the rest path stays for several frames.
void Scene_Lounge::UpdateLeave() {
  switch (leaveTo) {
    case LoungeExit::ToMission: sceneChanger->ChangeScene(nextScene); break;
    case LoungeExit::ToRest:
      // Counted once however long the rest screen stays: the mission moves on by one.
      if (restTimer == 0) ++Progress.missionNumber;
      Progress.missionDone = 0;
      // Entry 3 makes the next lounge visit save the progress at once.
      LoungeEntry = 3;
      player.hp = player.maxHp;
      player.sp = player.maxSp;
      ++restTimer;
      // An Event next scene is entered at once; otherwise the black rest screen holds for 100
      // frames.
      if (nextScene == SceneId::Event || restTimer >= kRestFrames) sceneChanger->ChangeScene(nextScene);
      break;
    case LoungeExit::ToTitle: sceneChanger->ChangeScene(SceneId::Title); break;
    case LoungeExit::ToOptions:
      // Stored for PlacePlayer's entry 4 when the lounge is entered again.
      LoungeReturnX = Truncated(player.posX);
      LoungeReturnY = Truncated(player.posY);
      ConfigReturn = 1;
      sceneChanger->ChangeScene(SceneId::Config);
      break;
  }
}

// RunTalk runs first each frame: it sets talkLines to the page count of talkId and hands page
// talkLine to the dialogue box.
void Scene_Lounge::UpdateTalk() {
  PutPlayerIdle();
  player.TickStateTimer();
  RunTalk(*this);
  if (talkLines == 0) {
    // A talk with no pages has nothing to wait for.
    talkLine = 0;
    mode = LoungeMode::Roam;
    return;
  }
  // The page stays until the dialogue box reports it done. The next page then follows, and after
  // the last one the talk closes.
  if (!DialogueBox::Instance().Update()) return;
  if (talkLine < talkLines - 1) {
    ++talkLine;
  } else {
    talkLine = 0;
    talkLines = 0;
    mode = LoungeMode::Roam;
  }
}

// Any Enter or Space closes the page; helpPresses is zeroed only by initialise.
void Scene_Lounge::UpdateHelp() {
  if (Pressed(Key::Enter)) ++helpPresses;
  if (Pressed(Key::Space)) ++helpPresses;
  // Enter and Space in the same frame count twice; the page still closes.
  if (helpPresses >= 1) {
    PlaySe(pageSounds.seMachineDecide2);
    mode = LoungeMode::Roam;
  }
}
