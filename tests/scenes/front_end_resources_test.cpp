// What each front-end scene loads, makes again after a window-mode switch and
// releases, and the options page drawn call by call.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/platform.h"
#include "app/text.h"
#include "app/settings.h"
#include "scenes/scene_config.h"
#include "scenes/scene_credit.h"
#include "scenes/scene_title.h"
#include "tests/scenes/front_end_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Casting to long long drops the fraction, so recorded double arguments print as whole numbers;
// the cast truncates toward zero, so 2.9 prints as 2.
std::string Num(double v) { return std::to_string(static_cast<long long>(v)); }

// Image paths and font arguments (face size thickness type charset edge italic) of
// the loads recorded so far, in order.
Lines Loads() {
  Lines out;
  // Walks every recorded call in order and keeps only image loads (path only) and font creations,
  // so draws and other calls never reach the list.
  for (const headless::Call& c : headless::Calls()) {
    if (c.op == "Gfx_LoadImage") out.push_back(c.text);
    if (c.op != "Font_Create") continue;
    std::string line = c.text;
    // Starts at args[1]: args[0] of a load is what the test below reads as the returned handle, so
    // it stays out of the compared text.
    for (size_t i = 1; i < c.args.size(); ++i) line += " " + Num(c.args[i]);
    out.push_back(line);
  }
  return out;
}

// One table row: a label for SCOPED_TRACE, a factory that builds the scene on the fixture's
// changer, and the exact Loads() list its reload must produce.
struct SceneResources {
  const char* name;
  std::function<std::unique_ptr<Task>(ISceneChanger*)> make;
  Lines loads;
};

class FrontEndResourcesTest : public FrontEndTest {};

TEST_F(FrontEndResourcesTest, ScenesLoadTheirFilesAndFontsAgainOnReloadAndReleaseThemAll) {
  const SceneResources scenes[] = {
      {"title",
       [](ISceneChanger* c) { return std::make_unique<Scene_Title>(c); },
       {"Images/Common/black.png", "Images/Title/title.png", "Images/Title/titleMarker.png",
        "Images/Lounge/GUI_RestMessage.png", "M+ 1c black 40 10 2 -1 -1 0", "M+ 1c black 20 5 2 -1 -1 0"}},
      {"options",
       [](ISceneChanger* c) { return std::make_unique<Scene_Config>(c); },
       {"Images/Config/Config_BG.png", "Images/Config/Config_Bar.png", "Images/Config/Config_Point.png",
        "Images/Common/black.png", "M+ 1c black 80 10 2 -1 -1 0", "M+ 1c black 60 10 2 -1 -1 0",
        "M+ 1c black 30 10 2 -1 -1 0"}},
      {"credit",
       [](ISceneChanger* c) { return std::make_unique<Scene_Credit>(c); },
       {"Images/Common/black.png", "M+ 1c black 50 10 2 -1 -1 0", "M+ 1c black 80 10 2 -1 -1 0",
        "M+ 1c black 30 10 2 -1 -1 0"}},
  };
  for (const SceneResources& s : scenes) {
    SCOPED_TRACE(s.name);
    std::unique_ptr<Task> scene = s.make(&changer);
    // initialise runs before the record is cleared and the live counts are taken, so imagesBefore
    // and fontsBefore include initialise's own handles and only reload's calls are compared.
    scene->initialise();
    headless::ClearCalls();
    const int imagesBefore = headless::LiveImages();
    const int fontsBefore = headless::LiveFonts();
    scene->reload();
    EXPECT_EQ(Loads(), s.loads);
    std::vector<int> reloaded;
    for (const headless::Call& c : headless::Calls()) {
      // args[0] of each image load and font creation is read as the new handle; these are the
      // handles finalise must release.
      if (c.op == "Gfx_LoadImage" || c.op == "Font_Create") reloaded.push_back(static_cast<int>(c.args[0]));
    }
    // Reload's handles replace the stored ones (the old ones are left alone), so
    // finalise releases exactly the set reload made.
    scene->finalise();
    for (int handle : reloaded) EXPECT_FALSE(headless::IsLive(handle)) << handle;
    // Because initialise's handles are still in the counts, equal totals show that finalise
    // released nothing beyond reload's set.
    EXPECT_EQ(headless::LiveImages(), imagesBefore);
    EXPECT_EQ(headless::LiveFonts(), fontsBefore);
    scene.reset();
    // Frees whatever is still live, initialise's handles among them, so the next table row starts
    // with nothing left from this one.
    Gfx_FreeAllImages(0);
    Font_FreeAll();
  }
}

TEST_F(FrontEndResourcesTest, OptionsPageDrawnCallByCall) {
  // Volume 50 and full screen fix the knob at 50 × 5 + 380 = 630 and make Full Screen the brighter
  // choice, values the expected list below relies on.
  Settings.bgmVolume = 50;
  Settings.windowed = 0;
  Scene_Config config(&changer);
  config.initialise();
  // 51 frames finish the fade-in, so the draw shows the active page.
  Run(config, 51);
  // Font_Draw's args[3] is looked up in this handle-to-size map, so the line shows a size rather
  // than a handle.
  const auto sizes = FontSizes();
  headless::ClearCalls();
  config.draw();
  Lines drawn;
  for (const headless::Call& c : headless::Calls()) {
    const auto& a = c.args;
    // Keeps x, y and args[3], the flag the title tests call transparent (1) or opaque (0), plus
    // the image path.
    if (c.op == "Gfx_Draw") drawn.push_back("Draw " + Num(a[0]) + " " + Num(a[1]) + " " + Num(a[3]) + " " + c.text);
    if (c.op == "Font_Draw") {
      drawn.push_back("Text " + Num(a[0]) + " " + Num(a[1]) + " " + Num(a[2]) + " size " +
                      Num(sizes.at(static_cast<int>(a[3]))) + " edge " + Num(a[4]) + " " + c.text);
    }
    if (c.op == "Gfx_DrawBox") {
      drawn.push_back("Box " + Num(a[0]) + " " + Num(a[1]) + " " + Num(a[2]) + " " + Num(a[3]) + " " + Num(a[4]) +
                      " " + Num(a[5]));
    }
    if (c.op == "Gfx_SetBlend") drawn.push_back("Blend " + Num(a[0]) + " " + Num(a[1]));
  }
  const std::string white = Num(Gfx_Color(255, 255, 255));
  // With the cursor on row 0 the white box sits behind BGM, which is drawn black on it; the black
  // sheet comes last, between two blend switches.
  const Lines expected = {
      "Draw 0 0 1 Images/Config/Config_BG.png",
      "Text 440 55 " + white + " size 80 edge 0 OPTIONS",
      "Draw 100 290 1 Images/Config/Config_Bar.png",
      "Draw 630 315 1 Images/Config/Config_Point.png",
      "Box 100 295 300 365 " + white + " 1",
      "Text 125 300 0 size 60 edge 0 BGM",
      "Text 355 500 " + Num(Gfx_Color(80, 80, 80)) + " size 30 edge 0 Window",
      "Text 755 500 " + Num(Gfx_Color(180, 180, 180)) + " size 30 edge 0 Full Screen",
      // More rows follow on a second page.
      "Text 540 574 " + Num(Gfx_Color(150, 150, 150)) + " size 30 edge 0 " + Text("options.more"),
      "Blend 1 0",
      "Draw 0 0 0 Images/Common/black.png",
      "Blend 0 0",
  };
  EXPECT_EQ(drawn, expected);
}

}  // namespace
