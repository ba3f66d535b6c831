// SIGTERM and SIGINT end the game the way closing its window does, and a message box
// that is up cannot hold them off.
#pragma once

// Before anything else, so that a signal during start-up is not lost.
void InstallQuitSignals();
bool QuitSignalled();
// While a modal dialog runs its own event loop nobody would look at the flag: a
// signal then ends the process at once (nothing is being written at that time).
void SetDialogOpen(bool open);
