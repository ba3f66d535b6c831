// Window, renderer, messages, keyboard, clock, random numbers and the desktop
// stand-ins (font registration, message box, sleep).
#include <sched.h>
#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/platform.h"
#include "app/warn.h"
#include "platform/common/asset_files.h"
#include "platform/common/window_fit.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/load_reports.h"
#include "platform/sdl/mixer_library.h"
#include "platform/sdl/pads.h"
#include "platform/sdl/png_files.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/scratch_draws.h"
#include "platform/sdl/sdl_state.h"
#include "platform/sdl/start_errors.h"
#include "platform/sdl/x11_start.h"

namespace sdl_backend {

State& S() {
  static State state;
  return state;
}

void FinishShowingWindow() {
  if (S().showing.joinable()) S().showing.join();
  if (S().presenter != nullptr) S().presenter->Wait();
}

void UpdateCanvas() {
  State& s = S();
  s.windowHoldsScreen = nullptr;  // the window's pixels may be new ones now
  s.windowShown = false;
  ForgetShownFrame();
  // The backend's own screen is scaled at present instead.
  if (s.renderer == nullptr || s.screen != nullptr) return;
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(s.window, &w, &h);
  const bool scaled = w != s.screenWidth || h != s.screenHeight;
  if (scaled && s.canvas == nullptr) {
    Uint32 format = SDL_GetWindowPixelFormat(s.window);
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_RGB888;
    s.canvas = SDL_CreateTexture(s.renderer, format, SDL_TEXTUREACCESS_TARGET, s.screenWidth, s.screenHeight);
  } else if (!scaled && s.canvas != nullptr) {
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_DestroyTexture(s.canvas);
    s.canvas = nullptr;
  }
}

void BindBackBuffer() {
  State& s = S();
  if (s.renderer != nullptr && SDL_GetRenderTarget(s.renderer) != s.canvas) SDL_SetRenderTarget(s.renderer, s.canvas);
}

int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

int64_t MonotonicClock::Now() const { return MonotonicNs(); }

void MonotonicClock::SleepUntil(int64_t ns) const {
  const timespec at{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}

// Whatever else wants this processor runs first, if anything does.
void MonotonicClock::Pause() const { sched_yield(); }

int NowMs() {
  if (S().options.virtualClock) return S().virtualNowMs;
  return static_cast<int>((MonotonicNs() - S().startNs) / 1'000'000);
}

std::string NormaliseFace(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '+') {
      out += "plus";
    } else if (c == ' ' || c == '_') {
      out += '-';
    } else {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

namespace {

// A small built-in icon (the game has no resource section to take icon 100 from):
// a teal diamond with a light core, the shape of the game's floor tiles.
void SetBuiltInIcon(SDL_Window* window) {
  constexpr int kSize = 32;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  auto* pixels = static_cast<Uint32*>(icon->pixels);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int d = std::abs(x - kSize / 2) + std::abs(y - kSize / 2) * 2;
      Uint32 colour = 0x00000000;
      if (d < 10) {
        colour = 0xFFE8F8F8;
      } else if (d < 16) {
        colour = 0xFF2AA7A0;
      }
      pixels[y * (icon->pitch / 4) + x] = colour;
    }
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// Where no GPU device exists, OpenGL would run on the CPU (llvmpipe) at three times
// the cost of SDL's own software renderer, so only a real device is worth trying.
bool MayHaveGpu() {
  std::error_code ec;
  return std::filesystem::exists("/dev/dri", ec);
}

bool IsSoftwareGl() {
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return true;
  const unsigned char* name = getString(0x1F01);  // GL_RENDERER
  if (name == nullptr) return true;
  const std::string renderer(reinterpret_cast<const char*>(name));
  return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
         renderer.find("Software") != std::string::npos;
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  const bool userChose = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!userChose && !S().options.offscreen && MayHaveGpu()) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(accelerated, &info);
      const bool gl = std::strncmp(info.name, "opengl", 6) == 0;
      if (!gl || !IsSoftwareGl()) return accelerated;
      SDL_DestroyRenderer(accelerated);
    }
  }
  if (userChose) {
    if (SDL_Renderer* chosen = SDL_CreateRenderer(window, -1, 0)) return chosen;
  }
  // Present the software picture straight through the window system, not via OpenGL.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  S().screen = SDL_CreateRGBSurfaceWithFormat(0, S().screenWidth, S().screenHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (S().screen != nullptr) {
    if (SDL_Renderer* own = SDL_CreateSoftwareRenderer(S().screen)) return own;
    SDL_FreeSurface(S().screen);
    S().screen = nullptr;
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The largest picture of the screen's shape that fits the window, centred.
SDL_Rect LetterboxIn(int windowW, int windowH) {
  const State& s = S();
  const double scale = std::min(double(windowW) / s.screenWidth, double(windowH) / s.screenHeight);
  SDL_Rect to{0, 0, std::max(1, int(s.screenWidth * scale)), std::max(1, int(s.screenHeight * scale))};
  to.x = (windowW - to.w) / 2;
  to.y = (windowH - to.h) / 2;
  return to;
}

// Whole-number scales copy pixels as they are; any other scale is filtered, so that
// lines and letters keep one width instead of alternating 1 and 2 pixels.
bool FilterWhenScaledTo(const SDL_Rect& to) {
  return to.w % S().screenWidth != 0 || to.h % S().screenHeight != 0;
}

// Rows of the window's pixels a helper scales at a time.
constexpr int kScaleBandRows = 32;

// The finished screen scaled into the window's pixels, letterboxed, in bands of the
// window's rows shared with the draw helpers like the blending. Only what screen rows
// `changed` make is made again: the rest of the window holds it from the last frame.
void ScaleScreenInto(SDL_Surface* window, RowSpan changed) {
  State& s = S();
  if (s.windowScale == nullptr || !s.windowScale->For(window->w, window->h)) {
    const SDL_Rect to = LetterboxIn(window->w, window->h);
    s.windowScale = std::make_shared<const WindowScale>(s.screen->w, s.screen->h, window->w, window->h, to.x, to.y,
                                                        to.w, to.h);
    changed = RowSpan{0, s.screen->h};  // new pixels, whatever they were taken to hold
  }
  int first = 0, last = window->h;  // the bars with the rest
  if (changed.top > 0 || changed.bottom < s.screen->h) {
    if (changed.bottom <= changed.top) return;
    s.windowScale->WindowRows(changed.top, changed.bottom, &first, &last);
  }
  BandJob job;
  job.screen = static_cast<uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(first) * window->pitch;
  job.pitch = window->pitch;
  job.height = last - first;
  job.rowBytes = static_cast<size_t>(window->w) * 4;
  job.bandRows = kScaleBandRows;
  job.land = [scale = s.windowScale, from = static_cast<const uint8_t*>(s.screen->pixels), pitch = s.screen->pitch,
              first, last](int band, const BandRows& rows) {
    const int top = first + band * kScaleBandRows;
    const BandRows inWindow{rows.first, rows.pitch, rows.top + first};
    scale->Rows(from, pitch, inWindow, top, std::min(top + kScaleBandRows, last));
  };
  if (s.bandWorkers->Helpers() == 0) {
    BandWorkers::RunHere(job);
    return;
  }
  s.bandWorkers->Run(std::move(job));
  s.helpersReadScreen = true;
}

// The finished screen into the window's pixels, scaled and letterboxed when their
// sizes differ; the window system is not told yet. A frame that repeats the one the
// window's pixels hold already is neither drawn nor scaled again. The window's
// pixels, or null.
SDL_Surface* CopyOwnScreenToWindow() {
  State& s = S();
  FinishShowingWindow();
  SDL_Surface* window = SDL_GetWindowSurface(s.window);
  if (window == nullptr) {
    FlushOwnDraws();
    return nullptr;
  }
  const long repeatedBefore = s.framesRepeated;
  const bool sameSize = window->w == s.screen->w && window->h == s.screen->h;
  const bool plain = window->format->format == s.screen->format->format && !SDL_MUSTLOCK(window);
  if (plain && !sameSize) {
    RowSpan changed;
    if (FlushOwnDrawsFor(window, &changed) != Landed::kRepeated) ScaleScreenInto(window, changed);
  } else if (!plain || !FlushOwnDrawsInto(window)) {
    // Where the window's pixels are not plain memory like the screen's, or nothing was
    // queued (SDL drew last): the finished screen as it is, through SDL.
    FlushOwnDraws();
    SDL_SetSurfaceBlendMode(s.screen, SDL_BLENDMODE_NONE);
    if (sameSize) {
      SDL_BlitSurface(s.screen, nullptr, window, nullptr);
    } else {
      SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
      SDL_Rect to = LetterboxIn(window->w, window->h);
      if (!FilterWhenScaledTo(to) || SDL_SoftStretchLinear(s.screen, nullptr, window, &to) != 0) {
        SDL_BlitScaled(s.screen, nullptr, window, &to);
      }
    }
  }
  if (s.framesRepeated == repeatedBefore) s.windowShown = false;
  return window;
}

// The finished screen into the window. Usually its pixels are there already, put
// there while the frame waited for its time (see Sys_SleepUntil), so that what is
// left here is only telling the window system.
void PresentOwnScreen() {
  State& s = S();
  FinishShowingWindow();
  SDL_Surface* window = SDL_GetWindowSurface(s.window);
  // Draws since then wait in the queue, or have been flushed, which forgets the early
  // copy; a window that changed size has new pixels.
  const bool early = s.windowHoldsScreen != nullptr && s.windowHoldsScreen == window && s.ownDraws.empty();
  s.windowHoldsScreen = nullptr;
  if (!early && CopyOwnScreenToWindow() == nullptr) return;
  if (s.windowShown) {
    // The window system has these very pixels; sending them again would cost the
    // copy to the server for nothing, a scaled full screen's megabytes every frame.
    if (s.options.presentLog != nullptr) s.options.presentLog->push_back(MonotonicNs());
    return;
  }
  s.windowShown = true;
  s.presenter->Post();
}

// Until the window system has framed the window its frame is unknown (and a full-screen
// window has none); a usual title bar and edge are assumed then. Too much costs a few
// pixels of room; too little would push the title bar off a small screen.
constexpr window_fit::Borders kAssumedBorders = {32, 2, 2, 2};

// The windowed size for the player's choice on the display the window is on.
window_fit::Size WindowedSize() {
  State& s = S();
  // SDL's invisible drivers make up a display; there is no desktop to fit.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
    return {s.screenWidth, s.screenHeight};
  }
  const int display = s.window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(s.window)) : 0;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return window_fit::SizeFor(s.windowSize == 0 ? 1 : s.windowSize, {}, {});
  }
  window_fit::Borders borders;
  if (s.window == nullptr ||
      SDL_GetWindowBordersSize(s.window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0 ||
      borders.top <= 0) {
    borders = kAssumedBorders;
  }
  return window_fit::SizeFor(s.windowSize, {usable.w, usable.h}, borders);
}

