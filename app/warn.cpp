/*
 * Writes "tiva: "-prefixed lines to standard error, plain or from catalogue text.
 */
#include "app/warn.h"

#include <cstdio>

#include "app/text.h"

void Warn(const std::string& line) { std::fprintf(stderr, "tiva: %s\n", line.c_str()); }

void WarnText(std::string_view key, std::initializer_list<std::string_view> args) {
  Warn(TextFormat(key, args));
}
