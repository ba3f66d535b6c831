// A fresh headless platform and game state per test, run inside a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the test inside an empty temporary folder with a "Save" folder.
  std::filesystem::path dataDir;

 private:
  std::filesystem::path previousDir;
};

// The game's shared state as a new process finds it: the headless platform, the area
// and camera, the sound bank, the settings, the progress and the shell flags.
void ResetGameGlobals();

// The generated asset pack, if the build made one (empty when not).
std::filesystem::path AssetPackDir();
