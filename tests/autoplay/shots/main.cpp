// tiva-autoplay-shots: plays the game with the autoplay's pilots over the real SDL
// backend off screen and writes PNG pictures of chosen moments.
//
//   tiva-autoplay-shots [--data DIR] [--out DIR] [--seed N] MODE [ARGS...]
//
// --data names the data folder (Images, Sounds, Font; default: the current folder), --out
// the folder for the pictures (default: autoplay_shots), N the seed of Sys_Random and of
// the pilots (default 1). The run needs no display or sound device; its clock is virtual,
// so a run is repeatable. Modes:
//
//   battles [FIRST [LAST]]   battle_NN.png: each battle at its busiest moment
//   wins [FIRST [LAST]]      battle_NN_won.png: each battle played to its clear
//   story                    story_NN_<point>.png: each point of the story
//
// Exit status: 0 when every picture was written, 1 when one was not, 2 for bad arguments.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/save_files.h"
#include "tests/autoplay/shots/shot_modes.h"

namespace {

struct Mode {
  const char* name;
  int (*run)(const ShotOptions&);
};

constexpr Mode kModes[] = {
    {"battles", RunBattleShots},
    {"wins", RunWinShots},
    {"story", RunStoryShots},
};

int Usage() {
  std::fprintf(stderr, "usage: tiva-autoplay-shots [--data DIR] [--out DIR] [--seed N] MODE [ARGS...]\nmodes:");
  for (const Mode& m : kModes) std::fprintf(stderr, " %s", m.name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  ShotOptions options;
  options.out = "autoplay_shots";
  std::string mode;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!mode.empty()) {
      options.args.push_back(arg);
    } else if (arg == "--data" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      options.out = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      const unsigned long seed = std::strtoul(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || seed == 0) return Usage();
      options.seed = static_cast<uint32_t>(seed);
    } else if (!arg.empty() && arg[0] != '-') {
      mode = arg;
    } else {
      return Usage();
    }
  }
  const Mode* chosen = nullptr;
  for (const Mode& m : kModes) {
    if (mode == m.name) chosen = &m;
  }
  if (chosen == nullptr) return Usage();

  options.out = std::filesystem::absolute(options.out);
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  // The runs' settings and progress files go to a folder of their own, never a player's.
  const std::filesystem::path saves = options.out / "saves";
  std::filesystem::create_directories(saves / "Save", ec);
  if (ec) {
    std::fprintf(stderr, "tiva-autoplay-shots: cannot make %s\n", saves.c_str());
    return 2;
  }
  SetSaveRoot(saves.string());
  if (!dataDir.empty() && chdir(dataDir.c_str()) != 0) {
    std::fprintf(stderr, "tiva-autoplay-shots: cannot enter %s\n", dataDir.c_str());
    return 2;
  }
  return chosen->run(options);
}