void SetKey(SDL_Scancode scancode, bool down) {
  const int key = KeyNumberFor(scancode);
  if (key < 0) return;
  S().keyDown[key] = down;
  // A tap shorter than a frame must still be seen once.
  if (down) {
    S().keyLatched[key] = true;
    S().lastPressKey = key;
    S().lastPressPad = -1;
    S().padUsedLast = false;
  }
}

// New events from the window system. While a picture is on its way out the window
// system is the presenter's; events fetched since the keys were last read, at the end
// of the frame's wait a moment ago, are not worth waiting for it. Otherwise, as after
// a frame too late to wait at all, they are.
void FetchEvents() {
  State& s = S();
  if (s.eventsFetched && s.presenter != nullptr && !s.presenter->Idle()) return;
  FinishShowingWindow();
  SDL_PumpEvents();
  s.eventsFetched = true;
}

void DrainEvents() {
  State& s = S();
  FetchEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    switch (event.type) {
      case SDL_QUIT:
        s.closeRequested = true;
        break;
      case SDL_KEYDOWN:
        // Auto-repeat must not restart a held key's counter.
        if (!s.options.offscreen && event.key.repeat == 0) SetKey(event.key.keysym.scancode, true);
        if (!s.options.offscreen && event.key.keysym.scancode == SDL_SCANCODE_F12 && event.key.repeat == 0) {
          s.screenshotPending = true;
        }
        break;
      case SDL_KEYUP:
        if (!s.options.offscreen) SetKey(event.key.keysym.scancode, false);
        break;
      case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus never reach us.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          std::memset(s.keyDown, 0, sizeof s.keyDown);
          s.focusLost = true;
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateCanvas();
        // The window system may have dropped what the window showed.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
          s.windowShown = false;
        }
        break;
      default:
        HandlePadEvent(event);
        break;
    }
  }
  SettlePads();
}

