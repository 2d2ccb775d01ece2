// A lock file in the base folder that guards files shared by every game
// using that folder (the high-score lists, the achievements file). The file
// holds "Locked be thee! (says process %d)" with its owner's process id; it
// exists only while its owner works on the shared files.
#pragma once

#include <string>

namespace varn {

// What one lock calls itself on the waiting screen, and its state.
struct SharedFileLock {
  std::string file_name;        // "VARN_HS.LCK", in the base folder
  std::string subject;          // "highscore": "quit without saving the highscore"
  std::string saving_warning;   // what F risks before a write
  std::string loading_warning;  // what F risks before a read
  int wait_event = -1;          // game events on starting and ending a wait
  int done_event = -1;
  // The sentences that speak of the files as a whole ("the highscore is",
  // "the achievements are"), each complete but for the lock file's place.
  std::string in_use;        // "Please stand by... the highscore is currently in use by another process"
  std::string locked_long;   // "The highscore has been locked for a long time"
  std::string locked_by_me;  // "Encountered a locked highscore... locked by me :-("
  std::string disappeared;   // "The highscore lock mysteriously disappeared."
  bool held = false;
  // Why the last AcquireSharedFileLock refused the lock (also logged);
  // empty when it was had or the player gave up.
  std::string problem;
};

// Creates the lock file in one step (it appears whole, or not at all). A
// lock whose owner no longer runs is taken over at once, with a log line;
// of several processes taking over one stale lock exactly one succeeds.
// While a running process holds it, the player waits on a screen that
// offers, every two seconds, to wait on, give up or force: forcing breaks
// the lock only when its owner is gone. `saving` is 1 before a write.
// Something other than a plain file at the lock's name can never be
// removed by a game and is refused at once (`problem` says so). Returns 1
// when held, 0 when the player gave up or the lock was refused.
int AcquireSharedFileLock(SharedFileLock& lock, int saving);
// Removes the lock file; a lock file that is already gone is logged.
void ReleaseSharedFileLock(SharedFileLock& lock);
bool IsSharedFileLockPresent(const SharedFileLock& lock);
// The process id named in a lock file, 0 when it names none.
int SharedFileLockOwner(const std::string& path);
std::string SharedFileLockPath(const SharedFileLock& lock);

// Writes `bytes` as the file `name` of the base folder so that a crash at
// any moment leaves the old file or the new one: a temporary file in the
// same folder, flushed to disk and renamed over the old one. False when it
// could not be written (the old file is then untouched).
bool ReplaceBaseFolderFile(const std::string& name, const std::string& bytes);
// Renames a file of the base folder that cannot be read to the first free
// "<name>.bad" ("<name>.bad1", ...), so that nothing of it is lost; returns
// the new name, "" when it could not be renamed.
std::string SetAsideBadBaseFolderFile(const std::string& name);

}  // namespace varn
