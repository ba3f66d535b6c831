// Who speaks at which step of every event's dialogue, one table per event; the words
// themselves are in the catalogues under "event.<event>.<page>", the page counted from 0 in
// the event's table, so they can be rewritten or translated without touching a step.
#pragma once

#include <cstddef>
#include <span>

struct DialoguePage {
  int step;             // the script step whose dialogue shows this page
  const char* speaker;  // catalogue key of the name shown in the box's tab
};

// The pages of one event in the order they are shown (empty for an event without talk).
std::span<const DialoguePage> DialogueOfEvent(int eventNumber);

// The words of page `page` (index into DialogueOfEvent) in the chosen language.
const char* DialogueText(int eventNumber, size_t page);
const char* DialogueSpeaker(const DialoguePage& page);
