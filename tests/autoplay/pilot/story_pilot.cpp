#include "tests/autoplay/pilot/story_pilot.h"

#include "battle/scene_battle.h"
#include "event/scene_event.h"
#include "lounge/scene_lounge.h"
#include "scenes/scene_title.h"

StoryPilot::StoryPilot(uint32_t seed, std::set<int> skippedEvents)
    : battle(seed), events(std::move(skippedEvents)) {}

void StoryPilot::Plan(const Task* scene, KeyPlan& keys) {
  if (const auto* t = dynamic_cast<const Scene_Title*>(scene)) return title.Plan(*t, keys);
  if (const auto* e = dynamic_cast<const Scene_Event*>(scene)) return events.Plan(*e, keys);
  if (const auto* l = dynamic_cast<const Scene_Lounge*>(scene)) return lounge.Plan(*l, keys);
  if (const auto* b = dynamic_cast<const Scene_Battle*>(scene)) return battle.Plan(*b, keys);
  // The options and the credit roll are no part of the story: nothing to press there.
}
