// Pictures with words painted in: the asset pack holds one per language, the game's own at
// the plain path and each other language's beside it as "<name>_<code>.png".
#pragma once

#include <span>
#include <string>
#include <string_view>

// The pictures that have words in them, by their plain path.
std::span<const std::string_view> WordedPictures();

// The path to load for `path` in the chosen language: `path` itself unless it is worded
// and another language than the game's own is chosen.
std::string PicturePath(std::string_view path);
