/*
 * Keeps the settings in memory and in their 8-byte file, with the command line's window mode laid
 * over the file's. LoadSettings reads or recreates the file and notes the file's own mode in
 * fileWindowed. WriteSettings writes that mode back until the player picks one.
 */
#include "app/settings.h"

#include <optional>
#include <string>
#include <vector>

#include "app/save_files.h"
#include "app/warn.h"

SystemSettings Settings;
bool ChapterNoticePending = false;

namespace {

// --windowed or --fullscreen: the mode of this run, and the file's own, which the file
// keeps until the player switches the mode themselves.
std::optional<uint8_t> runWindowed;
uint8_t fileWindowed = 0;

void Write(const SystemSettings& s) {
  const auto bytes = EncodeSettings(s);
  ReplaceFileSafely(SaveFilePath(kSettingsPath), bytes.data(), bytes.size());
}

}  // namespace

void SetWindowedForThisRun(bool windowed) { runWindowed = windowed ? 1 : 0; }

std::array<uint8_t, 8> EncodeSettings(const SystemSettings& s) {
  // Volume 50 encodes as 50, 0, 0, 0, followed by the mode, the chapter flag, reserved6 and a zero
  // eighth byte.
  const auto v = static_cast<uint32_t>(s.bgmVolume);
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24), s.windowed, s.chapterUnlocked, s.reserved6, 0};
}

SystemSettings DecodeSettings(const uint8_t* bytes, size_t length) {
  SystemSettings s;
  if (length >= 4) {
    // Read little-endian; a value outside 0..100, such as -1 or 101, leaves the default 50.
    const int32_t v = static_cast<int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                           (static_cast<uint32_t>(bytes[3]) << 24));
    if (v >= 0 && v <= 100) s.bgmVolume = v;
  }
  if (length >= 5) s.windowed = bytes[4];
  if (length >= 6) s.chapterUnlocked = bytes[5];
  if (length >= 7) s.reserved6 = bytes[6];
  return s;
}

void LoadSettings() {
  const std::string path = SaveFilePath(kSettingsPath);
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFileSafely(path, 8, &bytes, &error)) {
    if (!error.empty()) {
      WarnText("error.settings.unreadable", {path, error});
    }
    Settings = SystemSettings{};
    Write(Settings);
  } else {
    Settings = DecodeSettings(bytes.data(), bytes.size());
  }
  fileWindowed = Settings.windowed;
  if (runWindowed) Settings.windowed = *runWindowed;
}

void WriteSettings() {
  SystemSettings s = Settings;
  // Example: the file says fullscreen and the run says --windowed. While Settings.windowed stays
  // non-zero, the file keeps 0; once the player switches, the mode no longer matches the run's and
  // is written as theirs.
  if (runWindowed && (Settings.windowed != 0) == (*runWindowed != 0)) {
    s.windowed = fileWindowed;
  } else {
    runWindowed.reset();  // the player chose a mode: it is theirs from now on
  }
  Write(s);
}

void UnlockChapterMode() {
  if (Settings.chapterUnlocked != 0) return;
  Settings.chapterUnlocked = 1;
  ChapterNoticePending = true;
  WriteSettings();
}
