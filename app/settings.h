// The settings file "Save/system.dat": 8 bytes, little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct SystemSettings {
  int32_t bgmVolume = 50;       // 0..100
  uint8_t windowed = 0;         // non-zero = windowed
  uint8_t chapterUnlocked = 0;  // the title offers the chapter list
  uint8_t reserved6 = 0;        // carried through unchanged
};

extern SystemSettings Settings;

// The title shows "chapter mode unlocked" once, on the visit after the story ends; not
// kept in the file, so a player who quits before seeing it is not told again.
extern bool ChapterNoticePending;

// Relative to the save root (app/save_files.h).
constexpr const char* kSettingsPath = "Save/system.dat";

// Missing or unreadable file: defaults, and the file is written. A short file or a
// volume outside 0..100 falls back to the default for what is bad; the next write
// repairs the file. Written as a new file renamed over the old one.
void LoadSettings();
void WriteSettings();
// The window mode for this run whatever the file says (the command line's --windowed
// and --fullscreen); the file keeps its own until the player switches the mode.
// Takes effect at the next LoadSettings.
void SetWindowedForThisRun(bool windowed);

// The end of the story: chapter mode is unlocked and written down at once, so a crash
// on the way back to the title cannot lose it. Only the first ending writes and
// raises the notice.
void UnlockChapterMode();

std::array<uint8_t, 8> EncodeSettings(const SystemSettings& s);
SystemSettings DecodeSettings(const uint8_t* bytes, size_t length);
