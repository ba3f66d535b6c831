// What the backend says when a picture, sound or archive of the data folder cannot be
// loaded: one line on standard error per file, the first time it fails, naming the
// file and why. The game goes on without it. The reasons and the dialog's words are
// the catalogues' error.load.* texts; a loader adds only its details (sizes, lengths, a
// decoder's own words).
#pragma once

#include <string>

#include "platform/common/asset_files.h"

namespace sdl_backend {

enum class LoadProblem { NotPng, DamagedPng, PictureTooLarge, NotSound, DamagedSound, SoundTooLong };

// What went wrong with a file that was read but would not decode; `detail` gives the
// decoder's words or the size or length concerned.
struct LoadFailure {
  LoadProblem problem = LoadProblem::NotPng;
  std::string detail;
};

// Safe from any thread.
void ReportUnloadable(const std::string& path, const asset_files::ReadError& error);
void ReportUnloadable(const std::string& path, const LoadFailure& failure);

// Archives in the data folder that will not open, told once at start-up, also in a
// dialog: without them the game runs but shows and sounds little.
void ReportDamagedArchives();

// Forgets which files were reported (tests).
void ForgetReports();

}  // namespace sdl_backend
