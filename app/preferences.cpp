/*
 * Reads and writes the player's text settings file. DecodePreferences turns the file's text into a
 * Preferences, starting from the defaults and warning about each line it cannot use.
 * EncodePreferences writes every field back under a header of comments. LoadPreferences and
 * SavePreferences tie these to the path set by SetPreferencesPath, and onDisk keeps what the file
 * last held, so saving unchanged settings writes nothing.
 */
#include "app/preferences.h"

#include <cerrno>
#include <sstream>
#include <vector>
#include <sys/stat.h>

#include "app/save_files.h"
#include "app/text.h"
#include "app/warn.h"

Preferences Prefs;

namespace {

std::string path;
Preferences onDisk;  // what the file holds, so an unchanged set is never written

constexpr struct {
  WindowSize size;
  const char* name;
} kWindowSizes[] = {
    {WindowSize::Fit, "fit"},
    {WindowSize::Scale1, "1"},
    {WindowSize::Scale1_5, "1.5"},
    {WindowSize::Scale2, "2"},
};

// Only spaces, tabs and carriage returns are cut, the last so that files with CRLF endings read
// the same: " a = 1\r" gives "a = 1".
std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Accepts exact lower-case words only, so "On" is refused; on refusal *out is untouched and the
// default stays.
bool ParseSwitch(const std::string& value, bool* out) {
  if (value == "on" || value == "true" || value == "1") return *out = true, true;
  if (value == "off" || value == "false" || value == "0") return *out = false, true;
  return false;
}

// Allowing at most three digits keeps stoi from throwing or overflowing: "007" gives 7, while
// "101" and "-5" are refused.
bool ParseVolume(const std::string& value, int* out) {
  if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const int v = std::stoi(value);
  if (v > 100) return false;
  *out = v;
  return true;
}

bool ParseLanguage(const std::string& value, std::string* out) {
  // A code as the catalogues name them: two or three lower-case letters.
  if (value.size() < 2 || value.size() > 3 || value.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
    return false;
  *out = value;
  return true;
}

// Creates every folder above the file, one level at a time: "/home/u/tiva/settings.conf" makes
// /home, /home/u and /home/u/tiva. The search starts at index 1 so a leading slash never asks for
// an empty folder name; it stops at the first failure other than an existing folder.
void MakeFolders(const std::string& file) {
  for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
    const std::string folder = file.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

}  // namespace

const char* WindowSizeName(WindowSize size) {
  for (const auto& w : kWindowSizes) {
    if (w.size == size) return w.name;
  }
  return "fit";
}

std::string EncodePreferences(const Preferences& p) {
  std::ostringstream out;
  out << "# Tiva's settings. Edit while the game is not running; a line the game cannot\n"
         "# read is ignored (it says so on the terminal) and its default used.\n"
         "# language: ja or en; left out, the game follows the desktop's language.\n"
         "# effects_volume: 0 to 100. window_size: fit, 1, 1.5 or 2.\n"
         "# frame_time, offscreen_arrows: on or off.\n"
         "# key.<action> / pad.<action>: a key or pad button, as the Keys page names it.\n";
  // Written only when set, so an empty language (follow the desktop) stays empty after a reload.
  if (!p.language.empty()) out << "language = " << p.language << "\n";
  out << "effects_volume = " << p.effectsVolume << "\n"
      << "window_size = " << WindowSizeName(p.windowSize) << "\n"
      << "frame_time = " << (p.frameTime ? "on" : "off") << "\n"
      << "offscreen_arrows = " << (p.offscreenArrows ? "on" : "off") << "\n";
  for (const auto& [key, value] : p.bindings) out << key << " = " << value << "\n";
  return out.str();
}

// Line numbers count blank lines and comments too, so a warning names the file's own line; a key
// given twice ends with its last good value.
Preferences DecodePreferences(const std::string& text, void (*warn)(const std::string& line)) {
  Preferences p;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t equals = line.find('=');
    const std::string lineNumber = std::to_string(number);
    if (equals == std::string::npos) {
      warn(TextFormat("error.prefs.no_equals", {lineNumber, line}));
      continue;
    }
    const std::string key = Trim(line.substr(0, equals));
    const std::string value = Trim(line.substr(equals + 1));
    bool ok = true;
    if (key == "language") {
      ok = ParseLanguage(value, &p.language);
    } else if (key == "effects_volume") {
      ok = ParseVolume(value, &p.effectsVolume);
    } else if (key == "window_size") {
      ok = false;
      for (const auto& w : kWindowSizes) {
        // Exact match only, so "1.50" or "Fit" counts as a bad value.
        if (value == w.name) p.windowSize = w.size, ok = true;
      }
    } else if (key == "frame_time") {
      ok = ParseSwitch(value, &p.frameTime);
    } else if (key == "offscreen_arrows") {
      ok = ParseSwitch(value, &p.offscreenArrows);
    } else if ((key.rfind("key.", 0) == 0 || key.rfind("pad.", 0) == 0) && key.size() > 4) {
      ok = !value.empty();
      if (ok) p.bindings[key] = value;
    } else {
      warn(TextFormat("error.prefs.unknown", {lineNumber, key}));
      continue;
    }
    if (!ok) warn(TextFormat("error.prefs.bad_value", {lineNumber, value, key}));
  }
  return p;
}

void SetPreferencesPath(const std::string& p) { path = p; }
const std::string& PreferencesPath() { return path; }

void LoadPreferences() {
  Prefs = Preferences{};
  onDisk = Prefs;
  if (path.empty()) return;
  // A settings file is a few hundred bytes; anything far larger is not one.
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFileSafely(path, 64 * 1024, &bytes, &error)) {
    // A failed read with no error text passes silently; Prefs then keeps the defaults set above.
    if (!error.empty()) WarnText("error.prefs.unreadable", {path, error});
    return;
  }
  const std::string text(bytes.begin(), bytes.end());
  Prefs = DecodePreferences(text, Warn);
  onDisk = Prefs;
}

bool SavePreferences() {
  if (path.empty() || Prefs == onDisk) return true;
  const std::string text = EncodePreferences(Prefs);
  MakeFolders(path);
  if (!ReplaceFileSafely(path, reinterpret_cast<const uint8_t*>(text.data()), text.size())) return false;
  // onDisk changes only after a successful write, so a failed save is tried again on the next
  // call.
  onDisk = Prefs;
  return true;
}
