// Every text a player reads, looked up by key in the chosen language's catalogue
// (po/<code>.po). Japanese is the game's own language and the default; a key missing from
// another catalogue shows its Japanese text, and a key missing everywhere shows the key
// itself, said once on standard error, so a slip is visible rather than blank.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The languages the game was built with, the game's own first.
int LanguageCount();
const char* LanguageCode(int index);
// The language's own name for itself ("日本語", "English"), from its catalogue.
const char* LanguageName(int index);

bool IsLanguageCode(std::string_view code);
// false (and nothing changes) for a code no catalogue has.
bool SetLanguage(std::string_view code);
const char* CurrentLanguage();
int CurrentLanguageIndex();
bool IsGameLanguage();  // the chosen language is the game's own (Japanese)

// The pointer stays valid for the whole run.
const char* Text(std::string_view key);
// The text in the game's own language, whatever is chosen.
const char* GameText(std::string_view key);
// The text in the language LanguageCode(index) names (falling back as Text does).
const char* TextIn(int languageIndex, std::string_view key);
// The same by the language's code ("ja", "en"): for what must be said in a language
// other than the chosen one, such as a box that shows every language at once.
const char* TextIn(std::string_view code, std::string_view key);
// Text(key) with each "{}" replaced in turn by the next argument.
std::string TextFormat(std::string_view key, std::initializer_list<std::string_view> args);

// The language a desktop asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty; Japanese when it names "ja", English otherwise (also when none is set).
const char* LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The language a run of the game starts in: the command line's, else the player's choice
// from the settings file when a catalogue has it, else the desktop's (as above).
std::string StartLanguage(std::string_view commandLine, std::string_view preference, const char* lcAll,
                          const char* lcMessages, const char* lang);
