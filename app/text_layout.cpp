/*
 * Shifts a translated text's start so its centre matches the Japanese text's.
 */
#include "app/text_layout.h"

#include "app/platform.h"
#include "app/text.h"

int CentredX(int x, std::string_view key, int font) {
  if (IsGameLanguage()) return x;
  return x + (Font_Width(GameText(key), font) - Font_Width(Text(key), font)) / 2;
}
