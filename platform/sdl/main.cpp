// The game: finds its data, keeps the player's files in the player's own folder,
// runs one copy at a time, records the run when asked, and says on standard error why
// it cannot start (in a message box as well where the data or the window is missing
// and nobody watches standard error).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/apply_preferences.h"
#include "app/main_loop.h"
#include "app/preferences.h"
#include "app/save_files.h"
#include "app/settings.h"
#include "app/text.h"
#include "app/warn.h"
#include "platform/sdl/command_line.h"
#include "platform/sdl/desktop_folders.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/replay_recorder.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/single_copy.h"
#include "platform/sdl/start_errors.h"

namespace fs = std::filesystem;

namespace {

// The first candidate that holds the data, made absolute; nothing when none does.
std::string FindDataFolder(const CommandLine& line) {
  const auto candidates =
      DataFolderCandidates(line.dataDir, ThisProgramPath(), TIVA_DATA_FROM_PROGRAM, TIVA_INSTALLED_DATA_DIR);
  std::string folder = FirstDataFolder(candidates);
  if (folder.empty()) {
    sdl_backend::ReportStartError("tiva", sdl_backend::StartError::NoData, TriedFolders(candidates), true);
  }
  return folder;
}

// The player's folder with its Save folder, locked for this process. False when the
// game must not start.
bool PrepareUserFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(fs::path(folder) / "Save", ec);
  if (ec) {
    // The game still runs; each save says once that it could not be written.
    WarnText("error.start.no_save_folder", {folder, ec.message()});
    // Without the folder there is nothing two copies could share.
    if (!fs::is_directory(folder, ec)) return true;
  }
  std::string error;
  switch (LockForThisProcess(folder, &error)) {
    case LockResult::Held:
      return true;
    case LockResult::HeldByAnother:
      WarnText("error.lock.held", {folder});
      return false;
    case LockResult::Failed:
      WarnText("error.lock.failed", {folder, error});
      return false;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  InstallQuitSignals();
  // The desktop's language until the settings are read: the command line's mistakes,
  // --help and whatever stops the start on the way are said in it.
  SetLanguage(LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.action) {
    case CommandLine::Action::Help:
      std::printf("%s\n\n%s\n", Text("cli.usage"), Text("cli.help"));
      return 0;
    case CommandLine::Action::Version:
      std::printf("tiva %s\n", TIVA_VERSION);
      return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "tiva: %s\n%s\n", line.error.c_str(), Text("cli.usage"));
      return 2;
    case CommandLine::Action::Run:
      break;
  }

  const std::string data = FindDataFolder(line);
  if (data.empty()) return 1;
  const auto user = UserDataFolder();
  if (!user) {
    WarnText("error.start.no_user_folder");
    return 1;
  }
  if (!PrepareUserFolder(*user)) return 1;
  SetSaveRoot(*user);
  // Only the game itself reads the player's settings; replays and tests run on the defaults.
  if (const auto prefs = PreferencesFile()) {
    SetPreferencesPath(*prefs);
    LoadPreferences();
    ApplyPreferences();
  }
  if (line.windowed) SetWindowedForThisRun(*line.windowed);

  SetLanguage(StartLanguage(line.language, Prefs.language, std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                            std::getenv("LANG")));

  sdl_backend::Options options;
  options.screenshotFolder = *user + "/Screenshots";
  // Opened before leaving for the data folder: a relative path is the player's.
  std::optional<replay::Recorder> recorder;
  if (!line.recordTo.empty()) {
    // A seed of our own choosing, so that the file can name it.
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    options.seed = now != 0 ? now : 1;
    std::string error;
    recorder.emplace();
    if (!recorder->Open(line.recordTo, options.seed, std::string("tiva ") + TIVA_VERSION + " --record", &error)) {
      WarnText("error.record.not_written", {line.recordTo, error});
      return 1;
    }
    sdl_backend::SetInputRecorder(&*recorder);
  }
  sdl_backend::Configure(options);
  // Every asset path is relative to the data folder; nothing is ever written there.
  if (chdir(data.c_str()) != 0) {
    WarnText("error.start.no_data_entry", {data});
    return 1;
  }
  const int status = GameMain();
  if (recorder) {
    // Every way out of the loop comes here, a SIGTERM or Ctrl+C included.
    sdl_backend::SetInputRecorder(nullptr);
    if (recorder->Finish()) {
      WarnText("error.record.done", {line.recordTo});
    }
  }
  return status;
}
