/*
 * Runs the options scene through fade-in, active, fade-out and leave states. While it is active,
 * this file handles the first page's rows (music volume and window mode) and passes the rows after
 * them to config_more. Once the Keys page is opened, it takes each frame's input and drawing until
 * it closes. Settings and Prefs are written when the scene ends. Leaving goes to the lounge or the
 * title, depending on ConfigReturn.
 */
#include "scenes/scene_config.h"

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/preferences.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "app/text.h"
#include "app/worded_pictures.h"
#include "scenes/config_more_rows.h"
#include "scenes/fade_sheet.h"

namespace {

constexpr int32_t kMaxVolume = 100;
// A held arrow changes the volume once, then every frame from its 31st frame on.
constexpr int32_t kRepeatAfter = 30;
// The cursor's highest row: 1 + 6 = 7.
constexpr int32_t kLastRow = 1 + config_more::kRowCount;

bool Pressed(int key) { return KeyCounter[key] == 1; }
bool Repeating(int key) { return KeyCounter[key] == 1 || KeyCounter[key] > kRepeatAfter; }

unsigned Grey(int level) { return Gfx_Color(level, level, level); }

// Grey levels of the two window-mode choices: {current mode, other mode}, by row.
struct ChoiceLevels {
  int32_t current;
  int32_t other;
};
constexpr ChoiceLevels kChoiceLevelsIdle = {180, 80};
constexpr ChoiceLevels kChoiceLevelsSelected = {255, 150};

}  // namespace

void Scene_Config::LoadResources() {
  bgImage = Gfx_LoadImage(PicturePath("Images/Config/Config_BG.png").c_str(), 0);
  barImage = Gfx_LoadImage("Images/Config/Config_Bar.png", 0);
  pointImage = Gfx_LoadImage("Images/Config/Config_Point.png", 0);
  blackImage = Gfx_LoadImage("Images/Common/black.png", 0);
  titleFont = Font_Create("M+ 1c black", 80, 10, 2, -1, -1, 0, -1);
  labelFont = Font_Create("M+ 1c black", 60, 10, 2, -1, -1, 0, -1);
  choiceFont = Font_Create("M+ 1c black", 30, 10, 2, -1, -1, 0, -1);
}

void Scene_Config::initialise() {
  LoadResources();
  state = ConfigState::FadeIn;
  // Starts fully black, so the scene appears through the fade.
  fadeAlpha = 255;
}

void Scene_Config::finalise() {
  // Written even when nothing changed, so leaving always leaves a valid file.
  WriteSettings();
  // Prefs is saved too, since the second page and the Keys page change it.
  SavePreferences();
  Gfx_FreeImage(bgImage, 0);
  Gfx_FreeImage(barImage, 0);
  Gfx_FreeImage(pointImage, 0);
  Gfx_FreeImage(blackImage, 0);
  Font_Free(titleFont);
  Font_Free(labelFont);
  Font_Free(choiceFont);
}

// Loads the images and fonts again, leaving the state, the cursor and the fade as they were.
void Scene_Config::reload() { LoadResources(); }

void Scene_Config::update() {
  switch (state) {
    case ConfigState::FadeIn:
      if (FadeInStep(fadeAlpha)) state = ConfigState::Active;
      break;
    case ConfigState::Active:
      UpdateActive();
      break;
    case ConfigState::FadeOut:
      if (FadeOutStep(fadeAlpha)) state = ConfigState::Leave;
      break;
    case ConfigState::Leave:
      LoungeEntry = 4;
      // A ConfigReturn of 1 goes back to the lounge, and any other value to the title.
      sceneChanger->ChangeScene(ConfigReturn == 1 ? SceneId::Lounge : SceneId::Title);
      break;
  }
}

void Scene_Config::UpdateMoreRows() {
  const int row = cursor - FirstMoreRow;
  // Both arrows are checked each frame, and each applies its own step.
  for (const int direction : {+1, -1}) {
    const int key = direction > 0 ? Key::Right : Key::Left;
    // Pressed becomes Step's first-frame flag, and the sound plays only when a setting changed.
    if (Repeating(key) && config_more::Step(row, direction, Pressed(key))) {
      Snd_Play(SoundBank::Instance().SysCursor, 1, 1);
    }
  }
  // The same Enter does not bind anything on the Keys page: Open makes the page wait for Enter's
  // release.
  if (row == config_more::Keys && Pressed(Key::Enter)) {
    Snd_Play(SoundBank::Instance().SysDecide, 1, 1);
    keysPage.Open();
  }
}

