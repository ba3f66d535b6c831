/*
 * Builds the character test setting. SetUp writes small sound and image files under the working
 * directory, loads the combat sounds and images from them, creates the popup font, selects
 * wall-free area 3 and aims the camera at the fixture's follow point. It then clears the recorded
 * headless calls so tests see only their own. TearDown puts the camera and area globals back
 * before the base teardown. PlaysOf and TotalPlays count the recorded Snd_Play calls.
 */
#include "tests/chara/chara_fixture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "app/platform.h"
#include "chara/combat_resources.h"
#include "world/area_mgr.h"
#include "tests/support/files.h"

namespace {

// These files must exist before LoadCombatSounds and LoadCombatImages run in SetUp, because the
// loaders open them by these paths.
void WriteCombatAssets() {
  for (const char* name : {"down", "break", "collection", "hit_strike", "hit_fire1", "hit_fire2",
                           "hit_light", "hit_windcut"}) {
    const std::string path = std::string("Sounds/SE/SE_") + name + ".ogg";
    // ofstream cannot create a file in a missing directory. Repeating the call on later names does
    // nothing harmful.
    std::filesystem::create_directories("Sounds/SE");
    std::ofstream(path) << "ogg";
  }
  for (int n = 1; n <= 14; ++n) {
    WriteFakePng("Images/Effects/damaged_effect" + std::to_string(n) + ".png", 384, 128);
  }
  WriteFakePng("Images/Character/Marker.png", 640, 128);
  WriteFakePng("Images/Character/SideMark.png", 512, 640);
  WriteFakePng("Images/Character/Down.png", 320, 64);
  WriteFakePng("Images/Character/Barrier.png", 384, 128);
  WriteFakePng("Images/Character/Barrier2.png", 384, 128);
}

}  // namespace

void CharaTest::SetUp() {
  HeadlessTest::SetUp();
  // Writing comes before loading. ClearCalls comes last so the load calls never show up in a
  // test's recorded calls.
  WriteCombatAssets();
  LoadCombatSounds();
  LoadCombatImages();
  PopupFont = Font_Create("Arial", 20, 10, 3, -1, 1);
  CurrentAreaId = 3;  // an area without walls
  AimCamera(640.0f, 360.0f, 1280, 720);
  headless::ClearCalls();
}

void CharaTest::TearDown() {
  // The camera pointers refer to this fixture's members, so they are nulled before the fixture is
  // destroyed, and later tests start from a free camera and area 0.
  CameraTargetX = nullptr;
  CameraTargetY = nullptr;
  FreeCamera = false;
  CurrentAreaId = 0;
  HeadlessTest::TearDown();
}

void CharaTest::AimCamera(float x, float y, int width, int height) {
  followX = x;
  followY = y;
  CameraTargetX = &followX;
  CameraTargetY = &followY;
  AreaWidth = width;
  AreaHeight = height;
  FreeCamera = false;
}

int CharaTest::PlaysOf(const std::string& path) const {
  int n = 0;
  // Snd_Play is recorded with the loaded file's path as its text, so matching the path counts
  // plays of one sound.
  for (const headless::Call& c : headless::CallsOf("Snd_Play")) n += c.text == path ? 1 : 0;
  return n;
}

int CharaTest::TotalPlays() const { return static_cast<int>(headless::CallsOf("Snd_Play").size()); }
