// Where the two save files live and how they are replaced on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The folder that holds "Save/": the player's own data folder for the game, a folder
// of the run for the replay tool. Empty (the default) means the working folder.
void SetSaveRoot(const std::string& folder);
// A save file's relative name ("Save/system.dat") under the save root.
std::string SaveFilePath(const char* name);

// Reads at most `limit` bytes of the regular file at `path`. Anything else there (a
// FIFO, a device, a folder) is refused without waiting on it. False when nothing was
// read, with the reason in `error`; the reason is empty when there is no such file.
bool ReadFileSafely(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error);

// Writes `bytes` as the file at `path`, all or nothing: a new file beside it, made so
// that it can follow no link, is written and flushed to the disk, renamed over `path`,
// and the folder is flushed too, so neither a killed process nor a power cut can leave
// a torn or empty file behind. False on failure, which is said on standard error once
// until a write of this path succeeds again; the old file is then untouched (unless
// only the folder's flush failed) and no new one is left behind.
bool ReplaceFileSafely(const std::string& path, const uint8_t* bytes, size_t size);
