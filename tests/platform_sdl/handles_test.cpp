// Handle rules: -1 on failure, dead handles do nothing, numbers never come back,
// and a screen-mode switch takes pictures and fonts but leaves sounds.
#include <cstdlib>
#include <map>
#include <string>

#include "app/platform.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

// Every failed load gives -1, and a failed cell load also writes -1 into the first cell slot; font
// registration instead reports its failures as 0, both for a missing file and for a file that is
// no font at all.
TEST_F(SdlTest, MissingOrCorruptFilesGiveMinusOne) {
  WriteBytes("bad.png", "\x89PNG\r\n\x1a\n not really a picture");
  WriteBytes("bad.ogg", "OggS but nothing after it");
  WriteBytes("empty.png", "");
  int cells[2] = {0, 0};
  EXPECT_EQ(Gfx_LoadImage("missing.png", 0), -1);
  EXPECT_EQ(Gfx_LoadImage("bad.png", 0), -1);
  EXPECT_EQ(Gfx_LoadImage("empty.png", 0), -1);
  EXPECT_EQ(Gfx_LoadImageCells("bad.png", 2, 2, 1, 1, 1, cells, 0), -1);
  EXPECT_EQ(cells[0], -1);
  EXPECT_EQ(Snd_Load("missing.ogg", 3, -1), -1);
  EXPECT_EQ(Snd_Load("bad.ogg", 3, -1), -1);
  EXPECT_EQ(Sys_RegisterFontFile("missing.ttf"), 0);
  EXPECT_EQ(Sys_RegisterFontFile("bad.png"), 0);
}

TEST_F(SdlTest, DeadHandlesDoNothing) {
  WriteSolidPng("a.png", 4, 4, 0xFFFFFFFF);
  WriteWav("a.wav", 100);
  const int image = Gfx_LoadImage("a.png", 0);
  const int sound = Snd_Load("a.wav", 3, -1);
  const int font = Font_Create("Arial", 20, 6, 2);
  ASSERT_GE(image, 0);
  ASSERT_GE(sound, 0);
  ASSERT_GE(font, 0);
  EXPECT_EQ(Gfx_FreeImage(image, 0), 0);
  // Gfx_FreeImage accepts a sound handle and frees it, which is why the live-handle total below
  // can reach zero.
  EXPECT_EQ(Gfx_FreeImage(sound, 0), 0);  // any handle, sounds too
  EXPECT_EQ(Font_Free(font), 0);

  // The list mixes numbers never handed out (-1, 0, 12345) with freshly freed handles of each
  // kind; every call must refuse them, with -1 from most and 0 from Snd_IsPlaying.
  for (int dead : {-1, 0, 12345, image, sound, font}) {
    SCOPED_TRACE(dead);
    int w = -7, h = -7;
    EXPECT_EQ(Gfx_ImageSize(dead, &w, &h), -1);
    // A refused Gfx_ImageSize leaves its outputs untouched, so the -7 sentinels must survive.
    EXPECT_EQ(w, -7);
    EXPECT_EQ(h, -7);
    EXPECT_EQ(Gfx_Draw(0, 0, dead, 1), -1);
    EXPECT_EQ(Gfx_DrawMirrored(0, 0, dead, 1), -1);
    EXPECT_EQ(Gfx_DrawRotated(5, 5, 1.0, 0.5, dead, 1, 1), -1);
    EXPECT_EQ(Gfx_DrawPart(0, 0, 0, 0, 2, 2, dead, 1), -1);
    EXPECT_EQ(Gfx_FreeImage(dead, 0), -1);
    EXPECT_EQ(Font_Draw(0, 0, "x", 0xFFFFFF, dead), -1);
    EXPECT_EQ(Font_DrawFormat(0, 0, 0xFFFFFF, dead, "%d", 1), -1);
    EXPECT_EQ(Font_Free(dead), -1);
    EXPECT_EQ(Snd_Play(dead, 1, 1), -1);
    EXPECT_EQ(Snd_IsPlaying(dead), 0);
    EXPECT_EQ(Snd_Stop(dead), -1);
    EXPECT_EQ(Snd_SetVolume(100, dead), -1);
    EXPECT_EQ(Snd_Duplicate(dead, 3), -1);
  }
  // None of the refused draws may have reached the screen, and no handle of any kind may remain
  // alive.
  Grab();
  EXPECT_EQ(LitPixels(0, 0, 16, 16), 0);
  EXPECT_EQ(sdl_backend::LiveImageHandles() + sdl_backend::LiveSoundHandles() + sdl_backend::LiveFontHandles(), 0);
}

