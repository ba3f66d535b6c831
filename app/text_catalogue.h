// The compiled catalogues, made at build time from po/*.po by tools/textcat.
#pragma once

#include <cstddef>

struct TextEntry {
  const char* key;
  const char* text;
};

struct TextCatalogue {
  const char* code;  // "ja", "en", ...: the .po file's name
  const TextEntry* entries;  // sorted by key
  size_t count;
};

// The game's own language (Japanese) comes first.
extern const TextCatalogue kTextCatalogues[];
extern const int kTextCatalogueCount;
