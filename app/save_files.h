// Where the two save files live and how they are replaced on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The folder that holds "Save/": the player's own data folder for the game, a folder
// of the run for the replay tool. Empty (the default) means the working folder.
void SetSaveRoot(const std::string& folder);
// A save file's relative name ("Save/system.dat") under the save root.
std::string SaveFilePath(const char* name);

// Writes a new file beside `path`, flushes it to the disk, renames it over `path` and
// flushes the folder, so neither a killed process nor a power cut can leave a torn or
// empty file behind. On failure the old file is untouched, the new one is removed and
// a failure is said on standard error, once until a write of this path succeeds again.
bool ReplaceFileSafely(const std::string& path, const uint8_t* bytes, size_t size);
