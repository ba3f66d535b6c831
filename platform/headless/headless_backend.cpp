/*
 * Runs the platform calls with no window, screen or audio device, so tests can drive the game and
 * then inspect what it asked for. Every call that records appends its name, numeric arguments and
 * any text to one log. Images, sounds and fonts share a single HandleTable of a variant, so one
 * handle space covers all three kinds. All of it lives in a single function-static State, which
 * Reset replaces wholesale. Image sizes come from real PNG headers read through asset_files, and
 * each sound's audibility is judged against a simulated millisecond clock that only the test and
 * the sleep calls move.
 */
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <set>
#include <variant>

#include "app/platform.h"
#include "platform/common/asset_files.h"
#include "platform/common/effects_volume.h"
#include "platform/common/game_random.h"
#include "platform/common/handle_table.h"
#include "platform/headless/headless.h"
#include "platform/common/effects_volume.h"

namespace {

struct Image {
  // A cell cut by Gfx_LoadImageCells carries its cell's own width and height, not the sheet's.
  std::string path;  // with "#cell" for cut cells
  int width = 0;
  int height = 0;
};
struct Sound {
  std::string path;
  int volume = 255;
  bool playing = false;
  bool looping = false;
  // Clock time at which the current play began; once not looping, the sound counts as audible
  // until startMs + soundLengthMs.
  int startMs = 0;
};
struct Font {
  std::string face;
  int size = 0;
};
using Resource = std::variant<Image, Sound, Font>;

// Reset assigns a default-built State, so these initialisers are the fresh-process values; the
// seed 5489 is GameRandom's own default.
struct State {
  HandleTable<Resource> handles;
  std::vector<headless::Call> calls;
  std::set<int> heldKeys;
  std::vector<std::vector<int>> script;
  // Both the index of the next scripted frame and the count reported by ReadKeysCalls; ScriptKeys
  // sets it back to 0.
  size_t readKeysCalls = 0;
  int nowMs = 0;
  GameRandom random;
  bool closeRequested = false;
  bool focusLost = false;
  bool failWindowed = false;
  // Sys_RegisterFontFile returns this value verbatim.
  int fontRegistration = 1;
  int soundLengthMs = 1000;
  bool initialised = false;
  bool windowed = false;
  int blendMode = 0;
  int blendValue = 0;
  std::vector<std::string> messageBoxes;
  Controls controls = DefaultControls();
  // A first-in, first-out queue; Sys_TakePress removes from the front.
  std::vector<std::pair<int, int>> presses;  // (key, pad button) for Sys_TakePress
  bool padUsedLast = false;
  int windowSize = 0;
  int effectsPercent = 100;
  std::vector<headless::Played> plays;
};

// Every backend function and test control reaches the same instance, built on first use.
State& S() {
  static State state;
  return state;
}

void Record(const char* op, std::vector<double> args, std::string text = {}) {
  S().calls.push_back({op, std::move(args), std::move(text)});
}

// Yields null both for a handle that is not live and for a live handle of another kind, e.g. a
// font handle passed where an image is expected.
template <typename T>
T* Get(int handle) {
  Resource* r = S().handles.Find(handle);
  return r != nullptr ? std::get_if<T>(r) : nullptr;
}

// Draws of a stale or non-image handle are still recorded, with empty text.
std::string ImageText(int handle) {
  const Image* image = Get<Image>(handle);
  return image != nullptr ? image->path : std::string();
}

// A PNG's size from its IHDR chunk; false if the file is missing or not a PNG.
bool PngSize(const std::string& path, int* width, int* height) {
  // Going through asset_files means case-insensitive names and archive members are found exactly
  // as real loads find them.
  auto bytes = asset_files::Read(path);
  // 24 bytes cover the 8-byte signature, the first chunk's 4-byte length and 4-byte "IHDR" type,
  // then width at offset 16 and height at offset 20.
  if (!bytes || bytes->size() < 24) return false;
  const uint8_t* b = bytes->data();
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (b[i] != kSignature[i]) return false;
  }
  // Big-endian, as PNG stores integers; a value whose top bit is set comes out negative and is
  // then refused by the check below.
  auto be32 = [b](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
  *width = be32(16);
  *height = be32(20);
  return *width > 0 && *height > 0;
}

// With startMs 1000 and soundLengthMs 1000, a one-shot sound is audible at nowMs 1999 but not at
// 2000; a looping sound stays audible until stopped.
bool SoundAudible(const Sound& s) {
  return s.playing && (s.looping || S().nowMs < s.startMs + S().soundLengthMs);
}

}  // namespace