// Without a session bus in the environment, the D-Bus library that SDL asks about the
// screen saver and input methods would go looking for dbus-launch along the whole PATH
// and start it: a fork and a dozen failed program starts before the window opens, for
// a bus the game has no use for. A bus the desktop runs is found as before.
void NoBusToLaunch() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (runtime != nullptr && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec)) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// Docks and task bars match a window to its launcher by the window's class (X11) or
// application id (Wayland), which SDL takes from these variables when the video
// starts; without them both would be the program's file name. It is the desktop
// entry's name, dist/io.github.tiva.Tiva.desktop. A class the player set stays.
void NameWindowClass() {
  constexpr const char* kDesktopId = "io.github.tiva.Tiva";
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
}

}  // namespace

// --- controls -----------------------------------------------------------------
void Configure(const Options& options) { S().pendingOptions = options; }
bool StartOffscreen(uint32_t seed, int drawHelpers) {
  Options options;
  options.offscreen = true;
  options.virtualClock = true;
  options.seed = seed;
  options.drawHelpers = drawHelpers;
  Configure(options);
  Sys_SetScreenMode(1280, 720, 16, 60);
  return Sys_SetWindowed(1) == 0 && Sys_Init() == 0 && Gfx_SetTarget(GFX_SCREEN_BACK) == 0;
}

