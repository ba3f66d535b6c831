// Where the game's data is found and where the player's own files go.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The folders that may hold the data, in the order they are tried: only the one
// given on the command line when there is one; else the folder "data" beside the
// program (where the build puts it), then the install's data folder reached from the
// program's folder (dataFromProgram, such as ../share/tiva: an install moved or
// unpacked elsewhere whole), then the install's data folder by its full path.
std::vector<std::string> DataFolderCandidates(const std::string& given, const std::string& programPath,
                                              const std::string& dataFromProgram,
                                              const std::string& installedDataDir);
// A folder with the pictures and sounds, as loose folders or archives.
bool HoldsGameData(const std::string& folder);
// The first of `candidates` that holds the data, made absolute; empty when none does.
std::string FirstDataFolder(const std::vector<std::string>& candidates);
// Where the data was looked for, for a message that says it was not found: "Looked
// in:" and the folders, one a line, then how to name another.
std::string TriedFolders(const std::vector<std::string>& candidates);
// This program's own file, from /proc; empty when it cannot be read.
std::string ThisProgramPath();

// $XDG_DATA_HOME/tiva, or ~/.local/share/tiva when that is unset or not absolute.
// Nothing when neither can be named.
std::optional<std::string> UserDataFolder();
// $XDG_CONFIG_HOME/tiva/settings.conf, or ~/.config/tiva/settings.conf likewise.
std::optional<std::string> PreferencesFile();