// --- test controls ------------------------------------------------------------
namespace headless {

// Dropping the asset caches as well makes a test's changes to folders visible to the next load.
void Reset() {
  S() = State{};
  asset_files::ResetCaches();
}
const std::vector<Call>& Calls() { return S().calls; }
std::vector<Call> CallsOf(const std::string& op) {
  std::vector<Call> out;
  for (const Call& c : S().calls) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}
void ClearCalls() { S().calls.clear(); }
void SetKey(int key, bool down) {
  if (down) {
    S().heldKeys.insert(key);
  } else {
    S().heldKeys.erase(key);
  }
}
void ReleaseAllKeys() { S().heldKeys.clear(); }
// The new script starts again from frame 0 on the next Sys_ReadKeys.
void ScriptKeys(const std::vector<std::vector<int>>& frames) {
  S().script = frames;
  S().readKeysCalls = 0;
}
void SetNowMs(int ms) { S().nowMs = ms; }
void AdvanceMs(int ms) { S().nowMs += ms; }
void SeedRandom(uint32_t seed) { S().random.Seed(seed); }
void RequestClose() { S().closeRequested = true; }
void LoseFocus() { S().focusLost = true; }
void SetFailWindowedSwitch(bool fail) { S().failWindowed = fail; }
void SetFontRegistrationResult(int result) { S().fontRegistration = result; }
void SetSoundLengthMs(int ms) { S().soundLengthMs = ms; }
void Press(int key, int padButton) {
  S().presses.emplace_back(key, padButton);
  // A key-only press (pad button -1) marks the keyboard as used last.
  S().padUsedLast = padButton >= 0;
}
void SetPadUsedLast(bool used) { S().padUsedLast = used; }
int WindowSizeChoice() { return S().windowSize; }
int EffectsVolume() { return S().effectsPercent; }
const std::vector<Played>& Plays() { return S().plays; }
bool IsLive(int handle) { return S().handles.Find(handle) != nullptr; }
template <typename T>
int CountLive() {
  int n = 0;
  S().handles.ForEach([&n](int, Resource& r) { n += std::holds_alternative<T>(r) ? 1 : 0; });
  return n;
}
int LiveImages() { return CountLive<Image>(); }
int LiveSounds() { return CountLive<Sound>(); }
int LiveFonts() { return CountLive<Font>(); }
// Sorted because the table's iteration order is unspecified.
std::vector<int> LiveHandleIds() {
  std::vector<int> ids;
  S().handles.ForEach([&ids](int handle, Resource&) { ids.push_back(handle); });
  std::sort(ids.begin(), ids.end());
  return ids;
}
std::string PathOf(int handle) {
  if (const Image* i = Get<Image>(handle)) return i->path;
  if (const Sound* s = Get<Sound>(handle)) return s->path;
  if (const Font* f = Get<Font>(handle)) return f->face;
  return {};
}
int ImageWidth(int handle) {
  const Image* i = Get<Image>(handle);
  return i != nullptr ? i->width : -1;
}
int SoundVolume(int handle) {
  const Sound* s = Get<Sound>(handle);
  return s != nullptr ? s->volume : -1;
}
bool SoundLooping(int handle) {
  const Sound* s = Get<Sound>(handle);
  return s != nullptr && s->looping;
}
int BlendMode() { return S().blendMode; }
int BlendValue() { return S().blendValue; }
bool Initialised() { return S().initialised; }
bool Windowed() { return S().windowed; }
int ReadKeysCalls() { return static_cast<int>(S().readKeysCalls); }
std::vector<std::string> MessageBoxes() { return S().messageBoxes; }

}  // namespace headless

