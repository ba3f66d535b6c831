// What each story event stands on: its area and camera point, whether the lounge props
// are set up, its actors and their sprite sheets, its text images, where its script
// starts, the skip it allows, and the script itself.
#pragma once

#include <span>

#include "app/scene.h"

class Scene_Event;

enum class ActorSheet : int { None, Player, Commander, LargeCollector, Collector, Doctor };

struct SheetFile {
  const char* path;
  int cells, columns, rows, cellW, cellH;
};
const SheetFile& SheetOf(ActorSheet sheet);

// What the event does to the lounge's rest-room door before the lounge sees it again.
enum class RestRoomSetting : int { Unchanged, Closed, Open };

struct ActorPlace {
  ActorSheet sheet;
  float x, y;
};

struct SkipRule {
  bool allowed;  // false: no prompt, and Space does nothing
  int limit;     // Space skips only while the step is below this
  SceneId scene;
  int event;     // event number left for the next scene
};

using EventScript = void (*)(Scene_Event&);

struct EventRow {
  int eventNumber;
  int startStep;
  int area;
  float followX, followY;
  bool props;
  RestRoomSetting restRoom;
  ActorPlace actors[2];
  std::span<const char* const> textImages;
  SkipRule skip;
  EventScript script;  // nullptr: the number has no event, which leaves for the lounge
};

// The row of a scripted event, or the empty row for any other number.
const EventRow& RowOfEvent(int eventNumber);
// Every scripted event number, in story order.
std::span<const int> ScriptedEvents();
