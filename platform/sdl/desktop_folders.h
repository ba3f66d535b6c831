// Where the game's data is found and where the player's own files go.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The folders that may hold the data, in the order they are tried: only the one
// given on the command line when there is one; else the folder "data" beside the
// program (where the build puts it), then share/tiva beside the program's bin/, then
// the installed share/tiva.
std::vector<std::string> DataFolderCandidates(const std::string& given, const std::string& programPath,
                                              const std::string& installedDataDir);
// A folder with the pictures and sounds, as loose folders or archives.
bool HoldsGameData(const std::string& folder);

// $XDG_DATA_HOME/tiva, or ~/.local/share/tiva when that is unset or not absolute.
// Nothing when neither can be named.
std::optional<std::string> UserDataFolder();
// $XDG_CONFIG_HOME/tiva/settings.conf, or ~/.config/tiva/settings.conf likewise.
std::optional<std::string> PreferencesFile();
