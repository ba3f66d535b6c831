#include "platform/sdl/quit_signals.h"

#include <SDL_hints.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t signalled = 0;
volatile std::sig_atomic_t dialogOpen = 0;

void OnQuitSignal(int) {
  signalled = 1;
  if (dialogOpen != 0) _exit(0);
}

}  // namespace

void InstallQuitSignals() {
  // SDL's own handlers would turn the signal into a quit event that a dialog ignores.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return signalled != 0; }

void SetDialogOpen(bool open) { dialogOpen = open ? 1 : 0; }
