// Starting play from a stored progress record instead of a new game: CONTINUE on the
// title, and tiva-replay's --progress.
#pragma once

#include <cstdint>

#include "app/save.h"

// The lounge entry that takes the progress as it stands: the player stands where a lost
// mission leaves her, nothing is reset and nothing is saved on the way in.
constexpr int32_t kLoungeEntryAsStored = 2;

// `record` becomes Progress and ProgressBackup (an abandoned first battle goes back to
// it), and the player's base values follow its STATUS levels.
void AdoptProgress(const SaveRecord& record);
