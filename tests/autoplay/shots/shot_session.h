// The real game over the real SDL backend, off screen with a virtual clock, driven frame
// by frame with the keys a pilot planned: what every mode of tiva-autoplay-shots shares.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_loop.h"

class ShotSession {
 public:
  // Starts the loop with `factory` (off screen, virtual clock, Sys_Random seeded).
  bool Start(uint32_t seed, SceneFactory factory);
  // One frame with exactly `keys` down; false once the game has stopped.
  bool Frame(const std::vector<int>& keys);
  // The picture the last frame drew.
  bool Save(const std::filesystem::path& file) const;
  void Stop();

  Task* Current() const { return loop.Scenes()->Current(); }
  int FrameCount() const { return frame; }

 private:
  MainLoop loop;
  std::vector<int> down;
  int frame = 0;
  bool started = false;
  bool owesPresent = false;
};
