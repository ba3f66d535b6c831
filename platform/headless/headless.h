// Test controls of the headless backend: it records every platform call, serves
// scripted keys, runs a controllable clock and seeded random numbers, and knows the
// sizes of PNG files under the working directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

struct Call {
  std::string op;            // the operation's name, e.g. "Gfx_DrawRotated"
  std::vector<double> args;  // numeric arguments in order (handles included)
  std::string text;          // text drawn, path loaded, or the path (#cell) of a drawn image
};

// Back to a fresh process: no handles, no calls, keys up, clock 0, seed 5489,
// not initialised, blend 0/0, tint 255.
void Reset();

const std::vector<Call>& Calls();
std::vector<Call> CallsOf(const std::string& op);
void ClearCalls();

// Keys: held keys stay down until released; scripted frames are served one per
// Sys_ReadKeys call (frame 0 first) on top of the held keys.
void SetKey(int key, bool down);
void ReleaseAllKeys();
void ScriptKeys(const std::vector<std::vector<int>>& frames);

// Clock: Sys_Sleep advances it by the time slept, Sys_SleepUntil to its target.
void SetNowMs(int ms);
void AdvanceMs(int ms);
void SeedRandom(uint32_t seed);

// Platform answers.
void RequestClose();                       // Sys_ProcessMessages and Sys_Present report a stop
void LoseFocus();                          // the next Sys_TakeFocusLoss reports it
void SetFailWindowedSwitch(bool fail);     // Sys_SetWindowed returns -1
void SetFontRegistrationResult(int result);
void SetSoundLengthMs(int ms);             // how long a sound played once stays audible
// The next Sys_TakePress reports this key (or -1) and pad button (or -1); queued.
void Press(int key, int padButton);
void SetPadUsedLast(bool used);

// State queries.
bool IsLive(int handle);
int LiveImages();
int LiveSounds();
int LiveFonts();
std::vector<int> LiveHandleIds();  // ascending; PathOf names each
std::string PathOf(int handle);
int ImageWidth(int handle);
int SoundVolume(int handle);
bool SoundLooping(int handle);
int BlendMode();
int BlendValue();  // clamped
bool Initialised();
bool Windowed();
int ReadKeysCalls();
int WindowSizeChoice();  // as last given to Sys_SetWindowSize
int EffectsVolume();     // as last given to Snd_SetEffectsVolume
// Every Snd_Play of a live sound, with the volume it is heard at.
struct Played {
  int handle;
  std::string path;
  int audible;  // 0..255
};
const std::vector<Played>& Plays();
std::vector<std::string> MessageBoxes();

}  // namespace headless