// --- system -------------------------------------------------------------------
int Sys_SetLogging(int enabled) { Record("Sys_SetLogging", {double(enabled)}); return 0; }
int Sys_SetWindowTitle(const char* title) { Record("Sys_SetWindowTitle", {}, title); return 0; }
int Sys_SetWindowIcon(int iconId) { Record("Sys_SetWindowIcon", {double(iconId)}); return 0; }
int Sys_UseArchives(int enabled) {
  Record("Sys_UseArchives", {double(enabled)});
  asset_files::SetUseArchives(enabled != 0);
  return 0;
}
int Sys_SetArchiveExtension(const char* extension) {
  Record("Sys_SetArchiveExtension", {}, extension);
  asset_files::SetArchiveExtension(extension);
  return 0;
}
int Sys_SetScreenMode(int width, int height, int colourBits, int refreshHz) {
  Record("Sys_SetScreenMode", {double(width), double(height), double(colourBits), double(refreshHz)});
  return 0;
}
// On a forced failure nothing changes; otherwise, once initialised, every switch (even to the same
// mode) drops all image and font handles while sound handles survive.
int Sys_SetWindowed(int windowed) {
  Record("Sys_SetWindowed", {double(windowed)});
  if (S().failWindowed) return -1;
  S().windowed = windowed != 0;
  if (S().initialised) {
    S().handles.RemoveIf([](const Resource& r) { return !std::holds_alternative<Sound>(r); });
  }
  return 0;
}
int Sys_Init() { Record("Sys_Init", {}); S().initialised = true; return 0; }
int Sys_End() { Record("Sys_End", {}); S().initialised = false; return 0; }
// Once a close is requested, this and Sys_ProcessMessages return -1 on every later call.
int Sys_Present() { Record("Sys_Present", {}); return S().closeRequested ? -1 : 0; }
int Sys_ProcessMessages() { Record("Sys_ProcessMessages", {}); return S().closeRequested ? -1 : 0; }
int Sys_ClearScreen() { Record("Sys_ClearScreen", {}); return 0; }
// Each call clears all 256 entries, marks the held keys, then overlays the scripted frame for this
// call; after the script runs out only held keys remain. Keys are masked to a byte, so 0x141 lands
// on 0x41.
int Sys_ReadKeys(char* keys256) {
  Record("Sys_ReadKeys", {});
  for (int k = 0; k < 256; ++k) keys256[k] = 0;
  for (int k : S().heldKeys) keys256[k & 0xFF] = 1;
  const size_t frame = S().readKeysCalls++;
  if (frame < S().script.size()) {
    for (int k : S().script[frame]) keys256[k & 0xFF] = 1;
  }
  return 0;
}
// Not recorded, so tests can poll the clock without filling the log.
int Sys_NowMs() { return S().nowMs; }
void Sys_SetControls(const Controls& controls) {
  Record("Sys_SetControls", {});
  S().controls = controls;
}
Controls Sys_GetControls() { return S().controls; }
// Stand-in names: "K" and the key number in hex, so that any number round-trips.
const char* Sys_KeyName(int key) {
  // One buffer per key, so each returned pointer stays valid and unchanged across later calls;
  // "K%02X" needs three characters plus the terminator.
  static char names[256][4];
  if (key < 0 || key > 255) return "";
  std::snprintf(names[key], sizeof names[key], "K%02X", key);
  return names[key];
}
int Sys_KeyByName(const char* name) {
  unsigned key = 0;
  char tail = 0;
  // Exactly one conversion means nothing trails the hex digits: "K1F" gives 31, while "K1Fx" and
  // "K123" match a trailing character and give -1, as does a bare "K".
  if (name == nullptr || std::sscanf(name, "K%2x%c", &key, &tail) != 1) return -1;
  return static_cast<int>(key);
}
// With the queue empty it returns 0 and leaves both outputs untouched.
int Sys_TakePress(int* key, int* padButton) {
  if (S().presses.empty()) return 0;
  *key = S().presses.front().first;
  *padButton = S().presses.front().second;
  S().presses.erase(S().presses.begin());
  return 1;
}
int Sys_PadUsedLast() { return S().padUsedLast ? 1 : 0; }
void Sys_SetWindowSize(int windowSize) {
  Record("Sys_SetWindowSize", {double(windowSize)});
  S().windowSize = windowSize;
}
// A one-shot flag: it reports the loss once, then clears it.
int Sys_TakeFocusLoss() {
  const bool lost = S().focusLost;
  S().focusLost = false;
  return lost ? 1 : 0;
}
// Both the bound and the drawn value are logged, so a test can check the exact sequence a seed
// gives.
int Sys_Random(int max) {
  const int value = S().random.Next(max);
  Record("Sys_Random", {double(max), double(value)});
  return value;
}
int Sys_RegisterFontFile(const char* path) {
  Record("Sys_RegisterFontFile", {}, path);
  return S().fontRegistration;
}
void Sys_MessageBox(const char* text, const char* caption) {
  Record("Sys_MessageBox", {}, text);
  S().messageBoxes.emplace_back(text);
  (void)caption;
}
void Sys_Sleep(int milliseconds) {
  Record("Sys_Sleep", {double(milliseconds)});
  S().nowMs += milliseconds;
}
// Never moves the clock backwards when the target is already past.
void Sys_SleepUntil(int targetMs) {
  Record("Sys_SleepUntil", {double(targetMs)});
  S().nowMs = std::max(S().nowMs, targetMs);
}

