/*
 * Decides what a key help line shows. While the keyboard was used last and every named action
 * keeps its shipped key, it returns an empty string so the caller draws its fixed text; otherwise
 * it returns the catalogue text filled with up to four bound names.
 */
#include "app/key_help.h"

#include <array>

#include "app/platform.h"
#include "app/text.h"

bool KeysAsShipped(std::initializer_list<Action> actions) {
  if (Sys_PadUsedLast() != 0) return false;
  const Controls bound = Sys_GetControls();
  const Controls shipped = DefaultControls();
  for (Action a : actions) {
    const int i = static_cast<int>(a);
    if (bound.key[i] != shipped.key[i]) return false;
  }
  return true;
}

std::string KeyHelpText(std::string_view key, std::initializer_list<Action> actions) {
  if (KeysAsShipped(actions)) return {};
  // No help line names more than four actions; names left over fill no "{}".
  std::array<std::string_view, 4> names{};
  size_t n = 0;
  for (Action a : actions) {
    if (n < names.size()) names[n++] = BoundName(a);
  }
  return TextFormat(key, {names[0], names[1], names[2], names[3]});
}
