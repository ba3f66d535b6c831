// event_gallery: plays every story event with the real SDL backend off screen, no key
// pressed, and writes a picture of each event's first dialogue page
// half typed and in full (for the dream without words, its first clear text image), so
// the box, the speaker's tab and the actors on the floor can be checked by eye.
//
//   event_gallery [--data DIR] [--out DIR]
//
// DIR for --data is the data folder with Images, Sounds and Font (default: the current
// folder); --out is where the pictures go (default: event_gallery in the current folder).
// Exit 0 = every event showed its page, 1 = one did not, 2 = bad arguments, 77 = no pack.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "tools/gallery_support/gallery_args.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "event/dialogue_box.h"
#include "event/event_rows.h"
#include "event/scene_event.h"
#include "platform/sdl/sdl_backend.h"

namespace fs = std::filesystem;

namespace {

class Recorder : public ISceneChanger {
 public:
  void ChangeScene(SceneId next) override { requested = next; }
  SceneId requested = SceneId::None;
};

int frame = 0;

void Step(Scene_Event& scene) {
  sdl_backend::SetVirtualNowMs(frame++ * 1000 / 60);
  for (int& k : KeyCounter) k = 0;
  Sys_ClearScreen();
  scene.update();
  scene.draw();
}

bool Shot(const fs::path& out, const std::string& name) {
  const std::string path = (out / (name + ".png")).string();
  const bool ok = sdl_backend::SaveBackBufferPng(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  return ok;
}

// Plays the event until its first page is typed half and then in full, or until its
// first text image stands clear; false when it ends first or a picture fails.
bool PlayEvent(int number, const fs::path& out) {
  Recorder recorder;
  Progress.eventNumber = number;
  Scene_Event scene(&recorder);
  scene.initialise();
  const DialogueBox& box = DialogueBox::Instance();
  const std::string prefix = "event" + std::to_string(number) + "_";
  bool ok = false;
  bool half = false;
  for (int i = 0; i < 20000 && recorder.requested == SceneId::None; ++i) {
    Step(scene);
    if (scene.textBoxShown && !half && box.revealed * 2 >= DoubleByteWidth(box.message)) {
      half = Shot(out, prefix + "page_half");
    }
    if (scene.textBoxShown && box.MessageComplete() && box.soundFade == 0) {
      ok = half && Shot(out, prefix + "page_full");
      break;
    }
    if (scene.textImage >= 0 && scene.textImageAlpha == 255 && scene.actors.empty()) {
      ok = Shot(out, prefix + "words");
      break;
    }
    Sys_Present();
  }
  Sys_Present();
  scene.finalise();
  if (!ok) std::fprintf(stderr, "event_gallery: event %d showed no page\n", number);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = gallery::ParseArgs(argc, argv, "event_gallery");
  if (!parsed) return 2;
  const fs::path out = *parsed;
  if (!fs::exists("Images/Common/textbox3.png")) {
    std::fprintf(stderr, "event_gallery: no picture pack here (build the data target)\n");
    return 77;
  }
  if (!sdl_backend::StartOffscreen(1)) {
    std::fprintf(stderr, "event_gallery: the platform did not start\n");
    return 1;
  }
  Sys_RegisterFontFile("Font/mplus-1c-black.ttf");
  Sys_RegisterFontFile("Font/mplus-1c-medium.ttf");
  int failures = 0;
  for (int number : ScriptedEvents()) {
    if (!PlayEvent(number, out)) ++failures;
  }
  Sys_End();
  return failures == 0 ? 0 : 1;
}
