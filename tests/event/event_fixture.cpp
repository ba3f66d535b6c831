/*
 * Builds the files and global state the event tests run against, then drives event scenes frame by
 * frame. SetUp chains to the area fixture and clears the dialogue box singleton. It then writes
 * fake pictures for every actor sheet, event text image and lounge sheet, plus fake sounds for the
 * sound bank and the typing sound. TearDown clears the box again before the area fixture's own
 * teardown. Keys rewrites the global key counters, and every run helper calls Keys, then update,
 * then draw, so each scene frame sees the keyboard set for it.
 */
#include "tests/event/event_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/save.h"
#include "app/sound_bank.h"
#include "event/dialogue_box.h"
#include "event/event_rows.h"

namespace {

void WriteFakeSound(const std::filesystem::path& path) {
  // The stream does not create missing folders, so they are made first; the file holds only the
  // four bytes "OggS".
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << "OggS";
}

}  // namespace

void EventTest::SetUp() {
  AreaTest::SetUp();
  DialogueBox::ResetForTests();
  WriteEveryAreaPicture();
  WriteFakePng("Images/Common/black.png", 1280, 720);
  WriteFakePng("Images/Common/textbox3.png", 1280, 170);
  for (ActorSheet sheet : {ActorSheet::Player, ActorSheet::Commander, ActorSheet::LargeCollector,
                           ActorSheet::Collector, ActorSheet::Doctor}) {
    const SheetFile& file = SheetOf(sheet);
    // The size is columns times cell width by rows times cell height, so cutting the sheet into
    // cells finds exactly the grid the sheet table describes.
    WriteFakePng(file.path, file.columns * file.cellW, file.rows * file.cellH);
  }
  for (int number : ScriptedEvents()) {
    for (const char* image : RowOfEvent(number).textImages) WriteFakePng(image, 1280, 720);
  }
  for (const char* sheet : {"Lounge_Parts", "Lounge_Parts2", "Lounge_Parts3", "Lounge_Parts4", "Lounge_UpdateMachine",
                            "Lounge_UpdateMachine_Recover", "Lounge_UpdateMachine_Update",
                            "Lounge_UpdateMachine_Buff", "Lounge_RestGate"}) {
    WriteFakePng(std::string("Images/Lounge/") + sheet + ".png", 3072, 1024);
  }
  for (const char* sound : SoundBank::kFiles) WriteFakeSound(sound);
  // The dialogue box's typing sound is written on its own; one dialogue box test deletes it to
  // check that pages still turn without it.
  WriteFakeSound("Sounds/SYSTEM/System_text.ogg");
}

void EventTest::TearDown() {
  // Undoes SetUp in reverse order: the box first, then the area state.
  DialogueBox::ResetForTests();
  AreaTest::TearDown();
}

void EventTest::Keys(std::initializer_list<int> down) {
  bool held[256] = {};
  for (int k : down) held[k] = true;
  // A held key counts up by one per frame and a released key drops to 0, so Enter down three
  // frames running reads 1, 2, 3. Every listed key must be below 256.
  for (int k = 0; k < 256; ++k) KeyCounter[k] = held[k] ? KeyCounter[k] + 1 : 0;
}

std::unique_ptr<Scene_Event> EventTest::Start(int eventNumber) {
  Progress.eventNumber = eventNumber;
  auto scene = std::make_unique<Scene_Event>(&changer);
  scene->initialise();
  return scene;
}

void EventTest::Run(Scene_Event& scene, int frames, std::initializer_list<int> down) {
  for (int i = 0; i < frames; ++i) {
    Keys(down);
    scene.update();
    scene.draw();
  }
}

void EventTest::PressEnterEveryOtherFrame(Scene_Event& scene, int frame) {
  if (frame % 2 == 0) {
    Keys({Key::Enter});
  } else {
    Keys({});
  }
  scene.update();
  scene.draw();
}

int EventTest::RunToEndWithEnter(Scene_Event& scene, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    PressEnterEveryOtherFrame(scene, frame);
    // Counts the frame that raised the request, so a request on the very first frame returns 1.
    if (!changer.requests.empty()) return frame + 1;
  }
  return -1;
}

bool EventTest::RunToStep(Scene_Event& scene, int step, int maxFrames) {
  // Checks the step before running any frame, so it returns true at once if the scene is already
  // there.
  for (int frame = 0; frame < maxFrames && scene.step != step; ++frame) PressEnterEveryOtherFrame(scene, frame);
  return scene.step == step;
}
