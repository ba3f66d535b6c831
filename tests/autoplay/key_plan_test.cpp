/*
 * Checks the rule KeyPlan keeps from frame to frame: a tap is granted only if its key was up the
 * frame before, and held keys stay down.
 */
#include <gtest/gtest.h>

#include "app/keys.h"
#include "tests/autoplay/pilot/key_plan.h"

TEST(KeyPlanTest, ATapNeedsTheKeyUpInTheFrameBefore) {
  KeyPlan plan;
  EXPECT_TRUE(plan.Tap(Key::Enter));
  EXPECT_EQ(plan.Finish(), std::vector<int>{Key::Enter});
  // Pressed last frame: this frame it must rest.
  EXPECT_FALSE(plan.Tap(Key::Enter));
  EXPECT_TRUE(plan.Finish().empty());
  EXPECT_TRUE(plan.Tap(Key::Enter));
  EXPECT_EQ(plan.Finish(), std::vector<int>{Key::Enter});
}

TEST(KeyPlanTest, HeldKeysStayDownAndComeOutAscending) {
  KeyPlan plan;
  plan.Hold(Key::Up);
  plan.Hold(Key::Z);
  // Z is held after Up yet comes out first: Finish sorts by key value, not by call order.
  EXPECT_EQ(plan.Finish(), (std::vector<int>{Key::Z, Key::Up}));
  plan.Hold(Key::Up);
  EXPECT_FALSE(plan.Tap(Key::Z));  // still down from the frame before
  EXPECT_EQ(plan.Finish(), std::vector<int>{Key::Up});
}
