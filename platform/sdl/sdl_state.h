// The SDL backend's inner state, shared by its operation files.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "app/controls.h"
#include "platform/common/game_random.h"
#include "platform/common/handle_table.h"
#include "platform/common/precise_wait.h"
#include "platform/sdl/band_workers.h"
#include "platform/sdl/decode_pool.h"
#include "platform/sdl/own_draws.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_presenter.h"
#include "platform/sdl/window_scale.h"

namespace sdl_backend {

// Where a picture has visible pixels: bands of rows, each with the column runs that
// hold a pixel of non-zero alpha, in tiles of kVisibleTile pixels. When SDL draws with
// textures, copies with the picture's own alpha skip everything else, which matters
// for the game's many full-screen overlays that are mostly empty; runs whose every
// pixel is opaque copy without blending, which matters for pictures like the title
// that are opaque but for a window.
struct VisibleRun {
  int x0 = 0, x1 = 0;  // [x0, x1)
  bool opaque = false;
  bool operator==(const VisibleRun&) const = default;
};
struct VisibleBand {
  int y0 = 0, y1 = 0;
  std::vector<VisibleRun> runs;
};
constexpr int kVisibleTile = 32;

// The same per row, for the backend's own blending into its screen: finer than the
// tiles above, which matters for diamond floor tiles and thin outlines, whose tiles
// are mostly clear or mostly opaque but rarely all of either.
struct RowRun {
  int x0 = 0, x1 = 0;  // [x0, x1)
  bool opaque = false;
};

// A decoded picture; an image and all cells cut from it share one.
struct Sheet {
  std::string path;
  // The decoded pixels (ARGB8888), kept only when the backend draws the screen
  // itself; its textures are then made on first need by a draw SDL must do.
  SDL_Surface* pixels = nullptr;
  // With its alpha channel; none when every pixel is opaque.
  SDL_Texture* texture = nullptr;
  // The same pixels without alpha, made on first use: drawing without transparency
  // ignores the picture's own alpha, and opaque pictures copy fastest this way.
  SDL_Texture* opaque = nullptr;
  int width = 0;
  int height = 0;
  bool fullyOpaque = false;
  std::vector<VisibleBand> visible;
  // Kept with pixels only: row y's runs are rowRuns[rowStart[y]] up to rowRuns[rowStart[y + 1]].
  std::vector<RowRun> rowRuns;
  std::vector<uint32_t> rowStart;
  // Parts of pixels scaled to a size, newest last, for scaled copies the backend
  // blends itself; the same few sizes come back frame after frame.
  struct Scaled {
    SDL_Rect part;
    int w, h;
    SDL_Surface* pixels;
  };
  std::vector<Scaled> scaled;
  // Set while a pool thread decodes the picture (see LoadSheet); everything above
  // but path, width and height is the pool's until it is done.
  std::shared_ptr<Pending> decoding;
  ~Sheet();
};

struct Image {
  std::shared_ptr<Sheet> sheet;
  SDL_Rect cell{};  // the part of the sheet this handle shows
};

// Ogg files stay compressed until first played: the game loads every music track
// at the title, and decoded they would take many times the memory and start-up time.
struct SoundData {
  std::string path;  // for the report, should it not decode
  std::vector<uint8_t> encoded;  // until decoded
  bool ogg = false;  // encoded is Ogg Vorbis, else WAV
  Mix_Chunk* chunk = nullptr;
  bool failed = false;
  int lengthMs = 0;
  ~SoundData();
};

struct Sound {
  std::shared_ptr<SoundData> data;
  bool music = false;  // not scaled by the effects volume
  int volume = 255;
  int channel = -1;  // the mixer channel it last started on
  bool playing = false;
  bool looping = false;
  int startMs = 0;  // Sys_NowMs when it last started
};

// A font file's bytes, mapped from the file where it lies loose: FreeType reads only
// the glyphs it draws, so most of a face's megabytes are never touched (copying them
// in was a good part of the start-up). From an archive, a copy.
struct FontFile {
  const uint8_t* data = nullptr;
  size_t size = 0;
  std::vector<uint8_t> copy;
  void* mapping = nullptr;
  FontFile() = default;
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  ~FontFile();
};

struct FontData {
  std::shared_ptr<FontFile> fileBytes;  // TTF reads glyphs from them lazily
  TTF_Font* fill = nullptr;
  TTF_Font* edge = nullptr;  // outlined copy, outlined fonts only
  int edgeSize = 0;
  int lift = 0;  // pixels the text moves up so its baseline sits where the game expects
  ~FontData();
};

struct Font {
  std::shared_ptr<FontData> data;
};

using Resource = std::variant<Image, Sound, Font>;

struct CachedText {
  int font = -1;
  SDL_Texture* fill = nullptr;
  SDL_Texture* edge = nullptr;
  // The same as pixels (ARGB8888) instead, when the backend draws the screen itself.
  SDL_Surface* fillPixels = nullptr;
  SDL_Surface* edgePixels = nullptr;
  int width = 0;
  int height = 0;
  uint64_t lastUsedFrame = 0;
};

// The real clock for frame pacing.
struct MonotonicClock {
  int64_t Now() const;
  void SleepUntil(int64_t ns) const;
  void Pause() const;
};

struct State {
  Options options;
  Options pendingOptions;

