// Any replay script: parsing ends, and an accepted script only names frames a run reaches.
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/sdl/replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto script = replay::Parse(in, &error);
  if (!script) return 0;
  for (const replay::Event& e : script->events) {
    if (e.frame < 0 || e.frame > replay::kLastReachableFrame + 1) std::abort();
  }
  return 0;
}
