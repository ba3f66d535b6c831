// The words of every event's dialogue, one table per event, kept apart from the scripts
// so they can be rewritten or translated without touching a step.
#pragma once

#include <span>

struct DialoguePage {
  int step;             // the script step whose dialogue shows this page
  const char* speaker;  // name shown in the box's tab
  const char* text;
};

// The pages of one event in the order they are shown (empty for an event without talk).
std::span<const DialoguePage> DialogueOfEvent(int eventNumber);
