// Help texts that name keys. While the keyboard was used last and every action a text
// names keeps its shipped key, the help draws its own fixed text, so nothing changes
// for a player who never rebinds; otherwise it names what is bound now, or the pad's
// buttons after the pad was used.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/controls.h"

// The keyboard was used last and each of `actions` is on its shipped key.
bool KeysAsShipped(std::initializer_list<Action> actions);

// The catalogue text `key` with each "{}" filled by the next action's bound name, or ""
// while KeysAsShipped(actions): the caller's fixed text says the same then.
std::string KeyHelpText(std::string_view key, std::initializer_list<Action> actions);
