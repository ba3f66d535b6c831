#include "app/text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/text_catalogue.h"

namespace {

std::set<std::string> KeysOf(const TextCatalogue& c) {
  std::set<std::string> keys;
  for (size_t i = 0; i < c.count; ++i) keys.insert(c.entries[i].key);
  return keys;
}

// Restores the game's own language whatever a test chose.
class TextTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage("ja"); }
};

TEST_F(TextTest, JapaneseFirstAndEveryCatalogueHasEveryKey) {
  ASSERT_GE(LanguageCount(), 2);
  EXPECT_STREQ(LanguageCode(0), "ja");
  const auto japanese = KeysOf(kTextCatalogues[0]);
  for (int i = 1; i < kTextCatalogueCount; ++i) {
    const auto other = KeysOf(kTextCatalogues[i]);
    for (const auto& key : japanese) EXPECT_TRUE(other.count(key)) << kTextCatalogues[i].code << " lacks " << key;
    for (const auto& key : other) EXPECT_TRUE(japanese.count(key)) << kTextCatalogues[i].code << " has stray " << key;
  }
}

TEST_F(TextTest, LooksUpInTheChosenLanguage) {
  EXPECT_TRUE(IsGameLanguage());
  EXPECT_STREQ(Text("language.name"), "日本語");
  ASSERT_TRUE(SetLanguage("en"));
  EXPECT_FALSE(IsGameLanguage());
  EXPECT_STREQ(CurrentLanguage(), "en");
  EXPECT_STREQ(Text("language.name"), "English");
  EXPECT_FALSE(SetLanguage("xx"));
  EXPECT_STREQ(CurrentLanguage(), "en");
  EXPECT_STREQ(LanguageName(0), "日本語");
}

TEST_F(TextTest, TextInNamesItsLanguageWhateverIsChosen) {
  ASSERT_TRUE(SetLanguage("en"));
  struct Case {
    const char *code, *want;
  } cases[] = {
      {"ja", "日本語"},
      {"en", "English"},
      {"xx", "日本語"},  // no such catalogue: the game's own language, as for a missing key
      {"", "日本語"},
  };
  for (const Case& c : cases) EXPECT_STREQ(TextIn(c.code, "language.name"), c.want) << c.code;
  EXPECT_STREQ(CurrentLanguage(), "en");  // asking another language chooses nothing
  // By code as by index: one catalogue, one answer.
  for (int i = 0; i < LanguageCount(); ++i) EXPECT_STREQ(TextIn(LanguageCode(i), "language.name"), LanguageName(i));
}

TEST_F(TextTest, MissingKeyShowsItselfAndStaysValid) {
  const char* first = Text("no.such.key");
  EXPECT_STREQ(first, "no.such.key");
  EXPECT_EQ(Text("no.such.key"), first);
}

TEST_F(TextTest, FormatFillsPlaceholdersInOrder) {
  EXPECT_EQ(TextFormat("no.such.{}.{}", {"x", "y"}), "no.such.x.y");  // the key itself is the pattern
  // Too few arguments leave the rest of the placeholders as they stand.
  EXPECT_EQ(TextFormat("no.such.{}.{}", {"x"}), "no.such.x.{}");
  // A real catalogue line with four placeholders takes its arguments left to right.
  ASSERT_TRUE(SetLanguage("en"));
  const std::string walk = TextFormat("help.lounge.walk", {"<1>", "<2>", "<3>", "<4>"});
  const size_t first = walk.find("<1>");
  ASSERT_NE(first, std::string::npos) << walk;
  EXPECT_LT(first, walk.find("<2>"));
  EXPECT_LT(walk.find("<2>"), walk.find("<3>"));
  EXPECT_LT(walk.find("<3>"), walk.find("<4>"));
  EXPECT_NE(walk.find("<4>"), std::string::npos);
  EXPECT_EQ(walk.find("{}"), std::string::npos) << walk;
}

TEST(LanguageFromLocale, FirstSetVariableDecides) {
  struct Case {
    const char *all, *messages, *lang, *want;
  } cases[] = {
      {nullptr, nullptr, "ja_JP.UTF-8", "ja"},
      {nullptr, nullptr, "en_GB.UTF-8", "en"},
      {"", "ja_JP.UTF-8", "en_US.UTF-8", "ja"},
      {"C", "ja_JP.UTF-8", nullptr, "en"},
      {"de_DE.UTF-8", nullptr, "ja_JP", "en"},
      {nullptr, nullptr, nullptr, "en"},
  };
  for (const Case& c : cases) EXPECT_STREQ(LanguageFromLocale(c.all, c.messages, c.lang), c.want);
}

// The command line beats the settings file, which beats the locale; a code no catalogue
// has (a hand-edited file, an older version's choice) falls through to the next.
TEST(StartLanguage, CommandLineThenPreferenceThenLocale) {
  struct Case {
    const char *line, *preference, *lang, *want;
  } cases[] = {
      {"en", "ja", "ja_JP.UTF-8", "en"},
      {"", "ja", "en_US.UTF-8", "ja"},
      {"", "", "ja_JP.UTF-8", "ja"},
      {"", "xx", "en_US.UTF-8", "en"},
      {"", "", nullptr, "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartLanguage(c.line, c.preference, nullptr, nullptr, c.lang), c.want) << c.line << "/" << c.preference;
  }
}

}  // namespace
