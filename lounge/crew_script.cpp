/*
 * Decides the lounge's layout from mission progress: which crew stand where, whether the gate, the
 * rest room and the update machine are open, which scene follows, and whether the music fades.
 * PlanCrew starts from defaults that depend only on the done flag, lays over them a table row
 * keyed by mission number and done flag, and a chapter run then forces Battle and an empty crew.
 * SetupLoungeCharacters applies the plan to globals and to the lounge, may overwrite
 * Progress.eventNumber, and creates one character for each placed crew member, linked to the
 * player's position.
 */
#include "lounge/crew_script.h"

#include "app/save.h"
#include "lounge/lounge_props.h"
#include "lounge/scene_lounge.h"

namespace {

// Settings a row may add to the defaults of its mission state.
constexpr int kMachineShut = 1;  // the update machine cannot be used yet
constexpr int kKeepMusic = 2;    // the next scene takes the music over without a fade

struct CrewRow {
  int32_t mission;
  int32_t done;
  std::array<CrewPlace, CrewPlan::kMaxCrew> crew;
  // Only the first count entries of crew are placed; the row for mission 6 done has none.
  int count;
  SceneId next;
  int32_t event;  // with next Event: the story event to play
  // A bitwise OR of kMachineShut and kKeepMusic; 0 leaves every default.
  int flags;
};

constexpr SceneId B = SceneId::Battle;
constexpr SceneId L = SceneId::Lounge;
constexpr SceneId E = SceneId::Event;

// Keyed by mission number and done flag; pairs not listed, such as mission 5 before its battle,
// get only PlanCrew's defaults. Event is -1 on every Battle and Lounge row and is copied only for
// Event rows.
constexpr CrewRow kCrewRows[] = {
    {1, 0, {{{2, 600, 900, 2, 0}, {1, 1400, 650, 1, 1}}}, 2, B, -1, kMachineShut},
    {1, 1, {{{2, 1800, 900, 2, 2}, {1, 1400, 650, 1, 3}}}, 2, E, 38, kMachineShut},
    {2, 0, {{{2, 700, 850, 2, 4}, {2, 1800, 850, 1, 5}, {3, 900, 1200, 3, 6}}}, 3, B, -1, 0},
    {2, 1, {{{2, 1500, 1000, 0, 7}, {4, 1400, 650, 1, 8}}}, 2, E, 2, 0},
    {3, 0, {{{1, 1450, 950, 2, 18}, {3, 600, 930, 1, 19}}}, 2, B, -1, 0},
    {3, 1, {{{4, 1640, 760, 3, 20}, {2, 580, 940, 2, 21}}}, 2, L, -1, 0},
    {4, 0, {{{2, 1450, 950, 1, 22}}}, 1, B, -1, 0},
    {4, 1, {{{3, 1360, 630, 1, 23}, {1, 1200, 1310, 3, 24}}}, 2, E, 12, 0},
    {5, 1, {{{3, 1460, 950, 2, 11}, {2, 1400, 650, 1, 12}}}, 2, E, 4, 0},
    {6, 0, {{{2, 1250, 1200, 3, 9}, {3, 950, 930, 2, 10}}}, 2, E, 5, 0},
    {6, 1, {}, 0, E, 6, kKeepMusic},
    {7, 1, {{{5, 630, 270, 0, 13}}}, 1, E, 14, 0},
    {8, 0, {{{5, 630, 270, 2, 14}}}, 1, B, -1, 0},
    {8, 1, {{{5, 630, 270, 0, 15}}}, 1, L, -1, 0},
    {9, 0, {{{5, 730, 320, 1, 16}}}, 1, B, -1, 0},
    {9, 1, {{{5, 630, 270, 0, 17}}}, 1, E, 15, 0},
    {10, 0, {{{5, 550, 440, 1, 25}}}, 1, B, -1, 0},
    {10, 1, {{{5, 750, 350, 2, 26}}}, 1, L, -1, 0},
    {11, 0, {{{5, 630, 270, 0, 27}}}, 1, B, -1, 0},
    {11, 1, {{{5, 630, 270, 2, 28}}}, 1, L, -1, 0},
    {12, 0, {{{5, 630, 270, 0, 29}}}, 1, B, -1, 0},
    {12, 1, {{{5, 630, 270, 2, 30}}}, 1, E, 18, 0},
    {13, 1, {{{5, 630, 270, 2, 32}}}, 1, E, 20, 0},
    {14, 0, {{{5, 630, 270, 0, 33}}}, 1, B, -1, 0},
    {14, 1, {{{5, 630, 270, 2, 34}}}, 1, E, 22, 0},
    {15, 0, {{{5, 630, 270, 0, 35}}}, 1, B, -1, 0},
    {15, 1, {{{5, 630, 270, 2, 36}}}, 1, E, 25, 0},
    {16, 1, {{{5, 630, 270, 0, 37}}}, 1, L, -1, 0},
    {17, 0, {{{5, 630, 270, 2, 38}}}, 1, B, -1, 0},
    {17, 1, {{{5, 630, 270, 2, 39}}}, 1, E, 28, kKeepMusic},
    {18, 0, {{{5, 630, 270, 2, 40}}}, 1, B, -1, 0},
    {18, 1, {{{5, 630, 270, 2, 41}}}, 1, E, 30, kKeepMusic},
    {19, 0, {{{5, 630, 270, 0, 42}}}, 1, B, -1, 0},
    {19, 1, {{{5, 630, 270, 2, 43}}}, 1, E, 32, kKeepMusic},
    {20, 0, {{{5, 750, 350, 1, 44}}}, 1, E, 35, 0},
};

const CrewRow* FindRow(int32_t mission, int32_t done) {
  for (const CrewRow& row : kCrewRows) {
    // First match wins, so a duplicated pair would hide the later row.
    if (row.mission == mission && row.done == done) return &row;
  }
  return nullptr;
}

}  // namespace

