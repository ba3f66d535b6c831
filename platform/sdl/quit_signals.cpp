#include "platform/sdl/quit_signals.h"

#include <SDL_hints.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace {

// The loop looks at the flag once a frame. When it has not seen it within this time,
// the game is stuck where nobody looks (a file that never answers, a long load) and
// the process ends at once; once it has, its shutdown gets the second limit.
constexpr unsigned kSecondsToSeeIt = 1;
constexpr unsigned kSecondsToShutDown = 3;

volatile std::sig_atomic_t signalled = 0;
volatile std::sig_atomic_t seen = 0;
volatile std::sig_atomic_t dialogOpen = 0;
pid_t forkingPid = 0;

void EndNow(int) { _exit(0); }

void OnQuitSignal(int) {
  // A second signal is not asked twice, and a dialog runs a loop of its own.
  if (signalled != 0 || dialogOpen != 0) _exit(0);
  alarm(kSecondsToSeeIt);
  signalled = 1;
}

void BeforeFork() { forkingPid = getpid(); }

// Whatever the game forks (SDL shows its dialogs from a child) must not outlive it,
// however the game ends.
void InForkedChild() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != forkingPid) _exit(0);  // the game ended before the line above
}

}  // namespace

void InstallQuitSignals() {
  // SDL's own handlers would turn the signal into a quit event that a dialog ignores.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  action.sa_handler = OnQuitSignal;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = EndNow;
  sigaction(SIGALRM, &action, nullptr);
  pthread_atfork(BeforeFork, nullptr, InForkedChild);
}

bool QuitSignalled() {
  if (signalled == 0) return false;
  if (seen == 0) {
    seen = 1;
    alarm(kSecondsToShutDown);
  }
  return true;
}

void SetDialogOpen(bool open) { dialogOpen = open ? 1 : 0; }
