// Counts every allocation of the process, so a benchmark can show that a path makes
// none. Replaces the global operator new: include it in exactly one file of a program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// (GCC takes the malloc/free pair of a replaced operator new for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
std::atomic<long> allocations{0};
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
