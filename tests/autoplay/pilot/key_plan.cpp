/*
 * Hold and Tap mark keys for this frame; Finish returns them, keeps them as last frame and clears
 * the plan.
 */
#include "tests/autoplay/pilot/key_plan.h"

void KeyPlan::Hold(int key) { now[Index(key)] = true; }

bool KeyPlan::Tap(int key) {
  if (last[Index(key)]) return false;
  now[Index(key)] = true;
  return true;
}

std::vector<int> KeyPlan::Finish() {
  std::vector<int> keys;
  for (int k = 0; k < 256; ++k) {
    if (now[k]) keys.push_back(k);
  }
  last = now;
  now.fill(false);
  return keys;
}
