#include "platform/sdl/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

// How a child that installs the quit signals, says it is ready and then does `then`
// ends after `signal` reaches it; -1 when it is still running after five seconds.
int StatusAfterSignal(int signal, const std::function<void()>& then) {
  int ready[2];
  if (pipe(ready) != 0) return -2;
  const pid_t child = fork();
  if (child == 0) {
    InstallQuitSignals();
    close(ready[0]);
    const char yes = 1;
    if (write(ready[1], &yes, 1) != 1) _exit(9);
    close(ready[1]);
    then();
    _exit(7);
  }
  close(ready[1]);
  char got = 0;
  const bool started = read(ready[0], &got, 1) == 1;
  close(ready[0]);
  if (started) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(child, signal);
  }
  for (int tries = 0; tries < 500; ++tries) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

// A start-up or a load that is stuck where nobody looks at the flag (here opening a
// FIFO nobody writes to, as an open interrupted by the signal starts again) still
// ends soon, and ends as a quit does.
TEST(QuitSignalsTest, ASignalEndsAProcessThatIsBlocked) {
  const std::string fifo = (std::filesystem::temp_directory_path() /
                            ("tiva-quit-" + std::to_string(getpid()) + ".fifo")).string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    EXPECT_EQ(StatusAfterSignal(signal, [&] { std::fopen(fifo.c_str(), "rb"); }), 0);
    // Busy in a long computation rather than waiting.
    EXPECT_EQ(StatusAfterSignal(signal, [] {
                volatile uint64_t counted = 0;
                for (;;) counted = counted + 1;
              }),
              0);
  }
  std::filesystem::remove(fifo);
}

// The loop that sees the signal is left to shut down in its own time (a recording
// gets its last line), within reason.
TEST(QuitSignalsTest, ALoopThatSeesTheSignalShutsDownItself) {
  const int status = StatusAfterSignal(SIGTERM, [] {
    while (!QuitSignalled()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // a slow shutdown
    _exit(5);
  });
  EXPECT_EQ(status, 5);
}

}  // namespace
