// Counts every allocation of the process, so a benchmark can show that a path makes
// none. Replaces the global operator new: include it in exactly one file of a program.
// With traceAllocations set, each counted allocation also prints its call stack to
// stderr, to find the one a frame should not have made (build with frame pointers for
// whole stacks).
#pragma once

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

std::atomic<long> allocations{0};
std::atomic<bool> traceAllocations{false};

inline void PrintAllocationStack() {
  // backtrace allocates on its first call; that one must not trace itself.
  thread_local bool inside = false;
  if (inside) return;
  inside = true;
  void* frames[32];
  const int depth = backtrace(frames, 32);
  static constexpr char kHeader[] = "-- allocation\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kHeader, sizeof kHeader - 1);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  inside = false;
}

// (GCC takes the malloc/free pair of a replaced operator new for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (traceAllocations.load(std::memory_order_relaxed)) PrintAllocationStack();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
