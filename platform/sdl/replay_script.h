// Replay scripts for tiva-replay (the format is described in replay_main.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace replay {

// The run's virtual clock is frame * 1000 / 60 milliseconds in an int, and a tap ends a
// frame later: later frames could never come.
constexpr int kLastReachableFrame = 2147483647 / 1000 - 1;
// A progress record, as in Save/savedata.dat.
constexpr size_t kResumeRecordSize = 124;

struct Event {
  enum class Kind { Down, Up, Shot, End, PadDown, PadUp, Stick, FocusLost };
  int frame = 0;
  Kind kind = Kind::End;
  int key = -1;      // Down, Up; the controller button for PadDown, PadUp
  std::string file;  // Shot
  int x = 0, y = 0;  // Stick
};

struct Script {
  std::vector<Event> events;  // ordered by frame, then by their order in the file
  int lastFrame = 0;          // the run stops after this frame
  // What a recorded run started from: the seed of Sys_Random and the bytes of
  // Save/system.dat. Scripts written by hand usually leave them out.
  std::optional<uint32_t> seed;
  std::optional<std::array<uint8_t, 8>> settings;
  // The record CONTINUE offered when the run started (Save/resume.dat), if any.
  std::optional<std::array<uint8_t, kResumeRecordSize>> resume;
  // The language the run was played in ("lang en"); without it, Japanese.
  std::optional<std::string> language;
};

// nullopt with a message naming the line when the script is malformed.
std::optional<Script> Parse(std::istream& in, std::string* error);

}  // namespace replay
