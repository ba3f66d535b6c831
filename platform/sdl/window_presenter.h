// Shows finished pictures on a thread of its own. Telling the window system about a
// new picture waits for it to take the pixels (a round trip to the X server, half a
// millisecond on a quiet machine and several when the server waits for a processor),
// and on the game's thread that wait came between a frame's wake and the next frame's
// clock reading: a 60-frame block starts from that reading.
//
// While a picture is on its way out, the window's pixels and the window itself belong
// to this thread: the game's thread calls Wait before it touches either again.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace sdl_backend {

class WindowPresenter {
 public:
  // show: tells the window system; runs on the presenter's thread, one at a time.
  explicit WindowPresenter(std::function<void()> show);
  ~WindowPresenter();  // shows what was posted, then stops
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // The window's pixels hold a new picture; returns at once. Call Wait first if an
  // earlier one may still be on its way.
  void Post();
  // Returns when every posted picture has been shown.
  void Wait();
  // No picture on its way: the window is free without waiting.
  bool Idle();

 private:
  void Loop();

  std::function<void()> show_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool posted_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace sdl_backend
