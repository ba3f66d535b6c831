// The lounge help's key names, as bound now; empty while the page's own text applies.
#pragma once

#include <string>

// Row 0 walk, 1 dodge, 2 act, 3 skills.
std::string LoungeHelpKeyLine(int row);
// The name beside the walking figure for walk `i` (up-left, down-left, down-right,
// up-right), or `shipped` while the walks keep their keys. The pad walks with its
// stick, which has no letters to show: "".
std::string LoungeHelpWalkLetter(int i, const char* shipped);