void SetVirtualNowMs(int ms) { S().virtualNowMs = ms; }
void SetScriptedKey(int key, bool down) {
  if (key >= 0 && key < 256) S().scriptedDown[key] = down;
}

namespace {
InputRecorder* inputRecorder = nullptr;
}
void SetInputRecorder(InputRecorder* recorder) { inputRecorder = recorder; }
void ScriptFocusLoss() { S().focusLost = true; }

std::vector<uint32_t> ReadBackBuffer(int* width, int* height) {
  *width = 0;
  *height = 0;
  if (S().renderer == nullptr) return {};
  int w = S().screenWidth, h = S().screenHeight;
  FlushOwnDraws();
  BindBackBuffer();
  if (S().canvas == nullptr) SDL_GetRendererOutputSize(S().renderer, &w, &h);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  if (SDL_RenderReadPixels(S().renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return {};
  // The screen has no transparency; opaque copies may have left source alpha behind.
  for (uint32_t& p : pixels) p |= 0xFF000000u;
  *width = w;
  *height = h;
  return pixels;
}

bool SaveBackBufferPng(const std::string& path) {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels = ReadBackBuffer(&w, &h);
  if (pixels.empty()) return false;
  return WritePng(path, pixels.data(), w, h);
}

void SaveScreenshot() {
  const std::string& folder = S().options.screenshotFolder;
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string path;
  for (int n = 0; n < 1000; ++n) {
    path = folder + "/tiva-" + stamp + (n > 0 ? "-" + std::to_string(n) : "") + ".png";
    if (!std::filesystem::exists(path, ec)) break;
  }
  if (SaveBackBufferPng(path)) {
    WarnText("error.screenshot.saved", {path});
  } else {
    WarnText("error.screenshot.failed", {path});
  }
}

void SetWindowSize(int width, int height) {
  if (S().window == nullptr) return;
  FinishShowingWindow();
  SDL_SetWindowSize(S().window, width, height);
  UpdateCanvas();
}

std::vector<uint32_t> ReadWindow(int* width, int* height) {
  *width = 0;
  *height = 0;
  if (S().window == nullptr || S().screen == nullptr) return {};
  FinishShowingWindow();
  SDL_Surface* window = SDL_GetWindowSurface(S().window);
  if (window == nullptr) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(window, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) return {};
  std::vector<uint32_t> pixels(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, pixels.begin() + static_cast<ptrdiff_t>(y) * argb->w);
  }
  *width = argb->w;
  *height = argb->h;
  SDL_FreeSurface(argb);
  return pixels;
}

long WindowUpdates() { return S().windowUpdates.load(); }

std::string RendererName() { return S().rendererName; }
bool AudioIsDummy() { return S().audioDummy; }

}  // namespace sdl_backend

using namespace sdl_backend;

// --- system -------------------------------------------------------------------
int Sys_SetLogging(int) { return 0; }  // the backend keeps no log file either way

int Sys_SetWindowTitle(const char* title) {
  S().title = title != nullptr ? title : "";
  if (S().window == nullptr) return 0;
  FinishShowingWindow();
  SDL_SetWindowTitle(S().window, S().title.c_str());
  return 0;
}