// --- images -------------------------------------------------------------------
int Gfx_LoadImage(const char* path, int) {
  int w = 0, h = 0;
  // Anything that is not a readable PNG yields -1, and that -1 is still logged with the path.
  const int handle = PngSize(path, &w, &h) ? S().handles.Add(Image{path, w, h}) : -1;
  Record("Gfx_LoadImage", {double(handle)}, path);
  return handle;
}
int Gfx_LoadImageCells(const char* path, int count, int columns, int rows, int cellW, int cellH,
                       int* handles, int) {
  Record("Gfx_LoadImageCells",
         {double(count), double(columns), double(rows), double(cellW), double(cellH)}, path);
  int w = 0, h = 0;
  // For example a 4 x 2 sheet of 32 x 32 cells needs an image at least 128 x 64 and at most 8
  // cells; on failure each of the count slots is still written, with -1.
  const bool fits = PngSize(path, &w, &h) && count > 0 && count <= columns * rows &&
                    columns * cellW <= w && rows * cellH <= h;
  for (int i = 0; i < count; ++i) {
    // Each cell gets its own handle, tagged "#0", "#1" and so on after the path.
    handles[i] = fits ? S().handles.Add(Image{std::string(path) + "#" + std::to_string(i), cellW, cellH}) : -1;
  }
  return fits ? 0 : -1;
}
int Gfx_Draw(int x, int y, int image, int transparent) {
  Record("Gfx_Draw", {double(x), double(y), double(image), double(transparent)}, ImageText(image));
  return 0;
}
int Gfx_DrawMirrored(int x, int y, int image, int transparent) {
  Record("Gfx_DrawMirrored", {double(x), double(y), double(image), double(transparent)}, ImageText(image));
  return 0;
}
int Gfx_DrawRotated(int cx, int cy, double scale, double angle, int image, int transparent, int mirror) {
  Record("Gfx_DrawRotated",
         {double(cx), double(cy), scale, angle, double(image), double(transparent), double(mirror)},
         ImageText(image));
  return 0;
}
int Gfx_DrawPart(int x, int y, int srcX, int srcY, int width, int height, int image, int transparent,
                 int mirror) {
  Record("Gfx_DrawPart",
         {double(x), double(y), double(srcX), double(srcY), double(width), double(height), double(image),
          double(transparent), double(mirror)},
         ImageText(image));
  return 0;
}
int Gfx_DrawBox(int x1, int y1, int x2, int y2, unsigned colour, int filled) {
  Record("Gfx_DrawBox", {double(x1), double(y1), double(x2), double(y2), double(colour), double(filled)});
  return 0;
}
int Gfx_DrawLineSmooth(float x1, float y1, float x2, float y2, unsigned colour, float thickness) {
  Record("Gfx_DrawLineSmooth", {x1, y1, x2, y2, double(colour), thickness});
  return 0;
}
int Gfx_ImageSize(int image, int* width, int* height) {
  const Image* i = Get<Image>(image);
  if (i == nullptr) return -1;
  *width = i->width;
  *height = i->height;
  return 0;
}
int Gfx_SetBlend(int mode, int value) {
  Record("Gfx_SetBlend", {double(mode), double(value)});
  S().blendMode = mode;
  // The stored value is clamped to 0..255, though the log keeps the raw argument.
  S().blendValue = value < 0 ? 0 : (value > 255 ? 255 : value);
  return 0;
}
int Gfx_SetTint(int r, int g, int b) { Record("Gfx_SetTint", {double(r), double(g), double(b)}); return 0; }
// Packs 0xRRGGBB, keeping only the low 8 bits of each part, so a red of 300 becomes 44.
unsigned Gfx_Color(int r, int g, int b) {
  return (static_cast<unsigned>(r & 0xFF) << 16) | (static_cast<unsigned>(g & 0xFF) << 8) |
         static_cast<unsigned>(b & 0xFF);
}
int Gfx_SetTarget(int target) { Record("Gfx_SetTarget", {double(target)}); return 0; }
int Gfx_FreeImage(int handle, int) {
  Record("Gfx_FreeImage", {double(handle)});
  // Returns -1 when the handle is not live.
  return S().handles.Remove(handle) ? 0 : -1;
}
int Gfx_FreeAllImages(int) {
  Record("Gfx_FreeAllImages", {});
  S().handles.RemoveIf([](const Resource& r) { return std::holds_alternative<Image>(r); });
  return 0;
}

