// tiva-replay: runs the game's real loop over the real SDL backend off screen, as
// fast as it can, with keys from a script, and writes screenshots of chosen frames.
//
//   tiva-replay [--data DIR] [--saves DIR] [--seed N] [--battle B [--wave W] | --event E]
//               [--progress FILE] SCRIPT
//
// --data names the data folder to run in (Images, Sounds, Font); without it the
// current folder is tried first, then those the game itself tries (the data beside
// the program, then the installed one). --saves names the folder whose Save/ receives
// the run's settings and progress (default: a new temporary folder, removed at the
// end), so a replay never touches a player's own saves. N is the seed of Sys_Random
// (default: the script's seed line, else 1). B (1 to 20)
// starts the run in that battle instead of the title, from new-game progress with that
// mission number, as if the lounge had sent the player there; W (2 to 9) then clears
// every wave before that one as soon as it is on the floor, so that a run can look at a
// late wave without playing its way there. E (0 to 99) starts it in
// that story event instead, with new-game progress. FILE is a progress record in
// the game's own format (the 124 bytes of Save/savedata.dat, as tests/replays/*.progress):
// the run starts in the lounge with that progress, as if back from a lost mission (at the
// area's starting point, nothing saved on entry; the first-visit help shows only if the
// record still asks for it); with --battle or --event as well, it starts there with that
// progress instead. A record whose numbers the game could not hold (a mission outside
// 1..20, a level outside 1..10, an unknown skill or perk id, magcells outside
// 0..kMaxMagcells, where every gain stops) is refused as a bad
// argument. The run needs no display and no
// sound device; its clock is virtual (frame f starts at f * 1000 / 60 ms and nobody
// sleeps), so two runs of one script draw the same pictures, byte for byte.
//
// Script: one action per line; "#" starts a comment; key names are those of
// platform/sdl/key_map.cpp (Enter, Escape, Up, LeftAlt, A, F1, ...) or a key number
// such as 0x1C. Frame 0 is the first loop iteration after start-up.
//
//   <frame> down <key>       the key is down from this frame on
//   <frame> up <key>         the key is up from this frame on
//   <frame> tap <key>        the key is down in this frame only
//   <frame> shot <file.png>  save the picture this frame drew (path relative to
//                            the folder tiva-replay was started in)
//   <frame> end              stop after this frame; without it the run stops after
//                            the last frame named
//   <frame> pad down <button>, pad up <button>, pad tap <button>
//                            the same for a button of a game controller: South,
//                            East, West, North, LeftShoulder, RightShoulder, Start,
//                            Back, DpadUp, DpadDown, DpadLeft, DpadRight
//   <frame> pad stick <x> <y>
//                            the controller's left stick from this frame on, each
//                            axis -32768..32767, y growing downwards; 0 0 is at rest
//   <frame> focus lost       the window loses the keyboard focus before this frame
//
// Lines without a frame say what a run recorded with tiva --record started from:
//
//   seed <N>                 the seed of Sys_Random (--seed overrides it)
//   settings <8 hex bytes>   Save/system.dat as the run loaded it, such as
//                            32 00 00 00 01 00 00 00; written into the run's Save
//                            folder before start-up, over what --saves holds
//   continue <124 hex bytes> the progress record the title's CONTINUE offered when
//                            the run started; written as the run's Save/resume.dat
//                            before start-up, newer than any Save/savedata.dat
//                            --saves holds
//   lang <code>              the language the run was played in (ja, en); without
//                            it the run is in Japanese, whatever the desktop's locale
//
// A script with pad actions runs with one virtual controller plugged in, read
// through SDL's controller layer as a real one is.
//
// Exit status: 0 when every screenshot was written, 1 when no data folder was found
// (the folders tried are named) or the game or a screenshot failed (the game quitting
// before a shot counts), 2 for bad arguments or scripts.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/platform.h"
#include "app/progress_file.h"
#include "app/resume_record.h"
#include "app/save.h"
#include "app/save_files.h"
#include "app/settings.h"
#include "battle/scene_battle.h"
#include "enemy/enemy.h"
#include "app/text.h"
#include "lounge/upgrade_menu.h"
#include "platform/sdl/desktop_folders.h"
#include "lounge/progress_entry.h"
#include "platform/sdl/replay_script.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/start_errors.h"
#include "platform/sdl/virtual_pad.h"

namespace fs = std::filesystem;

