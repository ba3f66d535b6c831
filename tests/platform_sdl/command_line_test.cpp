/*
 * Checks ParseCommandLine through a small helper that supplies the program name. Conflicting,
 * incomplete, repeated, unknown, surplus or out-of-range arguments must give Action::Error with a
 * message in whatever language SetLanguage chose. Each language's usage and help texts must name
 * every option, and a full valid line must fill every field. TearDown sets the language back to
 * "ja" after each test, so a test that switched to English leaves nothing behind.
 */
#include "platform/sdl/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text.h"

namespace {

// The program name is put in front so the test's own arguments sit from argv[1] on, as they do in
// a real argv.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "tiva");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// The language the game's own tests expect, whatever a test chose.
class CommandLineTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage("ja"); }
};

// The options are given both as "--x=value" and as "--x value". A bare "--record=" with nothing
// after the sign counts as a missing file, and repeating an option is an error even when the two
// values differ.
TEST_F(CommandLineTest, MistakesAreSaidInTheChosenLanguage) {
  const struct {
    const char* language;
    std::vector<const char*> args;
    const char* said;
  } cases[] = {
      {"en", {"--windowed", "--fullscreen"}, "--windowed and --fullscreen together"},
      {"ja", {"--fullscreen", "--windowed"}, "--windowed と --fullscreen は一緒に使えません"},
      {"en", {"--data"}, "--data needs a folder"},
      {"ja", {"--record="}, "--record にはファイルを指定してください"},
      {"en", {"--lang"}, "--lang needs a language code"},
      {"en", {"--lang=en", "--lang", "ja"}, "--lang given twice"},
      {"ja", {"--data=a", "--data", "b"}, "--data が 2 回指定されています"},
      {"en", {"--full-screen"}, "unknown option '--full-screen'"},
      {"ja", {"--full-screen"}, "'--full-screen' というオプションはありません"},
      {"en", {"somefile"}, "unexpected argument 'somefile'"},
      {"ja", {"somefile"}, "余分な引数 'somefile' があります"},
      {"en", {"--lang=fr"}, "--lang takes one of ja, en, not 'fr'"},
      {"ja", {"--lang", "fr"}, "--lang に指定できるのは ja, en のどれかです（'fr' は使えません）"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SetLanguage(c.language));
    const CommandLine line = Parse(c.args);
    EXPECT_EQ(line.action, CommandLine::Action::Error) << c.said;
    EXPECT_EQ(line.error, c.said) << c.language;
  }
}

// Every language index up to LanguageCount is checked by plain substring search. An option missing
// from either text is reported with that language's code.
TEST_F(CommandLineTest, EveryLanguageNamesEveryOption) {
  for (int language = 0; language < LanguageCount(); ++language) {
    const std::string usage = TextIn(language, "cli.usage");
    const std::string help = TextIn(language, "cli.help");
    for (const char* option : {"--data", "--record", "--windowed", "--fullscreen", "--lang", "--help", "--version"}) {
      EXPECT_NE(usage.find(option), std::string::npos) << LanguageCode(language) << " usage lacks " << option;
      EXPECT_NE(help.find(option), std::string::npos) << LanguageCode(language) << " help lacks " << option;
    }
  }
}

TEST_F(CommandLineTest, AWholeLineIsRead) {
  const CommandLine line = Parse({"--data", "d", "--record=r.replay", "--windowed", "--lang", "en"});
  EXPECT_EQ(line.action, CommandLine::Action::Run) << line.error;
  EXPECT_EQ(line.dataDir, "d");
  EXPECT_EQ(line.recordTo, "r.replay");
  EXPECT_EQ(line.language, "en");
  EXPECT_EQ(line.windowed, true);
  // Once --help appears the result is Help, even though the unknown --bogus after it would
  // otherwise make the line an error.
  EXPECT_EQ(Parse({"--data", "d", "--help", "--bogus"}).action, CommandLine::Action::Help);
}

}  // namespace
