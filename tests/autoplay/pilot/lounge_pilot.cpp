#include "tests/autoplay/pilot/lounge_pilot.h"

#include "app/keys.h"
#include "app/save.h"
#include "lounge/lounge_props.h"

namespace {

// Squared distances: the crew talk within 50 pixels; Tiva stands well inside that to
// talk, and well outside it when she means a spot and not a person.
constexpr float kTalkStand = 40.0f * 40.0f;
constexpr float kTalkReach = 50.0f * 50.0f;
constexpr float kClearOfCrew = 56.0f * 56.0f;

float Squared(float x, float y, const LoungeCharacter& c) {
  const float dx = x - static_cast<float>(c.x);
  const float dy = y - static_cast<float>(c.y);
  return dx * dx + dy * dy;
}

// Enter beside several of the crew talks to the first of them in the list.
int FirstInReach(const Scene_Lounge& lounge, float x, float y) {
  for (size_t i = 0; i < lounge.characters.size(); ++i) {
    if (Squared(x, y, *lounge.characters[i]) < kTalkReach) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<LoungePilot::Item> LoungePilot::Agenda(const Scene_Lounge& lounge) {
  std::vector<Item> items;
  for (size_t i = 0; i < lounge.characters.size(); ++i) items.push_back({Errand::Talk, static_cast<int>(i)});
  if (MachineOpen && !MachinePilot::Decide(lounge.skillsOffered, lounge.perksOffered).empty()) {
    items.push_back({Errand::Machine, -1});
  }
  if (Progress.missionDone == 0 && GateOpen) items.push_back({Errand::Gate, -1});
  if (Progress.missionDone != 0 && RestRoomOpen) items.push_back({Errand::Rest, -1});
  return items;
}

void LoungePilot::StartVisit(const Scene_Lounge& lounge) {
  visiting = &lounge;
  agenda = Agenda(lounge);
  next = 0;
  planned = false;
  engaged = false;
  machine.Reset();
}

void LoungePilot::Finish() {
  ++done[static_cast<int>(agenda[next].errand)];
  ++next;
  planned = false;
  engaged = false;
}

FloorWalker::Goal LoungePilot::GoalOf(const Scene_Lounge& lounge, const Item& item) const {
  if (item.errand == Errand::Talk) {
    const int who = item.character;
    return [&lounge, who](float x, float y) {
      return FirstInReach(lounge, x, y) == who && Squared(x, y, *lounge.characters[who]) < kTalkStand;
    };
  }
  const int spot = item.errand == Errand::Machine ? LoungeSpot::Machine
                   : item.errand == Errand::Gate  ? LoungeSpot::Gate
                                                  : LoungeSpot::RestRoom;
  return [&lounge, spot](float x, float y) {
    if (lounge.props.FindSpot(static_cast<int>(x), static_cast<int>(y)) != spot) return false;
    for (const auto& c : lounge.characters) {
      if (Squared(x, y, *c) < kClearOfCrew) return false;
    }
    return true;
  };
}

void LoungePilot::Plan(const Scene_Lounge& lounge, KeyPlan& keys) {
  if (&lounge != visiting || (lounge.mode == LoungeMode::FadeIn && lastMode != LoungeMode::FadeIn)) {
    StartVisit(lounge);
  }
  const LoungeMode before = lastMode;
  lastMode = lounge.mode;
  const bool leaving = next < agenda.size() &&
                       (agenda[next].errand == Errand::Gate || agenda[next].errand == Errand::Rest);
  switch (lounge.mode) {
    case LoungeMode::Help: keys.Tap(Key::Enter); break;
    case LoungeMode::Talk: reader.Plan(true, keys); break;
    case LoungeMode::Prompt:
      if (lounge.promptKind == PromptKind::GoOrRest && leaving) {
        keys.Tap(lounge.cursor == 0 ? Key::Enter : Key::Left);
      } else {
        keys.Tap(Key::Escape);
      }
      break;
    case LoungeMode::Machine: {
      const bool shopping = next < agenda.size() && agenda[next].errand == Errand::Machine;
      if (!shopping || machine.Plan(lounge, keys)) keys.Tap(Key::Escape);
      break;
    }
    case LoungeMode::Roam: Roam(lounge, before, keys); break;
    case LoungeMode::FadeOut:
      if (engaged && leaving) Finish();
      break;
    default: break;
  }
}

void LoungePilot::Roam(const Scene_Lounge& lounge, LoungeMode before, KeyPlan& keys) {
  if (engaged) {
    // Back on the floor from the errand's own mode: it is over. Still on the floor the
    // frame after Enter: the press found nothing there, so walk on and try again.
    if (before != LoungeMode::Roam) {
      Finish();
    } else {
      engaged = false;
    }
  }
  if (next >= agenda.size()) return;
  const Player& p = lounge.player;
  if (!planned) {
    planned = true;
    // Someone standing where the floor does not reach is greeted another day; the gate
    // and the rest room are always within reach, and a walker that finds no way to them
    // stands still, which the story's frame bounds then report.
    if (!walker.Plan(GoalOf(lounge, agenda[next]), p.posX, p.posY) && agenda[next].errand == Errand::Talk) {
      ++next;
      planned = false;
      return;
    }
  }
  if (!walker.Arrived(p.posX, p.posY)) {
    const int key = walker.NextKey(p.posX, p.posY);
    if (key >= 0) keys.Hold(key);
    return;
  }
  // Standing still first: the last step after the key comes up lands inside the goal.
  if (p.state == PlayerState::Idle && keys.Tap(Key::Enter)) engaged = true;
}
