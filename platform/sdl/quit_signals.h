// SIGTERM and SIGINT end the game the way closing its window does. Neither a message
// box that is up, nor a start-up or a load that is stuck (a file that never answers)
// can hold them off: what the loop does not see within a second ends the process at
// once, and so does a second signal. Children the game forks end with it.
#pragma once

// Before anything else, so that a signal during start-up is not lost.
void InstallQuitSignals();
// True once a signal came; the first call that sees it gives the shutdown a few
// seconds of its own.
bool QuitSignalled();
// While a modal dialog runs its own event loop nobody would look at the flag: a
// signal then ends the process at once (nothing is being written at that time).
void SetDialogOpen(bool open);
