// Reading a progress record back from its file: the one place that decides whether a
// record on disk is one the game can hold.
#pragma once

#include <string>

#include "app/save.h"

// Reads a progress record of exactly 124 bytes into `record` and checks that its numbers
// are ones the game has (a mission 1..20, done 0 or 1, levels 1..10, known skill and perk
// ids, no negative magcells). False, with what is wrong in `error`, otherwise; `record`
// is then not to be used.
bool ReadProgressFile(const std::string& path, SaveRecord& record, std::string& error);

// The three check values are those the game computes for the record's fields: the file
// was written by the game and not damaged or edited since.
bool ProgressChecksMatch(const SaveRecord& record);
