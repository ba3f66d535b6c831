/*
 * Maps each event number to its table of dialogue pages and turns pages and speakers into
 * catalogue text. DialogueOfEvent gives an event's pages. A page's index in that span, together
 * with the event number, forms the key that DialogueText looks up, and the page's speaker key goes
 * through DialogueSpeaker. Only keys live here; Text resolves them in the chosen language.
 */
#include "event/event_texts.h"

#include <string>

#include "app/text.h"

namespace {

// Catalogue keys, not names: DialogueSpeaker passes them to Text, so the name shown follows the
// language.
constexpr const char* kTiva = "speaker.tiva";
constexpr const char* kCommander = "speaker.commander";
constexpr const char* kCollector = "speaker.collector";
constexpr const char* kVoice = "speaker.voice";
constexpr const char* kSubject = "speaker.subject";

// Waking aboard the ship.
constexpr DialoguePage kEvent0[] = {
    {5, kTiva},
    {5, kTiva},
    {8, kVoice},
    {10, kVoice},
    {12, kTiva},
    {12, kCommander},
    {12, kTiva},
    {12, kCommander},
    {12, kTiva},
    {14, kCommander},
    {16, kCommander},
    {17, kTiva},
    {17, kTiva},
    {17, kTiva},
    {17, kTiva},
    {17, kTiva},
    {17, kTiva},
    {17, kTiva},
    {17, kTiva},
    {17, kTiva},
};

// Back from the first mission.
constexpr DialoguePage kEvent1[] = {
    {4, kCommander},
    {4, kCommander},
    {4, kTiva},
    {6, kCommander},
    {6, kTiva},
    {8, kCommander},
    {9, kTiva},
    {9, kTiva},
    {11, kTiva},
};

// A fellow collector.
constexpr DialoguePage kEvent38[] = {
    {2, kCollector},
    {4, kCollector},
    {6, kCollector},
    {6, kTiva},
    {6, kCollector},
    {6, kCollector},
    {6, kTiva},
    {6, kCollector},
    {6, kTiva},
    {6, kCollector},
    {6, kTiva},
    {6, kCollector},
    {6, kTiva},
    {6, kCollector},
    {6, kCollector},
    {6, kCollector},
    {8, kCollector},
    {10, kCollector},
    {10, kTiva},
};

// The laboratory dream.
constexpr DialoguePage kEvent12[] = {
    {51, kVoice},
    {51, kVoice},
    {53, kSubject},
    {53, kVoice},
    {53, kSubject},
    {53, kVoice},
    {53, kSubject},
    {53, kVoice},
    {53, kSubject},
    {53, kVoice},
    {53, kSubject},
};

// Waking from it.
constexpr DialoguePage kEvent13[] = {
    {52, kTiva},
    {52, kTiva},
    {52, kTiva},
    {54, kTiva},
    {54, kTiva},
};

// The commander's promise.
constexpr DialoguePage kEvent4[] = {
    {55, kTiva},
    {57, kTiva},
    {58, kCommander},
    {60, kCommander},
    {60, kTiva},
    {60, kCommander},
    {60, kTiva},
    {60, kCommander},
    {60, kTiva},
    {62, kCommander},
    {62, kCommander},
    {62, kTiva},
    {62, kCommander},
    {62, kCommander},
    {62, kCommander},
    {62, kCommander},
    {63, kTiva},
    {63, kTiva},
    {63, kTiva},
    {65, kTiva},
};

// The alarm before the sixth mission.
constexpr DialoguePage kEvent5[] = {
    {52, kCollector},
    {55, kCommander},
    {57, kCommander},
    {57, kCommander},
    {57, kCommander},
};

// The truth, and the end.
constexpr DialoguePage kEvent6[] = {
    {53, kTiva},
    {53, kTiva},
    {55, kTiva},
    {58, kTiva},
    {58, kCommander},
    {58, kTiva},
    {58, kCommander},
    {58, kTiva},
    {58, kCommander},
    {58, kTiva},
    {58, kCommander},
    {58, kCommander},
    {58, kTiva},
    {58, kCommander},
    {58, kTiva},
    {58, kCommander},
    {60, kCommander},
    {60, kTiva},
    {62, kCommander},
    {62, kTiva},
    {64, kCommander},
    {64, kTiva},
    {66, kCommander},
    {66, kTiva},
    {68, kCommander},
    {68, kTiva},
    {70, kTiva},
    {70, kTiva},
    {72, kTiva},
    {72, kTiva},
    {72, kTiva},
    {72, kTiva},
};

// Pairs an event number with its page table, in which several pages may share a step: nine of
// event 0's pages share step 17.
struct EventText {
  int eventNumber;
  std::span<const DialoguePage> pages;
};
// Searched by number, so the order of the entries does not matter; an event without an entry, such
// as 2, has no pages.
constexpr EventText kTexts[] = {
    {0, kEvent0}, {1, kEvent1}, {38, kEvent38}, {12, kEvent12}, {13, kEvent13},
    {4, kEvent4}, {5, kEvent5}, {6, kEvent6},
};

}  // namespace

// Returns the first matching table, or an empty span for any other number, which leaves no page to
// show.
std::span<const DialoguePage> DialogueOfEvent(int eventNumber) {
  for (const EventText& text : kTexts) {
    if (text.eventNumber == eventNumber) return text.pages;
  }
  return {};
}

// Builds the key from the event number and the page index. Event 38, page 3 gives "event.38.3",
// the fourth entry of kEvent38, spoken by kTiva at step 6.
const char* DialogueText(int eventNumber, size_t page) {
  return Text("event." + std::to_string(eventNumber) + "." + std::to_string(page));
}

// Looks the page's speaker key up in the catalogue of the chosen language.
const char* DialogueSpeaker(const DialoguePage& page) { return Text(page.speaker); }
