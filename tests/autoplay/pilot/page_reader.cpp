/*
 * Counts the frames a complete page has shown and taps Enter at kReadFrames, restarting only when
 * the tap lands.
 */
#include "tests/autoplay/pilot/page_reader.h"

#include "app/keys.h"
#include "event/dialogue_box.h"

void PageReader::Plan(bool boxShown, KeyPlan& keys) {
  if (!boxShown || !DialogueBox::Instance().MessageComplete()) {
    pageShown = 0;
    return;
  }
  if (++pageShown >= kReadFrames && keys.Tap(Key::Enter)) pageShown = 0;
}
