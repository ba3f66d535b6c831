#include "tests/support/headless_fixture.h"

#include <cstdlib>
#include <random>

#include "app/main_loop.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "platform/headless/headless.h"

void HeadlessTest::SetUp() {
  headless::Reset();
  SoundBank::ResetForTests();
  Settings = SystemSettings{};
  Progress = SaveRecord{};
  ProgressBackup = SaveRecord{};
  ChapterRun = false;
  LoungeEntry = 0;
  ConfigReturn = 0;
  QuitRequested = false;
  WindowModeChangePending = false;
  for (auto& k : KeyCounter) k = 0;
  previousDir = std::filesystem::current_path();
  std::random_device seed;
  dataDir = std::filesystem::temp_directory_path() /
            ("tiva-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
  std::filesystem::create_directories(dataDir / "Save");
  std::filesystem::current_path(dataDir);
}

void HeadlessTest::TearDown() {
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
