#include "app/settings.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/save_files.h"

SystemSettings Settings;
bool ChapterNoticePending = false;

std::array<uint8_t, 8> EncodeSettings(const SystemSettings& s) {
  const auto v = static_cast<uint32_t>(s.bgmVolume);
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24), s.windowed, s.chapterUnlocked, s.reserved6, 0};
}

SystemSettings DecodeSettings(const uint8_t* bytes, size_t length) {
  SystemSettings s;
  if (length >= 4) {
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
      std::fprintf(stderr, "tiva: cannot read %s (%s); the settings start from their defaults.\n", path.c_str(),
                   error.c_str());
    }
    Settings = SystemSettings{};
    WriteSettings();
    return;
  }
  Settings = DecodeSettings(bytes.data(), bytes.size());
}

void WriteSettings() {
  const auto bytes = EncodeSettings(Settings);
  ReplaceFileSafely(SaveFilePath(kSettingsPath), bytes.data(), bytes.size());
}

void UnlockChapterMode() {
  if (Settings.chapterUnlocked != 0) return;
  Settings.chapterUnlocked = 1;
  ChapterNoticePending = true;
  WriteSettings();
}
