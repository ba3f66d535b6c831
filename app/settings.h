// The settings file "Save/system.dat": 8 bytes, little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct SystemSettings {
  int32_t bgmVolume = 50;       // 0..100
  uint8_t windowed = 0;         // non-zero = windowed
  uint8_t chapterUnlocked = 0;  // copied by the title, never acted on
  uint8_t reserved6 = 0;        // carried through unchanged
};

extern SystemSettings Settings;

// Relative to the save root (app/save_files.h).
constexpr const char* kSettingsPath = "Save/system.dat";

// Missing or unreadable file: defaults, and the file is written. A short file or a
// volume outside 0..100 falls back to the default for what is bad; the next write
// repairs the file. Written as a new file renamed over the old one.
void LoadSettings();
void WriteSettings();

std::array<uint8_t, 8> EncodeSettings(const SystemSettings& s);
SystemSettings DecodeSettings(const uint8_t* bytes, size_t length);
