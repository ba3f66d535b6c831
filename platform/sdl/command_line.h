// The game's command line: --help, --version, --data DIR, --record FILE, --windowed,
// --fullscreen and --lang CODE, nothing else.
#pragma once

#include <optional>
#include <string>

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::string dataDir;  // empty: look in the usual places
  std::string recordTo;  // empty: no recording
  std::string language;  // a catalogue's code for this run; empty: the settings decide
  std::string error;    // with Action::Error
  std::optional<bool> windowed;  // --windowed / --fullscreen: this run only
};

// The usage line and the --help text are the catalogues' cli.usage and cli.help; the
// errors are said in the language chosen when this runs.
CommandLine ParseCommandLine(int argc, const char* const* argv);
