/*
 * Holds the process-wide marks of saves and level file work and lets a scope object set and clear
 * them, so that nested scopes leave each mark to the scope that set it.
 */
#include "state/save_marks.h"

namespace varn {

namespace {

int save_operation = 0;
int level_file_operation = 0;
int level_file_check_failed = 0;

}  // namespace

bool SaveOperationInProgress() { return save_operation != 0; }
bool LevelFileOperationInProgress() { return level_file_operation != 0; }

void SaveOperationScope::Enter(bool save_mark) {
  if (save_mark && save_operation == 0) {
    save_operation = 1;
    set_save_ = true;
  }
  if (level_file_operation == 0) {
    level_file_operation = 1;
    set_level_ = true;
  }
}

// Clears just what this scope set: a save nested in a load leaves the load's level file mark
// standing.
void SaveOperationScope::Leave() {
  if (set_save_) save_operation = 0;
  if (set_level_) level_file_operation = 0;
}

void MarkLevelFileCheckFailed() {
  save_operation = 0;
  level_file_check_failed = 1;
}

void ResetSaveOperationFlags() {
  save_operation = 0;
  level_file_operation = 0;
  level_file_check_failed = 0;
}

bool LevelFileCheckFailed() { return level_file_check_failed != 0; }

}  // namespace varn
