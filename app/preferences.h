// The player's own preferences beyond "Save/system.dat": a small text file in the desktop's
// configuration folder ($XDG_CONFIG_HOME/tiva/settings.conf), one `key = value` a line,
// that a player may edit by hand. At their defaults every scene draws and sounds as it
// always has, so replays and tests, which never read this file, keep their pictures.
#pragma once

#include <map>
#include <string>

enum class WindowSize { Fit, Scale1, Scale1_5, Scale2 };

struct Preferences {
  std::string language;        // "" = follow the desktop's locale
  int effectsVolume = 100;     // 0..100, applied to every sound effect and the typing
  WindowSize windowSize = WindowSize::Fit;
  bool frameTime = false;      // the frame-time overlay
  bool offscreenArrows = false;  // arrows at the edge pointing to enemies out of view
  // "key.<action>" and "pad.<action>" to a key or button name; only what the player
  // changed is here, the platform layer knows the defaults and checks the names.
  std::map<std::string, std::string> bindings;

  bool operator==(const Preferences&) const = default;
};

extern Preferences Prefs;

// Where the file lives; empty (the default) means nowhere: nothing is read or written,
// as in tests and replays. The real game sets it at start-up.
void SetPreferencesPath(const std::string& path);
const std::string& PreferencesPath();

// Reads the file into Prefs. A missing file gives the defaults and is not created; an
// unknown key or a bad value is said once on standard error and its default kept.
void LoadPreferences();
// Writes Prefs if they differ from what the file last held; true when the file is as
// Prefs say afterwards.
bool SavePreferences();

// The file's text for `p`, and `p` from a text (`warn` receives one line per problem).
std::string EncodePreferences(const Preferences& p);
Preferences DecodePreferences(const std::string& text, void (*warn)(const std::string& line));

const char* WindowSizeName(WindowSize size);
