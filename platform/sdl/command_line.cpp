#include "platform/sdl/command_line.h"

#include "app/text.h"

const char* const kUsageLine =
    "usage: tiva [--data DIR] [--record FILE] [--windowed | --fullscreen] [--lang CODE] [--help] [--version]";

const char* const kHelpText =
    "Tiva, a 2D action game on an isometric floor.\n"
    "\n"
    "  --data DIR     read the pictures, sounds and fonts from DIR instead of the\n"
    "                 folder beside the program or the installed one\n"
    "  --record FILE  play as usual and write the run's keys, frame by frame, to\n"
    "                 FILE; tiva-replay plays it back to the same pictures, so a\n"
    "                 problem can be shown exactly (attach FILE to a report)\n"
    "  --windowed, --fullscreen\n"
    "                 start in a window or full screen this time, whatever the\n"
    "                 options say; the options keep their choice\n"
    "  --lang CODE    play this run in another language: ja (Japanese) or en\n"
    "                 (English); the options screen chooses it for good\n"
    "  --help         show this text and quit\n"
    "  --version      show the version and quit\n"
    "\n"
    "Progress and screenshots go to $XDG_DATA_HOME/tiva (normally\n"
    "~/.local/share/tiva); the options to $XDG_CONFIG_HOME/tiva/settings.conf\n"
    "(normally ~/.config/tiva/settings.conf). Keys: arrows, Enter and Escape in menus,\n"
    "Alt+Enter switches window and full screen, F12 takes a screenshot.\n";

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  auto fail = [&line](std::string why) {
    line.action = CommandLine::Action::Error;
    line.error = std::move(why);
    return line;
  };
  bool dataGiven = false;
  bool recordGiven = false;
  bool languageGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    }
    if (arg == "--windowed" || arg == "--fullscreen") {
      const bool windowed = arg == "--windowed";
      if (line.windowed && *line.windowed != windowed) return fail("--windowed and --fullscreen together");
      line.windowed = windowed;
      continue;
    }
    // Both options take one value, as "--opt VALUE" or "--opt=VALUE".
    const struct {
      const char* name;
      const char* what;
      bool* given;
      std::string* value;
    } options[] = {{"--data", "a folder", &dataGiven, &line.dataDir},
                   {"--record", "a file", &recordGiven, &line.recordTo},
                   {"--lang", "a language code", &languageGiven, &line.language}};
    bool matched = false;
    for (const auto& option : options) {
      const std::string name = option.name;
      std::string value;
      if (arg == name) {
        if (i + 1 >= argc) return fail(name + " needs " + option.what);
        value = argv[++i];
      } else if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
      } else {
        continue;
      }
      if (value.empty()) return fail(name + " needs " + option.what);
      if (*option.given) return fail(name + " given twice");
      *option.given = true;
      *option.value = value;
      matched = true;
      break;
    }
    if (matched) continue;
    if (!arg.empty() && arg[0] == '-') return fail("unknown option '" + arg + "'");
    return fail("unexpected argument '" + arg + "'");
  }
  if (languageGiven && !IsLanguageCode(line.language)) {
    std::string codes;
    for (int i = 0; i < LanguageCount(); ++i) codes += std::string(i > 0 ? ", " : "") + LanguageCode(i);
    return fail("--lang takes one of " + codes + ", not '" + line.language + "'");
  }
  return line;
}
