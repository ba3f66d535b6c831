// Replay scripts for tiva-replay (the format is described in replay_main.cpp).
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace replay {

struct Event {
  enum class Kind { Down, Up, Shot, End };
  int frame = 0;
  Kind kind = Kind::End;
  int key = -1;      // Down, Up
  std::string file;  // Shot
};

struct Script {
  std::vector<Event> events;  // ordered by frame, then by their order in the file
  int lastFrame = 0;          // the run stops after this frame
};

// nullopt with a message naming the line when the script is malformed.
std::optional<Script> Parse(std::istream& in, std::string* error);

}  // namespace replay