void Scene_Config::UpdateActive() {
  // While the Keys page is open it alone reads input. The Escape that closes it does not also
  // start the fade-out: this frame returns early, and after that the key no longer counts as
  // pressed.
  if (keysPage.IsOpen()) {
    keysPage.Update();
    return;
  }
  SoundBank& bank = SoundBank::Instance();
  const auto cursorSound = [&bank] { Snd_Play(bank.SysCursor, 1, 1); };

  // The cursor sound plays even when the cursor is already at the end.
  if (Pressed(Key::Up)) {
    cursorSound();
    if (cursor > BgmRow) --cursor;
  }
  if (Pressed(Key::Down)) {
    cursorSound();
    if (cursor < kLastRow) ++cursor;
  }
  // Rows from FirstMoreRow on belong to config_more, which numbers them from 0.
  if (cursor >= FirstMoreRow) {
    UpdateMoreRows();
  } else if (Repeating(Key::Right)) {
    if (cursor == BgmRow) {
      // The volume moves by 1 per repeat within 0..100, and at an end no sound plays.
      if (Settings.bgmVolume < kMaxVolume) {
        cursorSound();
        ++Settings.bgmVolume;
      }
    } else if (Pressed(Key::Right) && Settings.windowed != 0) {
      cursorSound();
      WindowModeChangePending = true;
      Settings.windowed = 0;
    }
  }
  // Left is handled apart from Right, so the test for the more rows is repeated here.
  if (cursor < FirstMoreRow && Repeating(Key::Left)) {
    if (cursor == BgmRow) {
      if (Settings.bgmVolume > 0) {
        cursorSound();
        --Settings.bgmVolume;
      }
    } else if (Pressed(Key::Left) && Settings.windowed == 0) {
      cursorSound();
      WindowModeChangePending = true;
      Settings.windowed = 1;
    }
  }
  if (Pressed(Key::Escape)) state = ConfigState::FadeOut;
  // Applied every frame, so a volume change is heard while the arrow is still held.
  bank.SetAllBgmVolume(Settings.bgmVolume);
}

void Scene_Config::DrawWindowRow() {
  // For example, selected and windowed: Window is drawn at 255 and Fullscreen at 150.
  const ChoiceLevels levels = cursor == WindowRow ? kChoiceLevelsSelected : kChoiceLevelsIdle;
  const bool windowed = Settings.windowed != 0;
  Font_Draw(355, 500, Text("options.window"), Grey(windowed ? levels.current : levels.other), choiceFont, 0);
  Font_Draw(755, 500, Text("options.fullscreen"), Grey(windowed ? levels.other : levels.current), choiceFont, 0);
}

void Scene_Config::draw() {
  if (keysPage.IsOpen()) {
    keysPage.Draw(bgImage, titleFont, choiceFont);
    // Each path draws the fade sheet last, so it covers the whole frame.
    DrawBlackSheet(blackImage, fadeAlpha);
    return;
  }
  const unsigned white = Gfx_Color(255, 255, 255);
  Gfx_Draw(0, 0, bgImage, 1);
  Font_Draw(440, 55, Text("options.title"), white, titleFont, 0);
  if (cursor >= FirstMoreRow) {
    // cursor - FirstMoreRow gives the more rows' own index, 0 for the effects volume.
    config_more::Draw(cursor - FirstMoreRow, choiceFont);
    DrawBlackSheet(blackImage, fadeAlpha);
    return;
  }
  Gfx_Draw(100, 290, barImage, 1);
  // The knob moves 5 pixels per volume step, from x 380 to 880.
  Gfx_Draw(Settings.bgmVolume * 5 + 380, 315, pointImage, 1);
  if (cursor == BgmRow) {
    // The selected music row is drawn as black text on a white box.
    Gfx_DrawBox(100, 295, 300, 365, white, 1);
    Font_Draw(125, 300, Text("options.bgm"), Gfx_Color(0, 0, 0), labelFont, 0);
  } else {
    Font_Draw(125, 300, Text("options.bgm"), white, labelFont, 0);
  }
  DrawWindowRow();
  config_more::DrawMoreHint(choiceFont);
  DrawBlackSheet(blackImage, fadeAlpha);
}
