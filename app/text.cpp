/*
 * Looks up the game's text by key in the compiled catalogues, with catalogue 0 as the fallback for
 * every language, and picks the language at start. SetLanguage sets the index that Text and
 * TextFormat use. A key found nowhere is reported once on standard error, and its own name is
 * returned as the text.
 */
#include "app/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "app/text_catalogue.h"

namespace {

int chosen = 0;  // index into kTextCatalogues

const char* Find(const TextCatalogue& catalogue, std::string_view key) {
  const TextEntry* end = catalogue.entries + catalogue.count;
  // Each catalogue's entries must be sorted by key in byte order for lower_bound to find them.
  const TextEntry* it = std::lower_bound(
      catalogue.entries, end, key,
      [](const TextEntry& e, std::string_view k) { return std::string_view(e.key) < k; });
  return it != end && key == it->key ? it->text : nullptr;
}

// Keys are literals in the code, so the ones reported missing are few and live forever.
const char* Missing(std::string_view key) {
  static std::mutex lock;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard<std::mutex> guard(lock);
  auto it = reported.find(key);
  if (it == reported.end()) {
    // The set owns the key's copy and set nodes never move, so the returned pointer stays valid;
    // the mutex lets any thread ask.
    it = reported.emplace(key).first;
    std::fprintf(stderr, "tiva: no text for \"%s\" in any catalogue\n", it->c_str());
  }
  return it->c_str();
}

}  // namespace

int LanguageCount() { return kTextCatalogueCount; }

const char* LanguageCode(int index) {
  return index >= 0 && index < kTextCatalogueCount ? kTextCatalogues[index].code : "";
}

const char* LanguageName(int index) {
  if (index < 0 || index >= kTextCatalogueCount) return "";
  const char* name = Find(kTextCatalogues[index], "language.name");
  return name != nullptr ? name : kTextCatalogues[index].code;
}

bool IsLanguageCode(std::string_view code) {
  for (int i = 0; i < kTextCatalogueCount; ++i) {
    if (code == kTextCatalogues[i].code) return true;
  }
  return false;
}

bool SetLanguage(std::string_view code) {
  for (int i = 0; i < kTextCatalogueCount; ++i) {
    if (code == kTextCatalogues[i].code) {
      chosen = i;
      return true;
    }
  }
  return false;
}

const char* CurrentLanguage() { return kTextCatalogues[chosen].code; }
int CurrentLanguageIndex() { return chosen; }
bool IsGameLanguage() { return chosen == 0; }

const char* Text(std::string_view key) { return TextIn(chosen, key); }

const char* GameText(std::string_view key) { return TextIn(0, key); }

const char* TextIn(int languageIndex, std::string_view key) {
  // Index 0 and out-of-range indices go straight to catalogue 0.
  if (languageIndex > 0 && languageIndex < kTextCatalogueCount) {
    if (const char* text = Find(kTextCatalogues[languageIndex], key)) return text;
  }
  if (const char* text = Find(kTextCatalogues[0], key)) return text;
  return Missing(key);
}

const char* TextIn(std::string_view code, std::string_view key) {
  for (int i = 0; i < kTextCatalogueCount; ++i) {
    if (code == kTextCatalogues[i].code) return TextIn(i, key);
  }
  return TextIn(0, key);
}

std::string TextFormat(std::string_view key, std::initializer_list<std::string_view> args) {
  const std::string_view pattern = Text(key);
  std::string out;
  auto next = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Each "{}" takes the next argument in turn; once the arguments run out, the rest stay as
    // written, and extra arguments are dropped: "{} of {}" with the one argument "3" gives "3 of
    // {}".
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}' && next != args.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

const char* LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  // The first set, non-empty variable decides alone: LC_ALL=C with LANG=ja_JP.UTF-8 gives "en".
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    return std::strncmp(value, "ja", 2) == 0 ? "ja" : "en";
  }
  return "en";
}

std::string StartLanguage(std::string_view commandLine, std::string_view preference, const char* lcAll,
                          const char* lcMessages, const char* lang) {
  // Empty or unknown codes from the command line or the saved preference are passed over.
  if (IsLanguageCode(commandLine)) return std::string(commandLine);
  if (IsLanguageCode(preference)) return std::string(preference);
  return LanguageFromLocale(lcAll, lcMessages, lang);
}
