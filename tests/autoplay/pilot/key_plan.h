// The keys a pilot holds in one frame, with the one rule a person's fingers obey and a
// program's do not: a key must come up before it can be pressed again. Menus react to a
// key's first frame, so a pilot that "presses Enter" on two frames in a row would be
// holding it, and the second press would never arrive.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class KeyPlan {
 public:
  // Held this frame whatever it was last frame (walking, charging).
  void Hold(int key);
  // A fresh press: down this frame only if it was up last frame; false when the key
  // has to rest this frame first (the press then comes a frame later).
  bool Tap(int key);
  bool Planned(int key) const { return now[Index(key)]; }

  // The keys of this frame, ascending; the plan then moves on to the next frame.
  std::vector<int> Finish();

 private:
  static int Index(int key) { return key & 0xFF; }
  std::array<bool, 256> now{};
  std::array<bool, 256> last{};
};