// --- fonts --------------------------------------------------------------------
int Font_Create(const char* face, int size, int thickness, int type, int charSet, int edgeSize, int italic,
                int) {
  // Always succeeds; no font file is checked.
  const int handle = S().handles.Add(Font{face, size});
  Record("Font_Create",
         {double(handle), double(size), double(thickness), double(type), double(charSet), double(edgeSize),
          double(italic)},
         face);
  return handle;
}
int Font_Draw(int x, int y, const char* text, unsigned colour, int font, unsigned edgeColour, int vertical) {
  Record("Font_Draw", {double(x), double(y), double(colour), double(font), double(edgeColour), double(vertical)},
         text);
  return Get<Font>(font) != nullptr ? 0 : -1;
}
int Font_DrawFormat(int x, int y, unsigned colour, int font, const char* format, ...) {
  // Formatted text longer than 1023 characters is cut off at that length in the log.
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  Record("Font_DrawFormat", {double(x), double(y), double(colour), double(font)}, buffer);
  return Get<Font>(font) != nullptr ? 0 : -1;
}
int Font_DrawDefault(int x, int y, const char* text, unsigned colour, unsigned edgeColour) {
  Record("Font_DrawDefault", {double(x), double(y), double(colour), double(edgeColour)}, text);
  return 0;
}
int Font_Width(const char* text, int font) {
  // No glyphs here: half the size for a byte below 0x80, the whole size for any other
  // character, as a proportional Japanese face roughly measures.
  const Font* f = Get<Font>(font);
  if (f == nullptr || text == nullptr) return 0;
  int width = 0;
  // For size 20, "ab" followed by one three-byte UTF-8 character measures 10 + 10 + 20 = 40,
  // because continuation bytes (10xxxxxx) add nothing.
  for (const char* p = text; *p != '\0'; ++p) {
    const auto b = static_cast<unsigned char>(*p);
    if (b < 0x80) width += f->size / 2;
    else if ((b & 0xC0) != 0x80) width += f->size;
  }
  return width;
}
int Font_Free(int font) {
  Record("Font_Free", {double(font)});
  // Only a live font handle is freed; any other kind gives -1 and stays live.
  if (Get<Font>(font) == nullptr) return -1;
  S().handles.Remove(font);
  return 0;
}
int Font_FreeAll() {
  Record("Font_FreeAll", {});
  S().handles.RemoveIf([](const Resource& r) { return std::holds_alternative<Font>(r); });
  return 0;
}

