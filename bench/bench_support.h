// Small helpers shared by the benchmarks over the real game: finding the data
// folder and reading the process's own memory and age.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/sdl_backend.h"

namespace bench_support {

// The data folder is TIVA_ASSET_DIR, else build/data beside the benchmark program.
inline bool EnterDataFolder() {
  namespace fs = std::filesystem;
  fs::path data;
  if (const char* env = std::getenv("TIVA_ASSET_DIR")) {
    data = env;
  } else {
    data = fs::canonical("/proc/self/exe").parent_path().parent_path() / "data";
  }
  if (chdir(data.c_str()) != 0) {
    std::fprintf(stderr, "no data folder at %s (build the 'data' target)\n", data.c_str());
    return false;
  }
  return true;
}

// The real backend off screen on the data folder, seed 1, started on the first call only
// (every benchmark of a program asks for it). TIVA_DRAW_HELPERS sets the renderer's helper
// threads (0: the game's thread alone), else the machine decides. TIVA_BENCH_WINDOW=WxH
// makes the window that size, as a larger full screen would, so that every frame is
// also scaled into it.
inline bool StartOffscreenPlatform() {
  static bool started = false;
  if (started) return true;
  const char* helpers = std::getenv("TIVA_DRAW_HELPERS");
  started = EnterDataFolder() && sdl_backend::StartOffscreen(1, helpers != nullptr ? std::atoi(helpers) : -1);
  if (!started) return false;
  int w = 0, h = 0;
  const char* window = std::getenv("TIVA_BENCH_WINDOW");
  if (window != nullptr && std::sscanf(window, "%dx%d", &w, &h) == 2) sdl_backend::SetWindowSize(w, h);
  std::fprintf(stderr, "renderer: %s, window %s\n", sdl_backend::RendererName().c_str(),
               window != nullptr ? window : "1280x720");
  return true;
}

// Resident memory of this process in MB.
inline double ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

// Milliseconds since this process started (10 ms resolution, from the kernel's tick count).
inline double ProcessAgeMs() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
  // Field 22 (start time in ticks) counts from after the command name's closing parenthesis.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  unsigned long long startTicks = 0;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) startTicks = std::stoull(field);
  }
  double uptime = 0.0;
  std::ifstream("/proc/uptime") >> uptime;
  return (uptime - static_cast<double>(startTicks) / sysconf(_SC_CLK_TCK)) * 1000.0;
}

}  // namespace bench_support