int Sys_SetWindowIcon(int) { return 0; }  // the built-in icon is set when the window opens

int Sys_UseArchives(int enabled) {
  asset_files::SetUseArchives(enabled != 0);
  return 0;
}

int Sys_SetArchiveExtension(const char* extension) {
  if (extension == nullptr) return -1;
  asset_files::SetArchiveExtension(extension);
  return 0;
}

int Sys_SetScreenMode(int width, int height, int, int) {
  if (width <= 0 || height <= 0) return -1;
  S().screenWidth = width;
  S().screenHeight = height;
  if (S().renderer != nullptr) SDL_RenderSetLogicalSize(S().renderer, width, height);
  return 0;
}

int Sys_SetWindowed(int windowed) {
  State& s = S();
  s.windowed = windowed != 0;
  if (!s.initialised) return 0;
  FreeImagesAndFonts();
  FinishShowingWindow();
  if (!s.options.offscreen) {
    const Uint32 flags = s.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(s.window, flags) != 0) return -1;
    if (s.windowed) {
      const window_fit::Size size = WindowedSize();
      SDL_SetWindowSize(s.window, size.width, size.height);
      SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    UpdateCanvas();
  }
  return 0;
}

void Sys_SetWindowSize(int windowSize) {
  State& s = S();
  s.windowSize = windowSize;
  if (!s.initialised || s.options.offscreen || !s.windowed) return;
  FinishShowingWindow();
  const window_fit::Size size = WindowedSize();
  SDL_SetWindowSize(s.window, size.width, size.height);
  SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  UpdateCanvas();
}

int Sys_Init() {
  State& s = S();
  if (s.initialised) return 0;
  s.options = s.pendingOptions;
  // Opens while the window comes up; OpenAudio below waits for it.
  StartLoadingMixer();
  if (s.options.offscreen && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  // The loop paces itself; a vsync wait on top of it would double the wait.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  NoBusToLaunch();
  NoComposeTable();
  NameWindowClass();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    ReportStartError("tiva", StartError::NoDisplay, SDL_GetError(), !s.options.offscreen);
    return -1;
  }
  // With no display SDL quietly picks an invisible driver; a game nobody can see
  // would run until killed, so only a run that asked for one gets it.
  const char* videoDriver = SDL_GetCurrentVideoDriver();
  const bool invisible = videoDriver != nullptr &&
                         (std::strcmp(videoDriver, "offscreen") == 0 || std::strcmp(videoDriver, "dummy") == 0);
  if (invisible && !s.options.offscreen && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_Quit();
    ReportStartError("tiva", StartError::NoDisplay, "", true);
    return -1;
  }
  if (TTF_WasInit() == 0) TTF_Init();
  StartPads();

  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!s.options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
  if (!s.options.offscreen && !s.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Off screen the window is always the logical screen, so pictures read back are too.
  // Full screen starts from that size as well: where full screen changes nothing (below)
  // the window is left at it.
  const window_fit::Size size = s.options.offscreen || !s.windowed
                                    ? window_fit::Size{s.screenWidth, s.screenHeight}
                                    : WindowedSize();
  s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, flags);
  if (s.window == nullptr) {
    const std::string why = std::string("SDL_CreateWindow: ") + SDL_GetError();
    SDL_Quit();
    ReportStartError("tiva", StartError::NoWindow, why, !s.options.offscreen);
    return -1;
  }
  if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 && FullScreenChangesNothing(s.window, s.screenWidth, s.screenHeight)) {
    // Still hidden: nothing waits for an answer yet. The game still counts as full
    // screen, and switching back and forth later works as ever.
    SDL_SetWindowFullscreen(s.window, 0);
  }
  SetBuiltInIcon(s.window);
  SDL_SetWindowMinimumSize(s.window, s.screenWidth / 4, s.screenHeight / 4);
  s.renderer = CreateRenderer(s.window);
  if (s.renderer == nullptr) {
    const std::string why = std::string("SDL_CreateRenderer: ") + SDL_GetError();
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    SDL_Quit();
    ReportStartError("tiva", StartError::NoWindow, why, !s.options.offscreen);
    return -1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(s.renderer, &info);
  s.rendererName = info.name;
  // Letterboxed scaling of the fixed 1280 x 720 picture to whatever the window is.
  SDL_RenderSetLogicalSize(s.renderer, s.screenWidth, s.screenHeight);
  UpdateCanvas();
  BindBackBuffer();
  if (s.screen != nullptr && !s.options.offscreen) {
    // Showing a window takes the window system a while, and so does setting up the
    // memory the first frame reaches it through. Nothing else talks to the
    // window system until the first frame is shown (the backend draws into a screen
    // of its own), so the fonts and the title's pictures load meanwhile.
    s.showing = std::thread([window = s.window] {
      SDL_ShowWindow(window);
      // Touched once here, its fresh pages cost the first present nothing.
      if (SDL_Surface* surface = SDL_GetWindowSurface(window)) SDL_FillRect(surface, nullptr, 0);
    });
  } else {
    SDL_ShowWindow(s.window);
  }
  if (s.screen != nullptr) {
    const int helpers = s.options.drawHelpers >= 0 ? s.options.drawHelpers : DefaultBandHelpers();
    s.bandWorkers = std::make_unique<BandWorkers>(helpers);
    s.presenter = std::make_unique<WindowPresenter>([window = s.window, log = s.options.presentLog,
                                                     updates = &s.windowUpdates] {
      SDL_UpdateWindowSurface(window);
      updates->fetch_add(1, std::memory_order_relaxed);
      // When the window system has the picture, which is when it goes out.
      if (log != nullptr) log->push_back(MonotonicNs());
    });
  }

  OpenAudio();
  s.startNs = MonotonicNs();
  // Wakes from a sleep as soon as its time comes instead of up to 50 microseconds
  // later, which the kernel allows itself by default to gather wake-ups.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  s.random.Seed(s.options.seed != 0 ? s.options.seed : static_cast<uint32_t>(std::time(nullptr)));
  s.closeRequested = false;
  s.blendMode = 0;
  s.blendValue = 255;
  s.tintR = s.tintG = s.tintB = 255;
  s.frame = 0;
  s.framesRepeated = 0;
  s.earlyFlushes = 0;
  s.textRenders = 0;
  std::memset(s.keyDown, 0, sizeof s.keyDown);
  std::memset(s.keyLatched, 0, sizeof s.keyLatched);
  s.initialised = true;
  // Before the first frame: without its archives the game would show and sound little,
  // with no word why.
  ReportDamagedArchives();
  return 0;
}

