#include <gtest/gtest.h>

#include <vector>

#include "world/depth_order.h"

namespace {

struct DepthCase {
  const char* name;
  std::vector<int> keys;
  std::vector<int> order;  // entries in drawing order
};

// Which of two entries on one line is drawn on top is part of how the worlds look, so
// the ties are pinned down along with the plain ascending cases.
TEST(DepthOrderTest, AscendingWithTheExchangeSortsTies) {
  const DepthCase cases[] = {
      {"nothing to draw", {}, {}},
      {"already in order", {1, 2, 3}, {0, 1, 2}},
      {"reversed", {30, 20, 10}, {2, 1, 0}},
      {"equal keys alone keep their order", {5, 5, 5}, {0, 1, 2}},
      // A stable sort would give 2, 0, 1: the swap of 0 with 2 carries 0 past its equal.
      {"a smaller key carries the first of two equals past the second", {2, 2, 1}, {2, 1, 0}},
      {"negative keys first", {0, -7, 7, -7}, {1, 3, 0, 2}},
  };
  for (const DepthCase& c : cases) {
    std::vector<int> keys = c.keys;
    std::vector<int> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    SortByDepth(keys, order);
    EXPECT_EQ(order, c.order) << c.name;
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], c.keys[order[i]]) << c.name;
  }
}

}  // namespace
