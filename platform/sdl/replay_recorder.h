// Writes a run as tiva-replay's script while it is being played (tiva --record), so
// that a player's problem can be played back frame for frame.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/sdl_backend.h"

namespace replay {

// The file starts with the seed and the language and, from the first frame, the settings the run
// loaded; then each frame's key changes and focus losses, written as that frame is
// read, so a crash or a kill loses nothing that came before it. Finish adds the last
// frame as the script's end.
class Recorder : public sdl_backend::InputRecorder {
 public:
  Recorder() = default;
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Creates or empties the file. False, with the reason, when it cannot.
  bool Open(const std::string& path, uint32_t seed, const std::string& comment, std::string* error);
  void KeysRead(const char* keys256) override;
  void FocusLossTaken() override;
  // The end line, flushed to the disk; false when any write of the run failed (the
  // failure has been said on standard error).
  bool Finish();

 private:
  void Write(const std::string& text);

  int fd = -1;
  std::string path;
  int frame = -1;  // the frame whose keys were read last
  char previous[256] = {};
  bool failed = false;
};

}  // namespace replay
