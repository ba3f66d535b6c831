// Reads the dialogue box like a person: lets a page type out, reads it for a moment,
// then turns it with Enter. Story events and the crew's talk share it.
#pragma once

#include "tests/autoplay/pilot/key_plan.h"

class PageReader {
 public:
  // Frames a finished page stays up before Enter turns it.
  static constexpr int kReadFrames = 20;

  // `boxShown`: whether a dialogue is running this frame.
  void Plan(bool boxShown, KeyPlan& keys);

 private:
  int pageShown = 0;  // frames the current page has been complete
};
