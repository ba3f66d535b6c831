/*
 * Runs the program from start to end. Startup sets up the platform, settings, fonts and scene
 * manager, and RunIteration does one frame. GameMain calls Sys_Present before the first iteration
 * and after each one until something stops the loop, then Shutdown frees everything. Scenes talk
 * back through three globals: KeyCounter, QuitRequested and WindowModeChangePending.
 */
#include "app/main_loop.h"

#include <string>

#include "app/keys.h"
#include "app/platform.h"
#include "app/preferences.h"
#include "app/settings.h"
#include "app/text.h"

int32_t KeyCounter[256] = {};
bool QuitRequested = false;
bool WindowModeChangePending = false;

namespace {
constexpr const char* kFontFiles[2] = {"Font/mplus-1c-black.ttf", "Font/mplus-1c-medium.ttf"};
}

bool MainLoop::Startup(SceneFactory factory) {
  Sys_SetLogging(0);
  Sys_SetWindowTitle("Tiva_Demo");
  Sys_SetWindowIcon(100);
  Sys_UseArchives(1);
  Sys_SetArchiveExtension("yrz");
  LoadSettings();
  Sys_SetScreenMode(1280, 720, 16, 60);
  if (Sys_SetWindowed(Settings.windowed != 0 ? 1 : 0) != 0) return false;
  if (Sys_Init() != 0) return false;
  if (Gfx_SetTarget(GFX_SCREEN_BACK) != 0) return false;
  for (const char* file : kFontFiles) {
    if (Sys_RegisterFontFile(file) > 0) continue;
    // The Japanese catalogue adds an English line, readable where a dialog has no
    // Japanese font.
    const std::string text = TextFormat("message.font_failed", {file});
    Sys_MessageBox(text.c_str(), "Tiva");
  }
  sceneMgr = std::make_unique<SceneMgr>(std::move(factory));
  sceneMgr->initialise();
  frameBase = 0;
  frameIndex = 0;
  return true;
}

void MainLoop::ReadKeys() {
  char keys[256] = {};
  Sys_ReadKeys(keys);
  // Each counter is the number of consecutive frames its key has been down: 1 on the frame it goes
  // down, 0 while it is up.
  for (int k = 0; k < 256; ++k) KeyCounter[k] = keys[k] != 0 ? KeyCounter[k] + 1 : 0;
}

bool MainLoop::AltEnterFired() const {
  const int enter = KeyCounter[Key::Enter];
  const int left = KeyCounter[Key::LeftAlt];
  const int right = KeyCounter[Key::RightAlt];
  // Fires only on the frame the second key of the pair goes down. With Alt held and Enter newly
  // pressed, enter is 1 and Alt above 1, so it fires; on the next frame both exceed 1, so holding
  // them toggles once.
  return (enter == 1 && (left > 1 || right > 1)) || (enter > 1 && (left == 1 || right == 1));
}

MainLoop::Result MainLoop::RunIteration() {
  if (Sys_ProcessMessages() != 0) return Result::Quit;
  if (Sys_ClearScreen() != 0) return Result::Quit;
  ReadKeys();

  // Re-reading the clock every 60 frames stops integer rounding from piling up: the 3rd frame's
  // target is frameBase + 50, the 60th's frameBase + 1000.
  if (frameIndex == 0 || frameIndex == 60) {
    frameIndex = 0;
    frameBase = Sys_NowMs();
  }
  ++frameIndex;

  if (AltEnterFired()) {
    WindowModeChangePending = true;
    Settings.windowed = Settings.windowed != 0 ? 0 : 1;
  }

  if (WindowModeChangePending) {
    // Switching the mode invalidates image and font handles, so the scenes reload; this frame
    // skips update, draw and pacing.
    if (Sys_SetWindowed(Settings.windowed != 0 ? 1 : 0) != 0) return Result::Abort;
    Gfx_SetTarget(GFX_SCREEN_BACK);
    sceneMgr->reload();
    WindowModeChangePending = false;
    WriteSettings();
    return Result::Continue;
  }

  sceneMgr->update();
  sceneMgr->draw();
  if (Prefs.frameTime) {
    frameTime.Frame(Sys_NowMs());
    frameTime.Draw();
  } else {
    frameTime.Forget();
  }
  if (QuitRequested) return Result::Quit;

  // The wait ends on the target itself, not a whole number of milliseconds after the
  // clock was read: a frame that wakes late would make its block start late too.
  const int target = frameBase + frameIndex * 1000 / 60;
  if (target - Sys_NowMs() > 0) Sys_SleepUntil(target);
  return Result::Continue;
}

void MainLoop::Shutdown() {
  if (sceneMgr) sceneMgr->finalise();
  sceneMgr.reset();
  Gfx_FreeAllImages(0);
  Snd_FreeAll(0);
  Font_FreeAll();
  Sys_End();
}

int GameMain(SceneFactory factory) {
  MainLoop loop;
  if (!loop.Startup(std::move(factory))) return 1;
  if (Sys_Present() == 0) {
    for (;;) {
      const MainLoop::Result result = loop.RunIteration();
      if (result == MainLoop::Result::Abort) return 1;
      if (result == MainLoop::Result::Quit) break;
      if (Sys_Present() != 0) break;
    }
  }
  loop.Shutdown();
  return 0;
}
