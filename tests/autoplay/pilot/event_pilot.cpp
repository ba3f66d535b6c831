/*
 * Taps Space for a listed event once its opening has been watched and before skip fading starts;
 * otherwise the page reader plans.
 */
#include "tests/autoplay/pilot/event_pilot.h"

#include "app/keys.h"
#include "event/scene_event.h"

void EventPilot::Plan(const Scene_Event& event, KeyPlan& keys) {
  if (Skips(event.eventNumber) && event.step < Scene_Event::kSkipFading &&
      event.sceneFrame >= Scene_Event::kStillFrames + kWatchFrames) {
    keys.Tap(Key::Space);
    return;
  }
  reader.Plan(event.textBoxShown, keys);
}
