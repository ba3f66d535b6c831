#include "platform/sdl/command_line.h"

const char* const kUsageLine = "usage: tiva [--data DIR] [--help] [--version]";

const char* const kHelpText =
    "Tiva, a 2D action game on an isometric floor.\n"
    "\n"
    "  --data DIR   read the pictures, sounds and fonts from DIR instead of the\n"
    "               folder beside the program or the installed one\n"
    "  --help       show this text and quit\n"
    "  --version    show the version and quit\n"
    "\n"
    "Settings, progress and screenshots go to $XDG_DATA_HOME/tiva\n"
    "(normally ~/.local/share/tiva). Keys: arrows, Enter and Escape in menus,\n"
    "Alt+Enter switches window and full screen, F12 takes a screenshot.\n";

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  auto fail = [&line](std::string why) {
    line.action = CommandLine::Action::Error;
    line.error = std::move(why);
    return line;
  };
  bool dataGiven = false;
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
    std::string value;
    if (arg == "--data") {
      if (i + 1 >= argc) return fail("--data needs a folder");
      value = argv[++i];
    } else if (arg.rfind("--data=", 0) == 0) {
      value = arg.substr(7);
    } else if (!arg.empty() && arg[0] == '-') {
      return fail("unknown option '" + arg + "'");
    } else {
      return fail("unexpected argument '" + arg + "'");
    }
    if (value.empty()) return fail("--data needs a folder");
    if (dataGiven) return fail("--data given twice");
    dataGiven = true;
    line.dataDir = value;
  }
  return line;
}
