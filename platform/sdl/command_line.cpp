/*
 * Turns argv into a CommandLine in one pass from argv[1]. --help and --version end the scan at
 * once, --windowed and --fullscreen set the one optional flag, and --data, --record and --lang
 * each fill one string. Every failure comes back as Action::Error with a message from the text
 * catalogue. The language code is checked only after the whole line is read, so its message can
 * list every known code.
 */
#include "platform/sdl/command_line.h"

#include "app/text.h"

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // Every error goes through here: it marks the line as an error and returns a copy of it, so what
  // was parsed before the failure comes back along with the message.
  auto fail = [&line](std::string why) {
    line.action = CommandLine::Action::Error;
    line.error = std::move(why);
    return line;
  };
  bool dataGiven = false;
  bool recordGiven = false;
  bool languageGiven = false;
  // A --help or --version returns at once, so whatever follows it, even an unknown option, is
  // never looked at; an error before it has already returned.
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
      // Repeating the same mode is allowed and only a clash fails: --windowed --windowed passes,
      // --windowed --fullscreen fails.
      if (line.windowed && *line.windowed != windowed) return fail(Text("cli.both_modes"));
      line.windowed = windowed;
      continue;
    }
    // Each option takes one value, as "--opt VALUE" or "--opt=VALUE".
    const struct {
      const char* name;
      const char* needsKey;  // what it says when the value is missing
      bool* given;
      std::string* value;
    } options[] = {{"--data", "cli.needs.data", &dataGiven, &line.dataDir},
                   {"--record", "cli.needs.record", &recordGiven, &line.recordTo},
                   {"--lang", "cli.needs.lang", &languageGiven, &line.language}};
    bool matched = false;
    for (const auto& option : options) {
      const std::string name = option.name;
      std::string value;
      if (arg == name) {
        // The separated form takes the next argument whatever it starts with, so "--data --lang"
        // names the folder "--lang".
        if (i + 1 >= argc) return fail(Text(option.needsKey));
        value = argv[++i];
      } else if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
      } else {
        continue;
      }
      // An empty value is refused in both forms, "--data=" as well as "--data" followed by an
      // empty argument; a second use of an option fails even with the same value.
      if (value.empty()) return fail(Text(option.needsKey));
      if (*option.given) return fail(TextFormat("cli.given_twice", {name}));
      *option.given = true;
      *option.value = value;
      matched = true;
      break;
    }
    if (matched) continue;
    if (!arg.empty() && arg[0] == '-') return fail(TextFormat("cli.unknown_option", {arg}));
    return fail(TextFormat("cli.unexpected_argument", {arg}));
  }
  if (languageGiven && !IsLanguageCode(line.language)) {
    std::string codes;
    // Joins the codes as "a, b, c" in catalogue order for the message.
    for (int i = 0; i < LanguageCount(); ++i) codes += std::string(i > 0 ? ", " : "") + LanguageCode(i);
    return fail(TextFormat("cli.bad_language", {codes, line.language}));
  }
  return line;
}