int Sys_End() {
  State& s = S();
  if (!s.initialised) return 0;
  FinishShowingWindow();
  s.presenter.reset();
  DropTextCache(-1);
  StopAllSounds();
  s.handles.Clear();  // numbers keep counting, so old handles stay dead
  s.defaultFont = -1;
  CloseAudio();
  if (s.canvas != nullptr) SDL_DestroyTexture(s.canvas);
  s.canvas = nullptr;
  DropOwnDraws();
  DropScratch();
  s.windowHoldsScreen = nullptr;
  s.windowShown = false;
  s.windowScale.reset();
  s.helpersReadScreen = false;
  s.bandWorkers.reset();
  SDL_DestroyRenderer(s.renderer);
  if (s.screen != nullptr) SDL_FreeSurface(s.screen);
  s.screen = nullptr;
  SDL_DestroyWindow(s.window);
  s.renderer = nullptr;
  s.window = nullptr;
  StopPads();
  TTF_Quit();
  SDL_Quit();
  std::memset(s.scriptedDown, 0, sizeof s.scriptedDown);
  s.initialised = false;
  return 0;
}

int Sys_Present() {
  State& s = S();
  if (!s.initialised) return -1;
  if (s.screenshotPending) {
    s.screenshotPending = false;
    SaveScreenshot();
  }
  if (s.screen != nullptr) {
    // What SDL itself has queued lands first, then the backend's own copies.
    SDL_RenderFlush(s.renderer);
    PresentOwnScreen();
  } else if (s.canvas != nullptr) {
    // One scaled, letterboxed copy of the finished picture.
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_SetTextureBlendMode(s.canvas, SDL_BLENDMODE_NONE);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    SDL_SetTextureScaleMode(s.canvas, FilterWhenScaledTo(LetterboxIn(w, h)) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopy(s.renderer, s.canvas, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
    SDL_SetRenderTarget(s.renderer, s.canvas);
  } else {
    SDL_RenderPresent(s.renderer);
  }
  ++s.frame;
  // The presenter notes its own, when the picture has really gone out.
  if (s.options.presentLog != nullptr && s.presenter == nullptr) s.options.presentLog->push_back(MonotonicNs());
  ExpireTextCache();
  return s.closeRequested || QuitSignalled() ? -1 : 0;
}

int Sys_ProcessMessages() {
  if (!S().initialised) return -1;
  DrainEvents();
  return S().closeRequested || QuitSignalled() ? -1 : 0;
}

int Sys_ClearScreen() {
  State& s = S();
  if (!s.initialised) return -1;
  BindBackBuffer();
  if (s.screen != nullptr) {
    QueueClear();
    return 0;
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  return 0;
}

int Sys_ReadKeys(char* keys256) {
  State& s = S();
  if (s.initialised) DrainEvents();
  for (int k = 0; k < 256; ++k) keys256[k] = (s.scriptedDown[k] || PadHolds(k)) ? 1 : 0;
  for (int k = 0; k < 256; ++k) {
    if (s.keyDown[k] || s.keyLatched[k]) {
      const int counter = CounterForKey(s.controls, k);
      if (counter >= 0) keys256[counter] = 1;
    }
    s.keyLatched[k] = false;
  }
  s.eventsFetched = false;
  if (inputRecorder != nullptr) inputRecorder->KeysRead(keys256);
  return 0;
}

int Sys_NowMs() { return NowMs(); }

void Sys_SetControls(const Controls& controls) {
  S().controls = controls;
  SetPadControls(controls);
}

Controls Sys_GetControls() { return S().controls; }

const char* Sys_KeyName(int key) {
  for (const KeyEntry* e = KeyTableBegin(); e != KeyTableEnd(); ++e) {
    if (e->key == key) return e->name;
  }
  return "";
}

int Sys_KeyByName(const char* name) {
  if (name == nullptr) return -1;
  for (const KeyEntry* e = KeyTableBegin(); e != KeyTableEnd(); ++e) {
    if (SameName(name, e->name)) return e->key;
  }
  return -1;
}

int Sys_TakePress(int* key, int* padButton) {
  State& s = S();
  if (s.initialised) DrainEvents();
  if (s.lastPressKey < 0 && s.lastPressPad < 0) return 0;
  *key = s.lastPressKey;
  *padButton = s.lastPressPad;
  s.lastPressKey = s.lastPressPad = -1;
  return 1;
}

int Sys_PadUsedLast() { return S().padUsedLast ? 1 : 0; }

int Sys_Random(int max) { return S().random.Next(max); }
int Sys_TakeFocusLoss() {
  const bool lost = S().focusLost;
  S().focusLost = false;
  if (lost && inputRecorder != nullptr) inputRecorder->FocusLossTaken();
  return lost ? 1 : 0;
}

void Sys_MessageBox(const char* text, const char* caption) {
  const char* body = text != nullptr ? text : "";
  const char* title = caption != nullptr ? caption : "";
  // Always on the terminal too: a dialog can go unseen, and its text may not be readable.
  std::fprintf(stderr, "%s%s%s\n", title, *title != '\0' ? ": " : "", body);
  std::fflush(stderr);
  // Off screen nobody could click it away.
  if (S().options.offscreen || S().window == nullptr) return;
  FinishShowingWindow();
  SetDialogOpen(true);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, body, S().window);
  SetDialogOpen(false);
}

void Sys_Sleep(int milliseconds) {
  if (S().options.virtualClock || milliseconds <= 0) return;
  SDL_Delay(static_cast<Uint32>(milliseconds));
}

void Sys_SleepUntil(int targetMs) {
  State& s = S();
  if (!s.initialised) return;
  // The frame is finished, so its pixels go into the window now, in time the frame
  // would spend asleep anyway: the present that follows the wait is then only a
  // word to the window system. Landing the frame's draws at the present instead put
  // milliseconds between the wake and the next frame's clock reading, and a block
  // of 60 frames that starts from that reading started that much late.
  if (s.screen != nullptr) s.windowHoldsScreen = CopyOwnScreenToWindow();
  if (!s.options.virtualClock) s.frameWait.Until(s.startNs + static_cast<int64_t>(targetMs) * 1'000'000);
  // The pumps between the present and the next frame's keys would find the window
  // system busy with this frame's picture; the events are fetched here instead, at
  // about the moment of the frame they always were.
  FetchEvents();
}