  // Set before Sys_Init.
  std::string title = "Tiva";
  int screenWidth = 1280;
  int screenHeight = 720;
  bool windowed = false;

  bool initialised = false;
  bool closeRequested = false;
  bool focusLost = false;  // until Sys_TakeFocusLoss reads it
  bool audioOpen = false;
  bool audioDummy = false;
  int audioFrequency = 44100;
  int audioBytesPerFrame = 4;
  SDL_Window* window = nullptr;
  // Showing the window: mapping it and waiting for the window system to settle it
  // (full screen), done while start-up goes on. See FinishShowingWindow.
  std::thread showing;
  SDL_Renderer* renderer = nullptr;
  std::string rendererName;
  // When the window is not 1280 x 720 (full screen on another size) every draw goes
  // to this picture of the logical screen, scaled once per frame at present:
  // far cheaper than scaling each draw in software.
  SDL_Texture* canvas = nullptr;
  // With SDL's software renderer every draw goes to this picture of the logical
  // screen (XRGB8888), so that the backend can blend plain copies itself: SDL's
  // blitter takes a slow general path for faded, tinted and additive copies.
  // Present copies it to the window. Null with any other renderer.
  SDL_Surface* screen = nullptr;
  std::vector<OwnDraw> ownDraws;  // waiting to land in screen
  // The draws of the last frame drawn from a clear and copied into the window's
  // pixels (references held, so no picture can take another's place at the same
  // address), and those pixels; null once anything else may have touched the screen
  // or the window since. A frame that repeats them exactly is already there.
  std::vector<OwnDraw> shownDraws;
  SDL_Surface* shownIn = nullptr;
  long framesRepeated = 0;  // presents that found their frame already there
  long earlyFlushes = 0;    // queued copies landed before a present, for SDL or a read-back
  // Where SDL draws what the backend then blends (see scratch_draws.h), and the
  // parts copied out of it, kept for reuse.
  SDL_Texture* scratch = nullptr;
  std::vector<SDL_Surface*> scratchParts;
  // The window's pixels when they already hold the finished screen, copied before the
  // present; null once anything may have drawn since.
  SDL_Surface* windowHoldsScreen = nullptr;
  // The window system has been given the window's pixels as they are now: a frame that
  // repeats the last one is not sent again. Cleared when the pixels change and when
  // the window system may have lost them (the window was uncovered, resized, shown).
  bool windowShown = false;
  // Pictures the window system has been given, counted on the presenter's thread.
  std::atomic<long> windowUpdates{0};
  // How the screen is scaled into a window of another size; rebuilt when a size changes.
  std::shared_ptr<const WindowScale> windowScale;
  // The last job of the helpers read the screen (a scale): a helper that lost its
  // processor in it may still be reading, so the screen is not written before Settle.
  bool helpersReadScreen = false;
  // Shows the screen's pictures in the window, with screen only.
  std::unique_ptr<WindowPresenter> presenter;
  bool eventsFetched = false;  // from the window system, since the keys were last read
  std::unique_ptr<BandWorkers> bandWorkers;  // with screen only
  int64_t startNs = 0;  // Sys_NowMs counts from here, on the monotonic clock
  MonotonicClock clock;
  PreciseWait<MonotonicClock> frameWait{clock};
  int virtualNowMs = 0;
  GameRandom random;

