// A couple of threads that decode pictures while the game goes on loading: the
// title alone starts with four full-screen pictures, and decoding them one after the
// other held up its first frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdl_backend {

// A job's end, for whoever needs its result.
class Pending {
 public:
  void Finish();
  void Wait();

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
};

class DecodePool {
 public:
  explicit DecodePool(int threads);
  // Finishes every job posted.
  ~DecodePool();
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  void Post(std::function<void()> job);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The backend's pool, started on first use: one thread per processor, up to four.
DecodePool& Decoders();

}  // namespace sdl_backend
