// The record CONTINUE resumes from. The story's own save points write
// "Save/savedata.dat"; the lounge also writes the same 124-byte record to
// "Save/resume.dat" each time it is entered and each time the player steps away from the
// update machine, so quitting in the lounge loses nothing won or bought.
#pragma once

#include <string>
#include <vector>

#include "app/save.h"

// Relative to the save root (app/save_files.h).
constexpr const char* kResumePath = "Save/resume.dat";

// Progress, with its check values, written over the resume record the safe way. Does
// nothing during a chapter run, whose progress is not the player's.
void SaveResumeRecord();

struct ResumeChoice {
  bool found = false;
  SaveRecord record{};
  std::string path;                 // the file `record` came from
  std::vector<std::string> faults;  // each file that is there but cannot be trusted, and why
};

// Of the two files, the newer one that holds a record the game can trust. Neither file
// names a time or a sequence, so "newer" is the file's modification time; on a tie the
// resume record wins, as the lounge writes it right after the progress file. Reads only:
// a damaged file stays as it is, for the player to rescue.
ResumeChoice FindResumeRecord();
