// Start-up, the 60-frames-per-second loop and shutdown.
#pragma once

#include <cstdint>
#include <memory>

#include "app/frame_time_overlay.h"
#include "app/scene_mgr.h"

extern int32_t KeyCounter[256];
extern bool QuitRequested;
extern bool WindowModeChangePending;

class MainLoop {
 public:
  enum class Result { Continue, Quit, Abort };

  // Platform set-up, settings, fonts and the title scene. False = the platform failed
  // and nothing was created. Tests hand in probe scenes through the factory.
  bool Startup(SceneFactory factory = CreateScene);
  // One loop iteration, without the trailing present: messages, clear, keys, timing,
  // then either the window-mode switch or the scene's update and draw, then pacing.
  Result RunIteration();
  void Shutdown();

  SceneMgr* Scenes() const { return sceneMgr.get(); }

 private:
  void ReadKeys();
  bool AltEnterFired() const;

  std::unique_ptr<SceneMgr> sceneMgr;
  int frameBase = 0;
  int frameIndex = 0;
  FrameTimeOverlay frameTime;
};

// The whole program: 0 when it ended normally, 1 when the platform failed (no display
// at start-up, or a screen mode switch that could not be made).
int GameMain(SceneFactory factory = CreateScene);