CrewPlan PlanCrew(int32_t missionNumber, int32_t missionDone, bool chapterRun) {
  CrewPlan plan;
  // Before the mission the gate is open; after it, the rest room.
  const bool done = missionDone == 1;
  plan.gateOpen = !done;
  plan.restRoomOpen = done;
  plan.machineOpen = true;
  plan.nextScene = done ? SceneId::Lounge : SceneId::Battle;
  plan.fadeBgm = true;
  if (const CrewRow* row = FindRow(missionNumber, missionDone)) {
    plan.crew = row->crew;
    plan.crewCount = row->count;
    plan.nextScene = row->next;
    if (row->next == SceneId::Event) plan.eventNumber = row->event;
    if ((row->flags & kMachineShut) != 0) plan.machineOpen = false;
    if ((row->flags & kKeepMusic) != 0) plan.fadeBgm = false;
  }
  // Overrides only the scene and the crew: the row's flags stay, so mission 1 in a chapter run
  // still has the machine shut.
  if (chapterRun) {
    plan.nextScene = SceneId::Battle;
    plan.crewCount = 0;
  }
  return plan;
}

void SetupLoungeCharacters(Scene_Lounge& lounge) {
  lounge.ReleaseCharacters();
  const CrewPlan plan = PlanCrew(Progress.missionNumber, Progress.missionDone, ChapterRun);
  GateOpen = plan.gateOpen;
  RestRoomOpen = plan.restRoomOpen;
  MachineOpen = plan.machineOpen;
  lounge.nextScene = plan.nextScene;
  lounge.fadeBgm = plan.fadeBgm;
  // A chapter run still writes an Event row's number here, even though nextScene was forced to
  // Battle.
  if (plan.eventNumber >= 0) Progress.eventNumber = plan.eventNumber;
  for (int i = 0; i < plan.crewCount; ++i) {
    const CrewPlace& place = plan.crew[i];
    std::unique_ptr<LoungeCharacter> character = LoungeCharacter::Create(place.kind);
    character->x = place.x;
    character->y = place.y;
    character->direction = place.direction;
    character->talk = place.talk;
    character->mirror = 0;
    // Characters keep raw pointers into lounge.player, so they stay valid only as long as this
    // lounge's player does.
    character->playerX = &lounge.player.posX;
    character->playerY = &lounge.player.posY;
    lounge.characters.push_back(std::move(character));
  }
}
