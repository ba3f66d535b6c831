/*
 * A fixed set of threads takes jobs from one queue under one mutex, first posted first taken.
 * Pending lets whoever posted a job block until the job calls Finish.
 */
#include "platform/sdl/decode_pool.h"

#include <algorithm>
#include <utility>

namespace sdl_backend {

void Pending::Finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  // done_ is set under the lock, so Wait cannot miss it; the notify comes after unlocking, so a
  // woken waiter need not block on the mutex again.
  finished_.notify_all();
}

void Pending::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return done_; });
}

DecodePool::DecodePool(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

DecodePool::~DecodePool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  posted_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void DecodePool::Post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  posted_.notify_one();
}

void DecodePool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      posted_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // When stopping, threads keep taking jobs until the queue is empty, so the destructor's
      // joins wait for every posted job.
      if (jobs_.empty()) return;  // stopping, and nothing left to do
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

DecodePool& Decoders() {
  // The clamp keeps at least one thread when hardware_concurrency reports 0.
  static DecodePool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)));
  return pool;
}

}  // namespace sdl_backend
