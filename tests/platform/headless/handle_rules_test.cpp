// The handle and blend rules the game relies on, as the headless backend keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/platform.h"
#include "platform/headless/headless.h"
#include "tests/support/files.h"
#include "tests/support/headless_fixture.h"

namespace {

// Each test starts with a 64 x 32 picture under Images/Common and a sound file under Sounds/SE
// that holds only the bytes "ogg", so handle and path rules have real files to find.
class HandleRulesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    WriteFakePng("Images/Common/cell.png", 64, 32);
    std::filesystem::create_directories("Sounds/SE");
    std::ofstream("Sounds/SE/hit.ogg") << "ogg";
  }
};

// Loading the same path again after a free must give a new id. The old id then makes Gfx_ImageSize
// return -1, while the new one reports the 64 x 32 written in SetUp.
TEST_F(HandleRulesTest, FreedHandlesAreNeverReusedAndDoNothing) {
  const int first = Gfx_LoadImage("Images/Common/cell.png");
  ASSERT_NE(first, -1);
  Gfx_FreeImage(first);
  const int second = Gfx_LoadImage("Images/Common/cell.png");
  EXPECT_NE(second, first);
  int w = 0, h = 0;
  EXPECT_EQ(Gfx_ImageSize(first, &w, &h), -1);
  EXPECT_EQ(Gfx_ImageSize(second, &w, &h), 0);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);
}

// The cell arguments are count, across, down, cell width and cell height. Four cells of 32 across
// need 128 pixels, but the picture is 64 wide, so the whole call fails and every slot is
// overwritten with -1 (the 7s show they were written). Two across fit exactly, and cell 1 is the
// right half, 32 wide.
TEST_F(HandleRulesTest, MissingFilesAndOversizedGridsFail) {
  EXPECT_EQ(Gfx_LoadImage("Images/none.png"), -1);
  EXPECT_EQ(Snd_Load("Sounds/none.ogg"), -1);
  int cells[4] = {7, 7, 7, 7};
  EXPECT_EQ(Gfx_LoadImageCells("Images/Common/cell.png", 4, 4, 1, 32, 32, cells), -1);
  for (int c : cells) EXPECT_EQ(c, -1);
  EXPECT_EQ(Gfx_LoadImageCells("Images/Common/cell.png", 2, 2, 1, 32, 32, cells), 0);
  EXPECT_EQ(headless::ImageWidth(cells[1]), 32);
}

// Every folder, the file name and the extension differ in case from the names written in SetUp.
TEST_F(HandleRulesTest, PathsMatchCaseInsensitively) {
  EXPECT_NE(Gfx_LoadImage("images/COMMON/Cell.PNG"), -1);
  EXPECT_NE(Snd_Load("sounds/se/HIT.ogg"), -1);
}

// Gfx_FreeImage accepts a sound handle and releases it. Gfx_FreeAllImages releases only images,
// leaving fonts and sounds live.
TEST_F(HandleRulesTest, FreeImageReleasesSoundsTooAndFreeAllKeepsOtherKinds) {
  const int sound = Snd_Load("Sounds/SE/hit.ogg");
  Gfx_FreeImage(sound);
  EXPECT_FALSE(headless::IsLive(sound));
  const int image = Gfx_LoadImage("Images/Common/cell.png");
  const int font = Font_Create("M+ 1c black", 20, 5, 2);
  const int sound2 = Snd_Load("Sounds/SE/hit.ogg");
  Gfx_FreeAllImages();
  EXPECT_FALSE(headless::IsLive(image));
  EXPECT_TRUE(headless::IsLive(font));
  EXPECT_TRUE(headless::IsLive(sound2));
}

TEST_F(HandleRulesTest, WindowSwitchWhileRunningDropsImagesAndFontsButNotSounds) {
  const int before = Gfx_LoadImage("Images/Common/cell.png");
  Sys_SetWindowed(1);  // not running yet: nothing is dropped
  EXPECT_TRUE(headless::IsLive(before));
  Sys_Init();
  const int image = Gfx_LoadImage("Images/Common/cell.png");
  const int font = Font_Create("M+ 1c black", 20, 5, 2);
  const int sound = Snd_Load("Sounds/SE/hit.ogg");
  // Live ids come back in the order they were handed out, the image loaded before Sys_Init still
  // first.
  EXPECT_EQ(headless::LiveHandleIds(), (std::vector<int>{before, image, font, sound}));
  // Once running, a mode switch drops every image and font, including the one loaded before
  // Sys_Init, as the last check shows only the sound is left.
  Sys_SetWindowed(0);
  EXPECT_FALSE(headless::IsLive(image));
  EXPECT_FALSE(headless::IsLive(font));
  EXPECT_TRUE(headless::IsLive(sound));
  EXPECT_EQ(headless::LiveHandleIds(), std::vector<int>{sound});
}

TEST_F(HandleRulesTest, BlendValueIsClampedAndKeptUntilChanged) {
  // Each pair is the value given and the value kept: -40 becomes 0, and 300 or 100000 become 255.
  const std::pair<int, int> cases[] = {{-40, 0}, {0, 0}, {128, 128}, {255, 255}, {300, 255}, {100000, 255}};
  for (auto [given, kept] : cases) {
    Gfx_SetBlend(1, given);
    EXPECT_EQ(headless::BlendValue(), kept) << given;
  }
  // A draw with handle -1 has nothing to draw, yet the mode and value set before it must still be
  // in place afterwards.
  Gfx_SetBlend(2, 90);
  Gfx_Draw(0, 0, -1, 1);
  EXPECT_EQ(headless::BlendMode(), 2);
  EXPECT_EQ(headless::BlendValue(), 90);
}

TEST_F(HandleRulesTest, SoundsPlayedOnceStopBeingAudibleAndLoopsDoNot) {
  // Every sound counts as 500 ms long. Play mode 1 runs once and stops exactly at 500 ms, not at
  // 499, while the copy played with mode 3 loops on. A volume of 400 is clamped to 255.
  headless::SetSoundLengthMs(500);
  const int once = Snd_Load("Sounds/SE/hit.ogg");
  const int loop = Snd_Duplicate(once);
  ASSERT_NE(loop, -1);
  Snd_Play(once, 1, 1);
  Snd_Play(loop, 3, 1);
  headless::AdvanceMs(499);
  EXPECT_EQ(Snd_IsPlaying(once), 1);
  headless::AdvanceMs(1);
  EXPECT_EQ(Snd_IsPlaying(once), 0);
  EXPECT_EQ(Snd_IsPlaying(loop), 1);
  Snd_SetVolume(400, loop);
  EXPECT_EQ(headless::SoundVolume(loop), 255);
}

// Sys_Random(5) covers 0 to 5 inclusive, and the top value must appear at least once in 200 draws
// with seed 7. Reseeding with 7 repeats the same run, and a range of 0 gives 0.
TEST_F(HandleRulesTest, SeededRandomStaysInRangeAndRepeats) {
  headless::SeedRandom(7);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) {
    first.push_back(Sys_Random(5));
    EXPECT_GE(first.back(), 0);
    EXPECT_LE(first.back(), 5);
  }
  EXPECT_NE(std::count(first.begin(), first.end(), 5), 0);
  headless::SeedRandom(7);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Sys_Random(5), first[i]);
  EXPECT_EQ(Sys_Random(0), 0);
}

}  // namespace
