/*
 * Installs a stored record as the current progress and its backup.
 */
#include "lounge/progress_entry.h"

#include "lounge/upgrade_menu.h"

void AdoptProgress(const SaveRecord& record) {
  Progress = record;
  ProgressBackup = record;
  RecomputeBaseStats();
}
