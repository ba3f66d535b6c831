// One copy of the game at a time per player: a lock on a file in the player's folder.
// The kernel drops the lock with the process, however it ends.
#pragma once

#include <string>

enum class LockResult { Held, HeldByAnother, Failed };

// Keeps the lock file open (and locked) until the process ends.
LockResult LockForThisProcess(const std::string& lockPath, std::string* error);
