/*
 * Runs the `show` callback on a thread of its own each time a picture is posted. Post sets
 * `posted_` under the mutex and wakes the thread. The thread runs `show_` without the lock, then
 * clears the flag and wakes Wait. Idle reads the same flag without waiting.
 */
#include "platform/sdl/window_presenter.h"

#include <utility>

namespace sdl_backend {

WindowPresenter::WindowPresenter(std::function<void()> show) : show_(std::move(show)) {
  thread_ = std::thread([this] { Loop(); });
}

WindowPresenter::~WindowPresenter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void WindowPresenter::Post() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    posted_ = true;
  }
  changed_.notify_all();
}

void WindowPresenter::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !posted_; });
}

bool WindowPresenter::Idle() {
  std::lock_guard<std::mutex> lock(mutex_);
  return !posted_;
}

void WindowPresenter::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // Posted is checked before stopping, so a picture posted just before the destructor is still
    // shown.
    changed_.wait(lock, [this] { return posted_ || stopping_; });
    if (posted_) {
      // The poster does not touch the window until posted_ is false again.
      lock.unlock();
      show_();
      lock.lock();
      // Cleared only after `show_` returns, so Wait and Idle release the window once it is done.
      posted_ = false;
      changed_.notify_all();
    } else {
      return;
    }
  }
}

}  // namespace sdl_backend
