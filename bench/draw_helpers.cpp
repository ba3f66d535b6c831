// The battle-area frame (clear, back and front layers, present; software renderer,
// 1280 x 720, off screen) drawn by the game's thread alone and with its helper
// threads, side by side under several loads of the machine:
//   none   nothing else running
//   spin   a busy loop per processor
//   copy   a second copy of this program drawing the same frames with its own helpers
//   mixed  that copy and a busy loop
// For each load it prints the milliseconds per frame both ways (min, median, max over
// the rounds) and the ratio helpers / alone per round; below 1 the helpers are faster.
//
//   bench_draw_helpers [--rounds N] [--frames F] [--loads none,spin,copy,mixed] [--control]
//   bench_draw_helpers --sweep [--rounds N] [--frames F]
//
// Each round draws F frames alone and F with helpers, in turn, so that both ways see
// the same load. --control draws both ways on the game's thread alone: the spread of
// its ratios is what a round's ratio owes to the load alone, helpers or not. --sweep
// instead draws frames of growing size (quarter-screen copies at half strength, every
// size shared with the helpers) and prints the time per frame both ways with the
// processor time spent: where sharing starts to pay for waking the helpers. Run from
// anywhere: the data folder is TIVA_ASSET_DIR, else ../data.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/platform.h"
#include "app/save.h"
#include "bench/bench_support.h"
#include "platform/sdl/own_draws.h"
#include "platform/sdl/sdl_backend.h"
#include "world/area_mgr.h"

extern char** environ;

