// Placing a translated text where the game's own text was placed by hand.
#pragma once

#include <string_view>

// Where the text for `key` starts so that it keeps the centre the Japanese text has when
// drawn at `x` in `font`: `x` itself while the game speaks Japanese.
int CentredX(int x, std::string_view key, int font);
