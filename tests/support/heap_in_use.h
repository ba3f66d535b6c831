// Bytes the program holds on the heap, for the soaks' flat-memory checks. Under
// AddressSanitizer, malloc's own figures stay at nothing (its allocator is not malloc's),
// so the sanitizer is asked instead; what it keeps in quarantine is not counted.
#pragma once

#include <malloc.h>

#include <cstddef>

// From the sanitizer runtime; GCC installs no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

inline size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}