namespace {

float followX = 1536.0f;
float followY = 1024.0f;

AreaMgr& BattleArea() {
  Progress.missionNumber = 17;
  AreaMgr& area = AreaMgr::Instance();
  area.FreeImages();
  area.Load(8, &followX, &followY, true);
  area.sparkles.clear();
  return area;
}

void Frame(AreaMgr& area) {
  area.frameCount += 1;
  area.UpdateCamera();
  Sys_ClearScreen();
  area.DrawBack();
  area.DrawFront();
  area.tickCount += 1;
  Sys_Present();
}

double MsPerFrame(AreaMgr& area, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Frame(area);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

int Processors() { return std::max(1u, std::thread::hardware_concurrency()); }

// The loads run as processes of their own, as other programs would.
pid_t Spawn(const char* what) {
  char self[] = "/proc/self/exe";
  char flag[] = "--load";
  std::string kind = what;
  char* argv[] = {self, flag, kind.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) return -1;
  return pid;
}

[[noreturn]] void Spin() {
  volatile unsigned long n = 0;
  for (;;) n = n + 1;
}

[[noreturn]] void DrawForever() {
  if (!bench_support::EnterDataFolder() || !sdl_backend::StartOffscreen(2)) std::_Exit(1);
  AreaMgr& area = BattleArea();
  for (;;) Frame(area);
}

// Processor time of every thread of this program.
double ProcessorMs() { return static_cast<double>(std::clock()) * 1e3 / CLOCKS_PER_SEC; }

struct Spread {
  double min, median, max;
};

Spread Of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// Frames of parts quarter-screen copies of the background at half strength.
void SizedFrame(const AreaMgr& area, int parts) {
  Sys_ClearScreen();
  Gfx_SetBlend(1, 128);
  for (int i = 0; i < parts; ++i) Gfx_DrawPart((i % 3) * 320, (i % 2) * 360, 0, 0, 640, 360, area.bgImage, 0, 0);
  Gfx_SetBlend(0, 0);
  Sys_Present();
}

void Sweep(const AreaMgr& area, int rounds, int frames) {
  std::printf("%-10s %-20s %-20s %-20s %-20s\n", "pixels", "alone ms/frame", "helpers ms/frame", "alone cpu ms/frame",
              "helpers cpu ms/frame");
  sdl_backend::SetWorthSharing(0);
  for (int parts : {1, 2, 3, 4, 6, 8, 12, 16}) {
    std::vector<double> wall[2], cpu[2];
    for (int r = 0; r < rounds; ++r) {
      for (int pass = 0; pass < 2; ++pass) {
        const int withHelpers = (pass == 0) == (r % 2 == 1) ? 1 : 0;
        sdl_backend::SetDrawHelpers(withHelpers != 0 ? -1 : 0);
        SizedFrame(area, parts);
        const double c0 = ProcessorMs();
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) SizedFrame(area, parts);
        wall[withHelpers].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames);
        cpu[withHelpers].push_back((ProcessorMs() - c0) / frames);
      }
    }
    std::printf("%-10d %-20.3f %-20.3f %-20.3f %-20.3f\n", parts * 640 * 360, Of(wall[0]).median,
                Of(wall[1]).median, Of(cpu[0]).median, Of(cpu[1]).median);
  }
  sdl_backend::SetWorthSharing(-1);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int rounds = 9, frames = 40;
  std::string loads = "none,spin,copy,mixed";
  bool sweep = false, control = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--load" && i + 1 < argc) {
      const std::string kind = argv[++i];
      if (kind == "spin") Spin();
      DrawForever();
    } else if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--frames" && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--sweep") {
      sweep = true;
    } else if (arg == "--control") {
      control = true;
    } else if (arg == "--loads" && i + 1 < argc) {
      loads = argv[++i];
    } else {
      std::fprintf(stderr, "usage: bench_draw_helpers [--rounds N] [--frames F] [--loads none,spin,copy,mixed] [--control | --sweep]\n");
      return 2;
    }
  }
  if (!bench_support::EnterDataFolder() || !sdl_backend::StartOffscreen(1, 0)) {
    std::fprintf(stderr, "the platform did not start\n");
    return 1;
  }
  AreaMgr& area = BattleArea();
  if (sweep) {
    std::printf("frames of growing size, loadavg %s\n", LoadAverage().c_str());
    Sweep(area, rounds, frames);
    Sys_End();
    return 0;
  }
  for (int i = 0; i < 100; ++i) Frame(area);  // sparkles up to their usual number
  std::printf("battle-area frame, %d processors, %d helper(s), %d rounds of %d frames each way%s\n", Processors(),
              control ? 0 : std::max(1, Processors() - 1), rounds, frames,
              control ? " (control: the helpers' column on one thread too)" : "");
  std::printf("%-6s %-22s %-22s %-22s %-10s %s\n", "load", "alone ms min/med/max", "helpers ms min/med/max",
              "ratio min/med/max", "takenover", "loadavg at start");

  std::stringstream list(loads);
  for (std::string load; std::getline(list, load, ',');) {
    std::vector<pid_t> others;
    if (load == "spin" || load == "mixed") {
      for (int i = 0; i < (load == "spin" ? Processors() : 1); ++i) others.push_back(Spawn("spin"));
    }
    if (load == "copy" || load == "mixed") others.push_back(Spawn("draw"));
    if (!others.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the copy starts up
    const std::string loadAverage = LoadAverage();
    std::vector<double> alone, helped, ratio;
    long taken = 0;
    for (int r = 0; r < rounds; ++r) {
      // Alternate which way goes first, so neither always follows the other.
      double a = 0, h = 0;
      for (int pass = 0; pass < 2; ++pass) {
        const bool withHelpers = (pass == 0) == (r % 2 == 1);
        sdl_backend::SetDrawHelpers(withHelpers && !control ? -1 : 0);
        Frame(area);
        const double ms = MsPerFrame(area, frames);
        if (withHelpers) {
          h = ms;
          taken += sdl_backend::BandsTakenOver();  // counted afresh with each set of helpers
        } else {
          a = ms;
        }
      }
      alone.push_back(a);
      helped.push_back(h);
      ratio.push_back(h / a);
    }
    for (pid_t pid : others) {
      if (pid > 0) kill(pid, SIGKILL);
    }
    for (pid_t pid : others) {
      if (pid > 0) waitpid(pid, nullptr, 0);
    }
    const Spread sa = Of(alone), sh = Of(helped), sr = Of(ratio);
    char a[32], h[32], q[32];
    std::snprintf(a, sizeof a, "%.2f/%.2f/%.2f", sa.min, sa.median, sa.max);
    std::snprintf(h, sizeof h, "%.2f/%.2f/%.2f", sh.min, sh.median, sh.max);
    std::snprintf(q, sizeof q, "%.2f/%.2f/%.2f", sr.min, sr.median, sr.max);
    std::printf("%-6s %-22s %-22s %-22s %-10ld %s\n", load.c_str(), a, h, q, taken, loadAverage.c_str());
    std::fflush(stdout);
  }
  Sys_End();
  return 0;
}
