// One copy of the game at a time per player: a lock on the player's folder itself,
// which the player always has, so nothing lying in it can leave the way open (only
// where a folder cannot be locked, as on NFS, on a file in it). The kernel drops the
// lock with the process, however it ends.
#pragma once

#include <string>

enum class LockResult { Held, HeldByAnother, Failed };

// Keeps the folder open (and locked) until the process ends; no forked child keeps it.
// Failed means that the game cannot know whether another copy runs.
LockResult LockForThisProcess(const std::string& folder, std::string* error);
