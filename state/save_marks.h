// The marks of a running save, load or level file operation, which the
// failure path and the rules read: while one is set no crash save is written
// and the rules that show the map stay quiet.
#pragma once

namespace varn {

// Set while a saved game or a temporary level file is written or read and
// while level files are deleted: the failure path then neither saves nor
// deletes level files.
bool SaveOperationInProgress();
// Set while a save, a load or a level file operation runs.
bool LevelFileOperationInProgress();
// Sets the marks for its lifetime, where they were clear: both, or only
// the level file mark (a load).
class SaveOperationScope {
 public:
  explicit SaveOperationScope(bool save_mark = true) { Enter(save_mark); }
  ~SaveOperationScope() { Leave(); }
  SaveOperationScope(const SaveOperationScope&) = delete;
  SaveOperationScope& operator=(const SaveOperationScope&) = delete;

 private:
  void Enter(bool save_mark);
  void Leave();

  bool set_save_ = false;
  bool set_level_ = false;
};
// Before a level file's failed check stops the program: the failure path
// may delete the level files, but no crash save may be written, since the
// level in memory is not the one the game believes.
void MarkLevelFileCheckFailed();
// The game-state reset: all marks clear.
void ResetSaveOperationFlags();
// The mark of a failed level file check, cleared only by the reset.
bool LevelFileCheckFailed();

}  // namespace varn