// --- sound --------------------------------------------------------------------
int Snd_Load(const char* path, int bufferCount, int) {
  // A sound loads if it exists loose or inside an archive; its contents are not decoded.
  const bool exists = asset_files::ResolveLoose(path).has_value() || asset_files::Read(path).has_value();
  const int handle = exists ? S().handles.Add(Sound{path}) : -1;
  Record("Snd_Load", {double(handle), double(bufferCount)}, path);
  return handle;
}
int Snd_Duplicate(int sound, int bufferCount) {
  const Sound* s = Get<Sound>(sound);
  // The copy takes only the path, so it starts at volume 255, stopped and not looping.
  const int handle = s != nullptr ? S().handles.Add(Sound{s->path}) : -1;
  Record("Snd_Duplicate", {double(sound), double(bufferCount), double(handle)});
  return handle;
}
int Snd_Play(int sound, int type, int fromStart) {
  Sound* s = Get<Sound>(sound);
  Record("Snd_Play", {double(sound), double(type), double(fromStart)}, s != nullptr ? s->path : "");
  if (s == nullptr) return -1;
  // Playing an audible sound again without fromStart keeps its original start time; a stopped or
  // finished sound starts its timer again now.
  if (fromStart != 0 || !SoundAudible(*s)) s->startMs = S().nowMs;
  s->playing = true;
  // With volume 200 and effects at 50 percent an effect is logged at 100, while a path under
  // Sounds/BGM/ stays at 200.
  S().plays.push_back({sound, s->path,
                       effects_volume::Audible(s->volume, effects_volume::IsMusicPath(s->path), S().effectsPercent)});
  s->looping = type == 3;
  return 0;
}
int Snd_Stop(int sound) {
  Sound* s = Get<Sound>(sound);
  Record("Snd_Stop", {double(sound)}, s != nullptr ? s->path : "");
  if (s == nullptr) return -1;
  // Snd_IsPlaying reports 0 from here on, whatever the clock says.
  s->playing = false;
  return 0;
}
int Snd_IsPlaying(int sound) {
  const Sound* s = Get<Sound>(sound);
  return s != nullptr && SoundAudible(*s) ? 1 : 0;
}
int Snd_SetVolume(int volume, int sound) {
  Sound* s = Get<Sound>(sound);
  Record("Snd_SetVolume", {double(volume), double(sound)}, s != nullptr ? s->path : "");
  if (s == nullptr) return -1;
  s->volume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
  return 0;
}
void Snd_SetEffectsVolume(int percent) {
  Record("Snd_SetEffectsVolume", {double(percent)});
  // Clamped to 0..100; only Plays entries logged after this call are affected.
  S().effectsPercent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}
int Snd_FreeAll(int) {
  Record("Snd_FreeAll", {});
  S().handles.RemoveIf([](const Resource& r) { return std::holds_alternative<Sound>(r); });
  return 0;
}
