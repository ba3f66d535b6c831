// Why a program cannot start, said where the player can see it: always on standard
// error, and in a message box too when standard error is no terminal (a start from a
// desktop menu), as long as a display exists to show one on. With no display at all
// standard error is the only place left.
#pragma once

#include <string>

namespace sdl_backend {

enum class StartError { NoData, NoDisplay, NoWindow };

// Prints "PROGRAM: " and the message in the chosen language, then `detail` (the folders
// tried, SDL's own words), on standard error. When `mayShowBox` and standard error is no
// terminal, shows the message in English and Japanese with `detail` in a message box
// and waits until it is closed. True when a box was shown.
bool ReportStartError(const char* program, StartError error, const std::string& detail, bool mayShowBox);

}  // namespace sdl_backend