namespace {

// A temporary folder for one run's saves, removed with everything in it at the end.
struct RunFolder {
  std::string path;
  RunFolder() {
    std::string pattern = (fs::temp_directory_path() / "tiva-replay-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
};

int Usage() {
  std::fprintf(stderr,
               "usage: tiva-replay [--data DIR] [--saves DIR] [--seed N] [--battle B [--wave W] | --event E] "
               "[--progress FILE] SCRIPT\n");
  return 2;
}

// The battle scene on the floor, if that is the scene now running.
struct RunningBattle {
  Scene_Battle* scene = nullptr;
};

// The game's own scenes, except that the very first one is `first`, on the progress
// already in Progress.
SceneFactory StartIn(SceneId first, RunningBattle* battle) {
  AdoptProgress(Progress);
  if (first == SceneId::Lounge) LoungeEntry = kLoungeEntryAsStored;
  return [first, battle, started = false](SceneId id, ISceneChanger* changer) mutable {
    if (!started) {
      started = true;
      id = first;
    }
    auto scene = CreateScene(id, changer);
    battle->scene = dynamic_cast<Scene_Battle*>(scene.get());
    return scene;
  };
}

}  // namespace

int main(int argc, char** argv) {
  // A developer's tool speaks English; from the script's language on, the game it runs
  // says its own lines (files that do not load, ...) in the language of the run.
  SetLanguage("en");
  std::string dataDir;
  std::string savesDir;
  std::string scriptPath;
  unsigned long seed = 0;  // 0: the script's, else 1
  long battleNo = 0;
  long eventNo = -1;
  long waveNo = 0;
  std::string progressPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--saves" && i + 1 < argc) {
      savesDir = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      seed = std::strtoul(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || seed == 0) return Usage();
    } else if (arg == "--battle" && i + 1 < argc) {
      char* end = nullptr;
      battleNo = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || battleNo < 1 || battleNo > 20) return Usage();
    } else if (arg == "--wave" && i + 1 < argc) {
      char* end = nullptr;
      waveNo = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || waveNo < 2 || waveNo > 9) return Usage();
    } else if (arg == "--event" && i + 1 < argc) {
      char* end = nullptr;
      eventNo = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || eventNo < 0 || eventNo > 99) return Usage();
    } else if (arg == "--progress" && i + 1 < argc) {
      progressPath = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty() || (battleNo > 0 && eventNo >= 0) || (waveNo > 0 && battleNo == 0)) return Usage();

  std::ifstream in(scriptPath);
  if (!in) {
    std::fprintf(stderr, "tiva-replay: cannot read %s\n", scriptPath.c_str());
    return 2;
  }
  std::string error;
  auto script = replay::Parse(in, &error);
  if (!script) {
    std::fprintf(stderr, "tiva-replay: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 2;
  }
  // Screenshot paths belong to the caller's folder, not to the data folder.
  for (replay::Event& e : script->events) {
    if (e.kind == replay::Event::Kind::Shot) e.file = fs::absolute(e.file).string();
  }
  const bool skipTitle = battleNo > 0 || eventNo >= 0 || !progressPath.empty();
  if (skipTitle) ResetProgress();
  if (!progressPath.empty() && !ReadProgressFile(progressPath, Progress, error)) {
    std::fprintf(stderr, "tiva-replay: %s\n", error.c_str());
    return 2;
  }
  if (battleNo > 0) Progress.missionNumber = static_cast<int32_t>(battleNo);
  if (eventNo >= 0) Progress.eventNumber = static_cast<int32_t>(eventNo);
  // The folder it was started in first: tools and tests run it from inside a data folder.
  std::vector<std::string> candidates =
      DataFolderCandidates(dataDir, ThisProgramPath(), TIVA_DATA_FROM_PROGRAM, TIVA_INSTALLED_DATA_DIR);
  if (dataDir.empty()) candidates.insert(candidates.begin(), ".");
  const std::string data = FirstDataFolder(candidates);
  if (data.empty()) {
    sdl_backend::ReportStartError("tiva-replay", sdl_backend::StartError::NoData, TriedFolders(candidates), false);
    return 1;
  }
  std::optional<RunFolder> ownSaves;
  if (savesDir.empty()) {
    ownSaves.emplace();
    if (ownSaves->path.empty()) {
      std::fprintf(stderr, "tiva-replay: cannot make a folder for the run's saves\n");
      return 1;
    }
    savesDir = ownSaves->path;
  }
  std::error_code ec;
  fs::create_directories(fs::path(savesDir) / "Save", ec);
  if (ec) {
    std::fprintf(stderr, "tiva-replay: cannot make %s/Save: %s\n", savesDir.c_str(), ec.message().c_str());
    return 2;
  }
  SetSaveRoot(fs::absolute(savesDir).string());
  if (seed == 0) seed = script->seed.value_or(1);
  SetLanguage(script->language.value_or("ja"));
  // A recorded run starts from the settings it had, or its menus would differ.
  if (script->settings && !ReplaceFileSafely(SaveFilePath(kSettingsPath), script->settings->data(), 8)) return 1;
  // And from the progress its title found, or the title would offer other rows.
  if (script->resume &&
      !ReplaceFileSafely(SaveFilePath(kResumePath), script->resume->data(), script->resume->size())) {
    return 1;
  }
  if (chdir(data.c_str()) != 0) {
    std::fprintf(stderr, "tiva-replay: cannot enter %s\n", data.c_str());
    return 1;
  }

  sdl_backend::Options options;
  options.offscreen = true;
  options.virtualClock = true;
  options.seed = static_cast<uint32_t>(seed);
  sdl_backend::Configure(options);
  sdl_backend::SetVirtualNowMs(0);

  MainLoop loop;
  SceneId first = SceneId::Lounge;
  if (battleNo > 0) first = SceneId::Battle;
  if (eventNo >= 0) first = SceneId::Event;
  RunningBattle battle;
  if (!loop.Startup(skipTitle ? StartIn(first, &battle) : CreateScene)) {
    std::fprintf(stderr, "tiva-replay: the platform did not start\n");
    return 1;
  }
  // A renderer asked for by name may not be there; SDL then quietly draws with another.
  if (std::getenv("SDL_RENDER_DRIVER") != nullptr) {
    std::fprintf(stderr, "tiva-replay: drawing with %s\n", sdl_backend::RendererName().c_str());
  }
  int failures = 0;
  size_t next = 0;
  const auto& events = script->events;
  std::optional<sdl_backend::VirtualPad> pad;
  for (const replay::Event& e : events) {
    using Kind = replay::Event::Kind;
    if (!pad && (e.kind == Kind::PadDown || e.kind == Kind::PadUp || e.kind == Kind::Stick)) pad.emplace();
  }
  if (pad && !pad->Plugged()) {
    std::fprintf(stderr, "tiva-replay: cannot plug in a virtual game controller: %s\n", SDL_GetError());
    loop.Shutdown();
    return 1;
  }
  bool running = Sys_Present() == 0;
  for (int frame = 0; running && frame <= script->lastFrame; ++frame) {
    sdl_backend::SetVirtualNowMs(frame * 1000 / 60);
    size_t shotsFrom = next;
    for (; next < events.size() && events[next].frame == frame; ++next) {
      const replay::Event& e = events[next];
      if (e.kind == replay::Event::Kind::Down || e.kind == replay::Event::Kind::Up) {
        sdl_backend::SetScriptedKey(e.key, e.kind == replay::Event::Kind::Down);
      } else if (e.kind == replay::Event::Kind::PadDown || e.kind == replay::Event::Kind::PadUp) {
        pad->SetButton(static_cast<SDL_GameControllerButton>(e.key), e.kind == replay::Event::Kind::PadDown);
      } else if (e.kind == replay::Event::Kind::Stick) {
        pad->SetStick(e.x, e.y);
      } else if (e.kind == replay::Event::Kind::FocusLost) {
        sdl_backend::ScriptFocusLoss();
      }
    }
    if (battle.scene != nullptr && battle.scene->WaveIndex() < waveNo) {
      for (const auto& enemy : battle.scene->Enemies()) enemy->removeMe = true;
    }
    const MainLoop::Result result = loop.RunIteration();
    if (result == MainLoop::Result::Abort) {
      std::fprintf(stderr, "tiva-replay: the screen mode switch failed at frame %d\n", frame);
      return 1;
    }
    for (; shotsFrom < next; ++shotsFrom) {
      const replay::Event& e = events[shotsFrom];
      if (e.kind != replay::Event::Kind::Shot) continue;
      if (!sdl_backend::SaveBackBufferPng(e.file)) {
        std::fprintf(stderr, "tiva-replay: cannot write %s\n", e.file.c_str());
        ++failures;
      }
    }
    if (result == MainLoop::Result::Quit) break;
    running = Sys_Present() == 0;
  }
  for (; next < events.size(); ++next) {
    if (events[next].kind == replay::Event::Kind::Shot) {
      std::fprintf(stderr, "tiva-replay: the game ended before frame %d (%s)\n", events[next].frame,
                   events[next].file.c_str());
      ++failures;
    }
  }
  pad.reset();
  loop.Shutdown();
  return failures == 0 ? 0 : 1;
}
