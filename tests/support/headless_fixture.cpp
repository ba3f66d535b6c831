#include "tests/support/headless_fixture.h"

#include <cstdlib>
#include <random>

#include "app/main_loop.h"
#include "app/preferences.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "app/text.h"
#include "platform/headless/headless.h"
#include "world/area_mgr.h"

namespace {
// The area and camera are shared by every scene; a test that left a camera pointing at
// one of its locals must not hand it to the next test.
void ResetAreaState() {
  AreaMgr::Destroy();
  CurrentAreaId = 0;
  CameraTargetX = nullptr;
  CameraTargetY = nullptr;
  AreaWidth = 0;
  AreaHeight = 0;
  FreeCamera = false;
}
}  // namespace

void ResetGameGlobals() {
  headless::Reset();
  ResetAreaState();
  SoundBank::ResetForTests();
  Settings = SystemSettings{};
  SetPreferencesPath("");
  LoadPreferences();  // the defaults, and what a file would hold: nothing to write
  SetLanguage("ja");
  ChapterNoticePending = false;
  Progress = SaveRecord{};
  ProgressBackup = SaveRecord{};
  PlayerBaseStats = {100, 100, 100, 100, 10, 23.0f};
  ChapterRun = false;
  LoungeEntry = 0;
  ConfigReturn = 0;
  QuitRequested = false;
  WindowModeChangePending = false;
  for (auto& k : KeyCounter) k = 0;
}

void HeadlessTest::SetUp() {
  ResetGameGlobals();
  previousDir = std::filesystem::current_path();
  std::random_device seed;
  dataDir = std::filesystem::temp_directory_path() /
            ("tiva-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
  std::filesystem::create_directories(dataDir / "Save");
  std::filesystem::current_path(dataDir);
}

void HeadlessTest::TearDown() {
  ResetAreaState();
  SoundBank::ResetForTests();
  std::filesystem::current_path(previousDir);
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
  headless::Reset();
}

std::filesystem::path AssetPackDir() {
  const char* dir = std::getenv("TIVA_ASSET_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path();
}
