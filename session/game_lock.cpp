#include "session/game_lock.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/folders.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/text.h"
#include "session/saved_games.h"

namespace varn {

namespace {

constexpr char kLockExtension[] = ".lck";
// A lock that is held while the process it names is gone is being looked
// at or taken over by another program at this very moment: try again.
constexpr int kLockTries = 50;

int held_descriptor = -1;
std::string held_path;
int held_by = 0;  // the process that took it: a forked child never gives it up

std::string LockPath(const std::string& base) {
  return GetPathSlot(SaveFolder) + "/" + base + kLockExtension;
}

// The process a lock file names, or 0.
int NamedProcess(int descriptor) {
  char text[24] = {};
  if (pread(descriptor, text, sizeof text - 1, 0) <= 0) return 0;
  return std::atoi(text);
}

bool NamesOpenFile(const std::string& path, int descriptor) {
  struct stat open_file {};
  struct stat named {};
  return fstat(descriptor, &open_file) == 0 && stat(path.c_str(), &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

enum class LockTry { kTaken, kHeldElsewhere, kFailed, kAgain };

struct LockAttempt {
  int descriptor = -1;
  int holder = 0;      // kHeldElsewhere: the process the file names, or 0
  std::string reason;  // kFailed: the system's words
};

LockTry Fail(LockAttempt& attempt, const std::string& reason) {
  attempt.reason = reason;
  if (attempt.descriptor >= 0) close(attempt.descriptor);
  attempt.descriptor = -1;
  return LockTry::kFailed;
}

LockTry TryLock(const std::string& path, LockAttempt& attempt) {
  // Made in one step, or the one that is there.
  attempt.descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (attempt.descriptor < 0) {
    if (errno != EEXIST) return Fail(attempt, std::strerror(errno));
    attempt.descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (attempt.descriptor < 0) {
      if (errno == ENOENT) return LockTry::kAgain;  // given up this moment
      return Fail(attempt, std::strerror(errno));
    }
  }
  struct stat status {};
  if (fstat(attempt.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    return Fail(attempt, "it is not a regular file");
  }
  if (flock(attempt.descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    attempt.holder = NamedProcess(attempt.descriptor);
    if (error == EWOULDBLOCK) {
      close(attempt.descriptor);
      attempt.descriptor = -1;
      const bool holder_gone = attempt.holder > 0 && !IsProcessRunning(attempt.holder);
      return holder_gone ? LockTry::kAgain : LockTry::kHeldElsewhere;
    }
    // A file system without these locks: the named process decides.
    if (attempt.holder > 0 && attempt.holder != GetProcessId() && IsProcessRunning(attempt.holder)) {
      close(attempt.descriptor);
      attempt.descriptor = -1;
      return LockTry::kHeldElsewhere;
    }
  } else if (!NamesOpenFile(path, attempt.descriptor)) {
    // Given up and perhaps made anew between the open and the lock.
    close(attempt.descriptor);
    attempt.descriptor = -1;
    return LockTry::kAgain;
  }
  const std::string text = std::to_string(GetProcessId()) + "\n";
  if (ftruncate(attempt.descriptor, 0) != 0 ||
      pwrite(attempt.descriptor, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
    return Fail(attempt, std::strerror(errno));
  }
  return LockTry::kTaken;
}

void ReleaseAtExit() {
  if (held_by == GetProcessId()) ReleaseGameLock();
}

}  // namespace

bool TakeGameLock(const std::string& character_name, std::string* refusal) {
  const std::string base = SaveFileBaseName(character_name);
  if (base.empty() || GetPathSlot(SaveFolder).empty()) return true;
  const std::string path = LockPath(base);
  if (held_descriptor >= 0 && held_path == path) return true;
  LockAttempt attempt;
  LockTry result = LockTry::kAgain;
  for (int tries = 0; tries < kLockTries && result == LockTry::kAgain; ++tries) {
    if (tries > 0) sched_yield();
    result = TryLock(path, attempt);
  }
  if (result == LockTry::kTaken) {
    ReleaseGameLock();
    if (held_by == 0) std::atexit(ReleaseAtExit);
    held_descriptor = attempt.descriptor;
    held_path = path;
    held_by = GetProcessId();
    return true;
  }
  if (result == LockTry::kFailed) {
    // Nothing this program can write there: its saves would fail just as
    // well, so the game may be played, and the player learns why at a save.
    LogWarning("Could not make the lock file '%s': %s.", path.c_str(), attempt.reason.c_str());
    return true;
  }
  if (refusal != nullptr) {
    const std::string process =
        attempt.holder > 0 ? Format(" (process %d)", attempt.holder) : std::string();
    *refusal = Format(
        "The game of '%s' is in play elsewhere%s. A character can be played by one program at a "
        "time.",
        character_name.c_str(), process.c_str());
  }
  return false;
}

void ReleaseGameLock() {
  if (held_descriptor < 0) return;
  // Only the file this process holds goes, never one that replaced it.
  if (NamesOpenFile(held_path, held_descriptor)) unlink(held_path.c_str());
  close(held_descriptor);
  held_descriptor = -1;
  held_path.clear();
}

bool IsBaseInPlayElsewhere(const std::string& base) {
  if (base.empty() || GetPathSlot(SaveFolder).empty()) return false;
  const std::string path = LockPath(base);
  if (held_descriptor >= 0 && held_path == path) return false;
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0) return false;
  bool elsewhere = false;
  if (flock(descriptor, LOCK_SH | LOCK_NB) != 0) {
    const int error = errno;
    const int holder = NamedProcess(descriptor);
    elsewhere = error == EWOULDBLOCK ||
                (holder > 0 && holder != GetProcessId() && IsProcessRunning(holder));
  }
  close(descriptor);
  return elsewhere;
}

}  // namespace varn
