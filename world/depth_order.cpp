/*
 * Compares each i with every later j and swaps both vectors in step, so order must hold at least
 * keys.size() entries.
 */
#include "world/depth_order.h"

#include <cstddef>
#include <utility>

void SortByDepth(std::vector<int>& keys, std::vector<int>& order) {
  const size_t n = keys.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i; j < n; ++j) {
      if (keys[i] > keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
}
