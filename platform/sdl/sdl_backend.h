// Controls of the SDL backend beyond the platform operations, for the replay tool,
// the backend's tests and the benchmarks. The game itself never calls these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdl_backend {

struct Options {
  // No visible window: the window stays 1280 x 720 in either screen mode so that
  // pictures read back are always the logical screen, and the keyboard and real game
  // controllers are ignored (keys come from SetScriptedKey, pads from virtual_pad.h).
  bool offscreen = false;
  // Sys_NowMs returns the time set by SetVirtualNowMs, Sys_Sleep returns at once and
  // sounds end by that clock, so a run does not depend on the machine's speed.
  bool virtualClock = false;
  // Seed of Sys_Random; 0 = seed from the time of day.
  uint32_t seed = 0;
  // Threads that help the software renderer blend, besides the game's own; -1 = one
  // fewer than the processors, at most three.
  int drawHelpers = -1;
  // Each present appends the monotonic clock's nanoseconds here, for tools that
  // measure the frame pacing; null = no log.
  std::vector<int64_t>* presentLog = nullptr;
  // F12 saves the current frame as a PNG here (created when needed); empty = no screenshots.
  std::string screenshotFolder;
};

// Takes effect at the next Sys_Init.
void Configure(const Options& options);
// For tools over the real backend without the game loop: configures off screen with a
// virtual clock and the given seed, then starts a 1280 x 720 screen ready to draw into.
// False when the platform does not start.
bool StartOffscreen(uint32_t seed, int drawHelpers = -1);
void SetVirtualNowMs(int ms);
// A scripted key stays down until released.
void SetScriptedKey(int key, bool down);

// Sees what the game reads from the player, for recording a run (tiva --record): the
// 256 key bytes of every Sys_ReadKeys, and each focus loss Sys_TakeFocusLoss reports.
class InputRecorder {
 public:
  virtual ~InputRecorder() = default;
  virtual void KeysRead(const char* keys256) = 0;
  virtual void FocusLossTaken() = 0;
};
// Not owned; nullptr stops recording.
void SetInputRecorder(InputRecorder* recorder);
// For replays: the game hears of a lost focus as if the window had lost it.
void ScriptFocusLoss();
// Replaces the renderer's helper threads (see Options::drawHelpers), so that a
// benchmark can compare both ways within one run.
void SetDrawHelpers(int helpers);
// Bands of the screen the game's thread drew again because a helper was too slow.
long BandsTakenOver();
// Frames that repeated the last one exactly, so that the screen and the window held
// them already and nothing was drawn, since Sys_Init.
long FramesRepeated();
// Times the queued copies had to land before the present, because SDL was to draw
// into the screen or something read it, since Sys_Init: each splits a frame's blending.
long EarlyFlushes();

// Lands every draw asked for so far; present and read-back do this themselves.
// For benchmarks that time drawing apart from presenting.
void FinishDrawing();

// The back buffer as drawn so far this frame (read it before Sys_Present), ARGB8888.
std::vector<uint32_t> ReadBackBuffer(int* width, int* height);
bool SaveBackBufferPng(const std::string& path);
// What F12 does: the frame drawn so far into a new file of the screenshot folder.
void SaveScreenshot();

// What a larger full screen or a user's resize does to the window; for tests.
void SetWindowSize(int width, int height);
// The window as last presented (ARGB8888), where the window has a surface of its own
// (SDL's software path); empty otherwise. For tests of scaling and letterboxing.
std::vector<uint32_t> ReadWindow(int* width, int* height);

// Pictures the window system has been given since the program started; a frame
// that repeats the last one shown is not given again.
long WindowUpdates();

// Introspection for tests.
std::string RendererName();
bool AudioIsDummy();
int LiveImageHandles();
int LiveSoundHandles();
int LiveFontHandles();
int CachedTextCount();
// Text rasterisations since Sys_Init (a cache hit does not count).
int TextRenderCount();

}  // namespace sdl_backend
