// What the game tells the player on standard error: one line, "tiva: " first so that a
// terminal shared with other programs shows whose words they are.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

void Warn(const std::string& line);
// The catalogue's text for `key` in the chosen language, its "{}" filled in turn.
void WarnText(std::string_view key, std::initializer_list<std::string_view> args = {});