  HandleTable<Resource> handles;
  // Font files registered for the process, by normalised face name.
  std::map<std::string, std::shared_ptr<FontFile>> registeredFonts;
  std::string firstRegisteredFace;
  int defaultFont = -1;

  std::unordered_map<std::string, CachedText> textCache;
  uint64_t frame = 0;
  int textRenders = 0;

  // Mixer channel -> the sound handle that last started on it.
  std::vector<int> channelOwner;

  int blendMode = 0;
  int blendValue = 255;
  Uint8 tintR = 255, tintG = 255, tintB = 255;

  bool screenshotPending = false;  // F12 was pressed; taken at the next present
  bool keyDown[256] = {};
  bool keyLatched[256] = {};
  bool scriptedDown[256] = {};
  // The player's controls: keyDown and keyLatched are physical keys, mapped to the
  // counters as the keys are read.
  Controls controls = DefaultControls();
  bool padUsedLast = false;
  // The last key or pad button pressed, for Sys_TakePress; -1 none.
  int lastPressKey = -1;
  int lastPressPad = -1;
  int windowSize = 0;  // WindowSize as int, for the windowed size
  int effectsPercent = 100;
};

State& S();

template <typename T>
T* Get(int handle) {
  Resource* r = S().handles.Find(handle);
  return r != nullptr ? std::get_if<T>(r) : nullptr;
}

// Live handles of one kind, for the introspection the tests use.
template <typename T>
int CountHandles() {
  int n = 0;
  S().handles.ForEach([&n](int, Resource& r) { n += std::holds_alternative<T>(r) ? 1 : 0; });
  return n;
}

// Shared helpers between the operation files.
// Waits until the window is shown; before anything else that talks to the window system.
void FinishShowingWindow();
int NowMs();
int64_t MonotonicNs();
// Draws go to the canvas when the window needs scaling, else to the window.
void BindBackBuffer();
void UpdateCanvas();
// Lower case, "+" as "plus", spaces as "-": "M+ 1c black" names the file mplus-1c-black.ttf.
std::string NormaliseFace(std::string_view name);
// A font file FreeType can open (a zero-byte or damaged one cannot).
bool OpensAsFont(const FontFile& file);
void DropTextCache(int font);  // font -1 = every entry
void ExpireTextCache();
void FreeImagesAndFonts();
void StopAllSounds();
bool OpenAudio();
// Stops the sound if the mixer channel it last started on is still its own.
void HaltOwnChannel(int handle, const Sound& sound);
// Decodes a sound on first need; false when its data is not a sound after all.
bool Decode(SoundData& data);
void CloseAudio();
// A picture's own-alpha copy of the whole of pixels to (x, y), drawn by the backend
// into its screen with the blend mode and the tint times (r, g, b).
void BlendIntoScreen(SDL_Surface* pixels, int x, int y, Uint8 r, Uint8 g, Uint8 b);
// Blend mode, alpha and tint for drawing a texture; useOwnAlpha false = opaque picture.
void ApplyTextureState(SDL_Texture* texture, bool useOwnAlpha, Uint8 r = 255, Uint8 g = 255,
                       Uint8 b = 255);

}  // namespace sdl_backend
