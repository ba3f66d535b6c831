// The only door from game code to the machine: window, drawing, fonts, sound,
// keyboard, clock and random numbers. Two backends implement it: platform/sdl
// (the real game) and platform/headless (tests). Game code never sees SDL.
//
// Handle rules shared by both backends: images, sounds and fonts live in one
// handle space of ints; -1 means failure; numbers are never reused; any call
// with an invalid or freed handle does nothing.
#pragma once

#include <cstdint>

#include "app/controls.h"

// Pass to Gfx_SetTarget to draw into the back buffer.
constexpr int GFX_SCREEN_BACK = -2;

// --- system -----------------------------------------------------------------
int Sys_SetLogging(int enabled);
int Sys_SetWindowTitle(const char* title);
int Sys_SetWindowIcon(int iconId);
int Sys_UseArchives(int enabled);
int Sys_SetArchiveExtension(const char* extension);
int Sys_SetScreenMode(int width, int height, int colourBits, int refreshHz);
// 0 = done. While running it invalidates every image and font handle (sounds stay).
int Sys_SetWindowed(int windowed);
int Sys_Init();  // -1 = failure
int Sys_End();
int Sys_Present();          // non-zero = stop
int Sys_ProcessMessages();  // non-zero = stop
int Sys_ClearScreen();      // non-zero = stop
// Fills 256 bytes indexed by key number; byte k non-zero while key k is down.
int Sys_ReadKeys(char* keys256);
int Sys_NowMs();
int Sys_Random(int max);  // uniform integer 0..max inclusive
// 1 once after the window lost the keyboard focus (seen by the message pump), else 0.
int Sys_TakeFocusLoss();

// --- the player's controls and window (app/controls.h, app/preferences.h) -------
// The keys and pad buttons that feed the key counters, from the next Sys_ReadKeys on.
// Scripted keys (tests, replays) are counters already and pass unchanged.
void Sys_SetControls(const Controls& controls);
Controls Sys_GetControls();
// A key number's name as the Keys page shows it and the settings file stores it ("W",
// "Enter"); "" for a number no key has. Sys_KeyByName takes it back (any letter
// case); -1 for a name no key has.
const char* Sys_KeyName(int key);
int Sys_KeyByName(const char* name);
// For the Keys page waiting for a key: the first key or pad button pressed since the
// last call, as pressed, before any mapping. 1 when there was one: then one of *key
// (a key number) and *padButton (a PadButton) is set and the other is -1.
int Sys_TakePress(int* key, int* padButton);
// 1 when the last key or button pressed was a game controller's, else 0: help texts
// name the pad's buttons then.
int Sys_PadUsedLast();
// The window's size when windowed (a WindowSize as int: 0 fit, 1 1x, 2 1.5x, 3 2x),
// applied at once when windowed and at every switch back to the window.
void Sys_SetWindowSize(int windowSize);

// Stand-ins for the three desktop calls of start-up and pacing.
int Sys_RegisterFontFile(const char* path);  // > 0 = registered for this process
void Sys_MessageBox(const char* text, const char* caption);
void Sys_Sleep(int milliseconds);
// Returns when Sys_NowMs reaches targetMs (at once when it has), as close to that
// moment as the machine allows: frame pacing sleeps to absolute targets.
void Sys_SleepUntil(int targetMs);

// --- images -----------------------------------------------------------------
int Gfx_LoadImage(const char* path, int unused = 0);
// Cuts `count` cells of cellW x cellH, row by row, into handles[]. 0 = done, -1 = failure
// (then every entry of handles[] is -1).
int Gfx_LoadImageCells(const char* path, int count, int columns, int rows, int cellW, int cellH,
                       int* handles, int unused = 0);
int Gfx_Draw(int x, int y, int image, int transparent);
int Gfx_DrawMirrored(int x, int y, int image, int transparent);
int Gfx_DrawRotated(int cx, int cy, double scale, double angle, int image, int transparent,
                    int mirror = 0);
int Gfx_DrawPart(int x, int y, int srcX, int srcY, int width, int height, int image,
                 int transparent, int mirror = 0);
// Corners (x1, y1) inclusive, (x2, y2) exclusive.
int Gfx_DrawBox(int x1, int y1, int x2, int y2, unsigned colour, int filled);
int Gfx_DrawLineSmooth(float x1, float y1, float x2, float y2, unsigned colour,
                       float thickness = 1.0f);
int Gfx_ImageSize(int image, int* width, int* height);
// mode 0 opaque, 1 alpha (value = opacity), 2 additive; value clamped to 0..255.
int Gfx_SetBlend(int mode, int value);
int Gfx_SetTint(int r, int g, int b);  // channel multipliers, 255 = unchanged
unsigned Gfx_Color(int r, int g, int b);
int Gfx_SetTarget(int target);  // 0 = done
int Gfx_FreeImage(int handle, int unused = 0);  // releases any handle, sounds too
int Gfx_FreeAllImages(int unused = 0);

// --- fonts (text is UTF-8) --------------------------------------------------
// type 2 anti-aliased, 3 anti-aliased with an edge of edgeSize pixels (-1 = default).
int Font_Create(const char* face, int size, int thickness, int type, int charSet = -1,
                int edgeSize = -1, int italic = 0, int handle = -1);
int Font_Draw(int x, int y, const char* text, unsigned colour, int font,
              unsigned edgeColour = 0, int vertical = 0);
int Font_DrawFormat(int x, int y, unsigned colour, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int Font_DrawDefault(int x, int y, const char* text, unsigned colour, unsigned edgeColour = 0);
// The width in pixels Font_Draw gives `text` (its edge not counted); 0 for a bad handle.
int Font_Width(const char* text, int font);
int Font_Free(int font);
int Font_FreeAll();

// --- sound ------------------------------------------------------------------
int Snd_Load(const char* path, int bufferCount = 3, int unused = -1);
int Snd_Duplicate(int sound, int bufferCount = 3);
// type 1 once, 3 looping; fromStart 1 restarts from the beginning.
int Snd_Play(int sound, int type, int fromStart = 1);
int Snd_Stop(int sound);
int Snd_IsPlaying(int sound);  // 1 audible, 0 not (or invalid handle)
int Snd_SetVolume(int volume, int sound);  // 0..255, kept until changed
int Snd_FreeAll(int unused = 0);
// Every sound but music (the files under "Sounds/BGM/") plays at this share of its own
// volume, 0..100 (100 = as set); changes sounds already playing at once.
void Snd_SetEffectsVolume(int percent);
