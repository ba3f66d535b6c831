// The game's key numbers (PC scan-code set 1, extended keys + 0x80) for SDL's
// physical key codes, and the names the replay scripts use for them.
#pragma once

#include <SDL_scancode.h>

#include <optional>
#include <string_view>

namespace sdl_backend {

struct KeyEntry {
  SDL_Scancode scancode;
  int key;
  const char* name;
};

// -1 when the physical key has no number in the game's table.
int KeyNumberFor(SDL_Scancode scancode);
// Accepts the table's names (any letter case) and numbers such as "0x1C" or "28".
std::optional<int> KeyNumberByName(std::string_view name);
// Names compare without regard to letter case.
bool SameName(std::string_view a, std::string_view b);
const KeyEntry* KeyTableBegin();
const KeyEntry* KeyTableEnd();

}  // namespace sdl_backend
