/*
 * Holds the static tables each story event is built from and answers lookups on them. The scene
 * asks RowOfEvent for the row of the current event number and loads its actors' sheets through
 * SheetOf by their ActorSheet value. ScriptedEvents lists the event numbers in the order the story
 * plays them. A number with no row gets kNoEvent, whose null script sends the scene to the lounge.
 */
#include "event/event_rows.h"

#include <array>

#include "event/event_scripts.h"

namespace {

// Indexed by the ActorSheet value, so the entries must stay in the enum's order; the None entry at
// 0 has no path and is never loaded, because the scene skips None places.
constexpr SheetFile kSheets[] = {
    {nullptr, 0, 0, 0, 0, 0},
    {"Images/Character/Player.png", 20, 4, 5, 64, 64},
    {"Images/Character/Npc1.png", 8, 4, 2, 64, 64},
    {"Images/Character/Npc2.png", 15, 5, 3, 128, 128},
    {"Images/Character/Npc4.png", 8, 4, 2, 64, 64},
    {"Images/Character/doctor.png", 4, 4, 1, 64, 64},
};

// Fragments of a lost memory, shown one after another over black.
constexpr const char* kOpeningImages[] = {
    "Images/Event/jpn/TextImg_tenten.png", "Images/Event/jpn/TextImg_tsumaranai.png",
    "Images/Event/jpn/TextImg_kareniha.png", "Images/Event/jpn/TextImg_douse.png",
    "Images/Event/jpn/TextImg_doushite.png", "Images/Event/jpn/TextImg_zyaa.png",
    "Images/Event/jpn/TextImg_tiva.png",
};
constexpr const char* kDreamImages[] = {
    "Images/Event/jpn/TextImg_tenten.png", "Images/Event/jpn/TextImg_No2_1.png",
    "Images/Event/jpn/TextImg_No2_8.png", "Images/Event/jpn/TextImg_No2_3.png",
    "Images/Event/jpn/TextImg_No2_4.png", "Images/Event/jpn/TextImg_No2_7.png",
    "Images/Event/jpn/TextImg_No2_6.png",
};

using A = ActorSheet;
using R = RestRoomSetting;
// A place with the None sheet creates no actor, so a row with one kNobody has a single actor, at
// index 0.
constexpr ActorPlace kNobody = {A::None, 0, 0};
constexpr SkipRule kNoSkip = {false, 0, SceneId::Lounge, 0};

// Found by event number, not by position. Event 12, for one, starts at step 50 in area 3 without
// props and shows the doctor alone; a skip below step 54 leaves for the event scene with 13 as the
// next event.
constexpr EventRow kRows[] = {
    {0, 0, 0, 640, 1540, true, R::Closed, {{A::Player, 250, 1550}, {A::Commander, 720, 1095}}, kOpeningImages,
     {true, 18, SceneId::Lounge, 0}, ScriptEvent0},
    {1, 0, 0, 2000, 680, true, R::Open, {{A::Player, 2000, 680}, {A::Commander, 1370, 670}}, {},
     {true, 12, SceneId::Lounge, 0}, ScriptEvent1},
    {2, 0, 3, 0, 0, false, R::Unchanged, {kNobody, kNobody}, kDreamImages, {true, 3, SceneId::Lounge, 0},
     ScriptEvent2},
    {4, 52, 0, 650, 1350, true, R::Closed, {{A::Player, 650, 1350}, {A::Commander, 1400, 900}}, {},
     {true, 66, SceneId::Lounge, 0}, ScriptEvent4},
    {5, 48, 0, 2000, 680, true, R::Unchanged, {{A::Commander, 1600, 900}, {A::LargeCollector, 800, 1300}}, {},
     {true, 58, SceneId::Battle, 0}, ScriptEvent5},
    {6, 49, 0, 1040, 760, true, R::Open, {{A::Player, 1040, 760}, {A::Commander, 640, 1360}}, {}, kNoSkip,
     ScriptEvent6},
    {12, 50, 3, 0, 0, false, R::Unchanged, {{A::Doctor, 690, 385}, kNobody}, {}, {true, 54, SceneId::Event, 13},
     ScriptEvent12},
    {13, 49, 0, 640, 1540, true, R::Unchanged, {{A::Player, 250, 1550}, kNobody}, {},
     {true, 55, SceneId::Lounge, 0}, ScriptEvent13},
    {38, 0, 0, 650, 1350, true, R::Closed, {{A::Player, 650, 1350}, {A::Collector, 880, 1085}}, {},
     {true, 11, SceneId::Lounge, 0}, ScriptEvent38},
};

// Any other number: black, no one, and the lounge at once.
constexpr EventRow kNoEvent = {-1, 0, 0, 640, 1540, false, R::Unchanged, {kNobody, kNobody}, {}, kNoSkip, nullptr};

// Not numeric order: event 38 comes between 1 and 2, and 12 and 13 come before 4.
constexpr int kStoryOrder[] = {0, 1, 38, 2, 12, 13, 4, 5, 6};

}  // namespace

const SheetFile& SheetOf(ActorSheet sheet) { return kSheets[static_cast<int>(sheet)]; }

// Linear search in which the first row with the number wins.
const EventRow& RowOfEvent(int eventNumber) {
  for (const EventRow& row : kRows) {
    if (row.eventNumber == eventNumber) return row;
  }
  return kNoEvent;
}

std::span<const int> ScriptedEvents() { return kStoryOrder; }
