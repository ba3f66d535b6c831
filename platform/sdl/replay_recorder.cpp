#include "platform/sdl/replay_recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/resume_record.h"
#include "app/settings.h"
#include "app/text.h"
#include "app/warn.h"
#include "platform/sdl/key_map.h"

namespace replay {
namespace {

// The table's name where the key has one, so that a player's file reads as keys.
std::string KeyName(int key) {
  for (const sdl_backend::KeyEntry* e = sdl_backend::KeyTableBegin(); e != sdl_backend::KeyTableEnd(); ++e) {
    if (e->key == key) return e->name;
  }
  char number[8];
  std::snprintf(number, sizeof number, "0x%02X", key);
  return number;
}

// " 32 00 01 ...": each byte as two hex digits after a space.
template <typename Bytes>
std::string HexBytes(const Bytes& bytes) {
  std::string text;
  for (uint8_t b : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", b);
    text += hex;
  }
  return text;
}

}  // namespace

Recorder::~Recorder() {
  if (fd >= 0) close(fd);
}

bool Recorder::Open(const std::string& file, uint32_t seed, const std::string& comment, std::string* error) {
  // Only a regular file: a FIFO would hold the game up until someone reads it, and
  // the open must not wait to find that out.
  fd = open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error != nullptr) *error = errno == ENXIO ? Text("error.file.not_regular") : std::strerror(errno);
    return false;
  }
  struct stat info {};
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!regular || ftruncate(fd, 0) != 0) {
    if (error != nullptr) *error = regular ? std::strerror(errno) : Text("error.file.not_regular");
    close(fd);
    fd = -1;
    return false;
  }
  path = file;
  Write("# " + comment + "\nseed " + std::to_string(seed) + "\nlang " + CurrentLanguage() + "\n");
  return !failed;
}

void Recorder::KeysRead(const char* keys256) {
  ++frame;
  std::string lines;
  if (frame == 0) {
    lines = "settings" + HexBytes(EncodeSettings(Settings)) + "\n";
    // The title's rows depend on the save it finds, which a replay's folder lacks.
    if (const ResumeChoice saved = FindResumeRecord(); saved.found) {
      lines += "continue" + HexBytes(EncodeSaveRecord(saved.record)) + "\n";
    }
  }
  for (int k = 0; k < 256; ++k) {
    const bool down = keys256[k] != 0;
    if (down == (previous[k] != 0)) continue;
    previous[k] = down ? 1 : 0;
    lines += std::to_string(frame) + (down ? " down " : " up ") + KeyName(k) + "\n";
  }
  if (!lines.empty()) Write(lines);
}

void Recorder::FocusLossTaken() {
  // Taken before the first frame, it changes nothing a replay could show.
  if (frame >= 0) Write(std::to_string(frame) + " focus lost\n");
}

bool Recorder::Finish() {
  if (fd < 0) return false;
  Write(std::to_string(frame < 0 ? 0 : frame) + " end\n");
  if (fsync(fd) != 0 && !failed) {
    failed = true;
    WarnText("error.record.not_written", {path, std::strerror(errno)});
  }
  close(fd);
  fd = -1;
  return !failed;
}

void Recorder::Write(const std::string& text) {
  // Straight to the file, unbuffered: whatever ends the run, every frame read so far
  // is on the disk's way.
  const char* bytes = text.data();
  size_t size = text.size();
  while (size > 0 && !failed) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = true;
      const std::string why = std::strerror(n < 0 ? errno : ENOSPC);
      WarnText("error.record.stopped", {path, why});
      return;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace replay
