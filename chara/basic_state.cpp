#include "chara/basic_state.h"

#include <cstdint>

void BasicState::SetState(int s) {
  if (state == s) return;
  state = s;
  stateChanged = true;
  stateTimer = 0;
}

void BasicState::TickStateTimer() {
  // The frame a state is entered counts as its frame 0.
  if (stateChanged) {
    stateChanged = false;
  } else {
    ++stateTimer;
  }
  ++lifeFrames;
}

void BasicState::SetAnimFrame(int ticksPerCell, int cellCount, int baseDown, int baseUp) {
  int base = 0;
  if (direction == 1 || direction == 2) {
    base = baseDown;
  } else if (direction == 0 || direction == 3) {
    base = baseUp;
  } else {
    return;
  }
  const uint32_t cell = static_cast<uint32_t>(stateTimer) / static_cast<uint32_t>(ticksPerCell) %
                        static_cast<uint32_t>(cellCount);
  animFrame = static_cast<int>(cell + static_cast<uint32_t>(base));
}

void BasicState::SetAnimFrameReverse() {
  if (direction < 0 || direction > 3) return;
  // Before frame 15 the subtraction wraps; the cell stays within 7..10 all the same.
  const uint32_t step = (static_cast<uint32_t>(stateTimer) - 15u) / 3u % 4u;
  animFrame = static_cast<int>(10u - step);
}