TEST_F(SdlTest, HandleNumbersAreNeverReused) {
  WriteSolidPng("a.png", 4, 4, 0xFFFFFFFF);
  const int first = Gfx_LoadImage("a.png", 0);
  Gfx_FreeImage(first, 0);
  const int second = Gfx_LoadImage("a.png", 0);
  EXPECT_NE(second, first);
  // The freed number stays dead even though a new load of the same file happened after it.
  EXPECT_EQ(Gfx_ImageSize(first, nullptr, nullptr), -1);
  // Not even across a restart of the platform.
  Sys_End();
  // Sys_End and a fresh Sys_Init do not restart the numbering, so neither earlier number comes
  // back.
  ASSERT_EQ(Sys_Init(), 0);
  const int third = Gfx_LoadImage("a.png", 0);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(Gfx_ImageSize(second, nullptr, nullptr), -1);
}

TEST_F(SdlTest, CellsOutliveTheirSiblings) {
  WriteSolidPng("sheet.png", 4, 2, 0xFFFFFFFF);
  int cells[2];
  // The sheet is split into two cells, each with a handle of its own.
  ASSERT_EQ(Gfx_LoadImageCells("sheet.png", 2, 2, 1, 2, 2, cells, 0), 0);
  ASSERT_EQ(Gfx_FreeImage(cells[0], 0), 0);
  EXPECT_EQ(Gfx_ImageSize(cells[0], nullptr, nullptr), -1);
  // Freeing one cell must not free the pixels another cell draws from; the white pixel at (1, 1)
  // proves cells[1] still draws.
  EXPECT_EQ(Gfx_Draw(0, 0, cells[1], 0), 0);
  Grab();
  ExpectNear(At(1, 1), {255, 255, 255});
}

TEST_F(SdlTest, ScreenModeSwitchDropsPicturesAndFontsButKeepsSounds) {
  WriteSolidPng("a.png", 4, 4, 0xFFFFFFFF);
  WriteWav("a.wav", 100);
  const int image = Gfx_LoadImage("a.png", 0);
  const int sound = Snd_Load("a.wav", 3, -1);
  const int font = Font_Create("Arial", 20, 6, 2);
  Font_Draw(0, 0, "cached", 0xFFFFFF, font);
  ASSERT_EQ(sdl_backend::CachedTextCount(), 1);

  // The mode switch kills the image and font handles and empties the text cache, while the sound
  // loaded before it still plays.
  ASSERT_EQ(Sys_SetWindowed(0), 0);
  EXPECT_EQ(Gfx_ImageSize(image, nullptr, nullptr), -1);
  EXPECT_EQ(Font_Draw(0, 0, "cached", 0xFFFFFF, font), -1);
  EXPECT_EQ(sdl_backend::CachedTextCount(), 0);
  EXPECT_EQ(Snd_Play(sound, 1, 1), 0);
  EXPECT_EQ(Snd_IsPlaying(sound), 1);
  // New handles work at once, and Gfx_FreeAllImages leaves the sound too.
  const int again = Gfx_LoadImage("a.png", 0);
  EXPECT_GE(again, 0);
  // Gfx_FreeAllImages clears only pictures, so exactly one sound handle is still counted
  // afterwards.
  Gfx_FreeAllImages(0);
  EXPECT_EQ(sdl_backend::LiveImageHandles(), 0);
  EXPECT_EQ(sdl_backend::LiveSoundHandles(), 1);
}

TEST_F(SdlTest, BeforeInitNothingLoadsAndAfterEndEverythingIsGone) {
  WriteSolidPng("a.png", 4, 4, 0xFFFFFFFF);
  const int image = Gfx_LoadImage("a.png", 0);
  ASSERT_GE(image, 0);
  Sys_End();
  // After Sys_End, loading fails, old handles refuse to draw and Sys_Present reports failure; the
  // later Sys_Init does not revive the old handle.
  EXPECT_EQ(Gfx_LoadImage("a.png", 0), -1);
  EXPECT_EQ(Gfx_Draw(0, 0, image, 0), -1);
  EXPECT_NE(Sys_Present(), 0);
  ASSERT_EQ(Sys_Init(), 0);
  EXPECT_EQ(Gfx_ImageSize(image, nullptr, nullptr), -1);
}

TEST(SdlStartTest, WithoutADisplayTheWindowedGameDoesNotStartInvisibly) {
  // Only this process's environment changes, and it is put back.
  std::map<std::string, std::string> saved;
  // Only variables that were set are saved, so ones that were absent stay absent after the
  // restore.
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(name)) saved[name] = value;
    unsetenv(name);
  }
  sdl_backend::Configure(sdl_backend::Options{});
  // With no display variables, a windowed start must fail with -1 rather than run without a
  // window; Sys_End still follows the failed Init.
  EXPECT_EQ(Sys_Init(), -1);
  Sys_End();
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
  // The replay tool's off-screen run needs no display at all.
  sdl_backend::Options offscreen;
  offscreen.offscreen = true;
  // The off-screen option is set through Configure before Sys_Init, the same order as the failing
  // case above.
  sdl_backend::Configure(offscreen);
  EXPECT_EQ(Sys_Init(), 0);
  Sys_End();
}

}  // namespace
