/*
 * Finds the game's data folder and the player's own folders on a desktop. DataFolderCandidates
 * lists where to look, FirstDataFolder picks the first that HoldsGameData accepts, and
 * TriedFolders words the same list for a message when none does. The player's folders follow the
 * XDG variables, with a fallback under the home folder.
 */
#include "platform/sdl/desktop_folders.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/text.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Names are compared lowercased, so "Images" or "IMAGES.YRZ" count; a folder that cannot be
// listed, or whose listing fails partway, counts as holding neither entry.
bool HasEntry(const fs::path& folder, const std::string& dirName, const std::string& archiveName) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = Lower(it->path().filename().string());
    if (name == dirName && it->is_directory(ec)) return true;
    if (name == archiveName && it->is_regular_file(ec)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const std::string& given, const std::string& programPath,
                                              const std::string& dataFromProgram,
                                              const std::string& installedDataDir) {
  // A folder from the command line is the only candidate, even when it does not exist.
  if (!given.empty()) return {given};
  std::vector<std::string> folders;
  // Paths are normalized before comparing, so bin/data and bin/./data are kept once, at the place
  // where they first appeared.
  auto add = [&folders](const fs::path& p) {
    const std::string s = p.lexically_normal().string();
    if (std::find(folders.begin(), folders.end(), s) == folders.end()) folders.push_back(s);
  };
  // With no program path only the installed folder is tried, and with neither the list is empty.
  if (!programPath.empty()) {
    const fs::path bin = fs::path(programPath).parent_path();
    add(bin / "data");
    if (!dataFromProgram.empty()) add(bin / dataFromProgram);
  }
  if (!installedDataDir.empty()) add(installedDataDir);
  return folders;
}

bool HoldsGameData(const std::string& folder) {
  return HasEntry(folder, "images", "images.yrz") && HasEntry(folder, "sounds", "sounds.yrz");
}

std::string FirstDataFolder(const std::vector<std::string>& candidates) {
  for (const std::string& folder : candidates) {
    if (!HoldsGameData(folder)) continue;
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    // A path that cannot be made absolute is returned as given.
    return ec ? folder : absolute.string();
  }
  return {};
}

std::string TriedFolders(const std::vector<std::string>& candidates) {
  std::string text = std::string(Text("error.start.looked_in")) + "\n";
  for (const std::string& folder : candidates) text += "  " + folder + "\n";
  return text + Text("error.start.name_data");
}

std::string ThisProgramPath() {
  std::error_code ec;
  // When the link cannot be read the result is empty, which DataFolderCandidates takes as no
  // program folder.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

namespace {

// $<variable>/tiva, or the fallback under the home folder; relative paths are invalid
// in the XDG variables and are ignored.
std::optional<fs::path> XdgFolder(const char* variable, const fs::path& underHome) {
  const char* xdg = std::getenv(variable);
  // Only an absolute value counts; an empty or relative one falls through to HOME, which must be
  // absolute too, and with neither there is no folder.
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "tiva";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return fs::path(home) / underHome / "tiva";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> UserDataFolder() {
  const auto folder = XdgFolder("XDG_DATA_HOME", fs::path(".local") / "share");
  return folder ? std::optional(folder->string()) : std::nullopt;
}

std::optional<std::string> PreferencesFile() {
  const auto folder = XdgFolder("XDG_CONFIG_HOME", ".config");
  return folder ? std::optional((*folder / "settings.conf").string()) : std::nullopt;
}
