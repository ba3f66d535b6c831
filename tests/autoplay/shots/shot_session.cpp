/*
 * Drives the real main loop one frame at a time over the SDL backend, configured off screen with a
 * virtual clock and a seeded random source. Start must come first; each Frame then presents the
 * previous frame, sets the clock and the scripted keys, and runs one iteration. Save reads the
 * back buffer, so it belongs between one Frame and the next. Stop releases every held key.
 */
#include "tests/autoplay/shots/shot_session.h"

#include <algorithm>

#include "app/platform.h"
#include "platform/sdl/sdl_backend.h"

bool ShotSession::Start(uint32_t seed, SceneFactory factory) {
  sdl_backend::Options options;
  options.offscreen = true;
  options.virtualClock = true;
  options.seed = seed;
  sdl_backend::Configure(options);
  sdl_backend::SetVirtualNowMs(0);
  started = loop.Startup(std::move(factory));
  return started && Sys_Present() == 0;
}

bool ShotSession::Frame(const std::vector<int>& keys) {
  // The last frame stays on the back buffer until now, so it could be saved.
  if (owesPresent && Sys_Present() != 0) return false;
  // Time follows the frame count alone, in whole milliseconds: frame 1 is 16 ms and frame 60 is
  // 1000 ms.
  sdl_backend::SetVirtualNowMs(frame * 1000 / 60);
  // Only keys held last frame and missing now are released, so a key held across frames is never
  // seen to bounce.
  for (int k : down) {
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) sdl_backend::SetScriptedKey(k, false);
  }
  for (int k : keys) sdl_backend::SetScriptedKey(k, true);
  down = keys;
  ++frame;
  owesPresent = true;
  return loop.RunIteration() == MainLoop::Result::Continue;
}

bool ShotSession::Save(const std::filesystem::path& file) const { return sdl_backend::SaveBackBufferPng(file.string()); }

void ShotSession::Stop() {
  if (!started) return;
  for (int k : down) sdl_backend::SetScriptedKey(k, false);
  down.clear();
  loop.Shutdown();
  started = false;
}
