#include "records/shared_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/failure.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"

namespace varn {

namespace {

constexpr int kPassesPerDot = 50;
constexpr int kPassesPerQuestion = 200;

std::string BasePath(const std::string& name) { return GetPathSlot(BaseFolder) + "/" + name; }

[[noreturn]] void FailOnFile(const char* what, const std::string& name, int error_number) {
  AbortForExternalProblem("Can't %s the file '%s' in the '%s' directory. Error: %d (%s)", what,
                          name.c_str(), GetPathSlot(BaseFolder).c_str(), error_number,
                          std::strerror(error_number));
}

// Writes the whole text to a new file and makes it durable; the file is
// removed again when that fails.
bool WriteNewFile(const std::string& path, const std::string& bytes, int* error_number) {
  int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    *error_number = errno;
    return false;
  }
  size_t done = 0;
  bool written = true;
  while (done < bytes.size()) {
    ssize_t count = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      written = false;
      break;
    }
    done += static_cast<size_t>(count);
  }
  if (written && fsync(descriptor) != 0) written = false;
  if (!written) *error_number = errno;
  if (close(descriptor) != 0 && written) {
    *error_number = errno;
    written = false;
  }
  if (!written) unlink(path.c_str());
  return written;
}

// One try at creating the lock: its text goes into a private file first,
// which is then linked under the lock's name, so the lock appears with its
// owner in it, and only one of several processes can succeed.
bool TryCreateLock(const SharedFileLock& lock) {
  const std::string path = SharedFileLockPath(lock);
  // A waiting game looks before it writes, a hundred times a second.
  if (FileExists(path)) return false;
  const std::string text = Format("Locked be thee! (says process %d)", GetProcessId());
  const std::string private_path = Format("%s.%d", path.c_str(), GetProcessId());
  unlink(private_path.c_str());
  int error_number = 0;
  if (!WriteNewFile(private_path, text, &error_number)) {
    FailOnFile("write to", lock.file_name, error_number);
  }
  const bool linked = link(private_path.c_str(), path.c_str()) == 0;
  error_number = errno;
  unlink(private_path.c_str());
  if (linked) {
    SyncFolder(GetPathSlot(BaseFolder));
    return true;
  }
  if (error_number == EEXIST) return false;
  if (error_number != EPERM && error_number != ENOTSUP && error_number != EOPNOTSUPP) {
    FailOnFile("open", lock.file_name, error_number);
  }
  // A file system without hard links: exclusive creation in one step.
  if (!WriteNewFile(path, text, &error_number)) {
    if (error_number == EEXIST) return false;
    FailOnFile("write to", lock.file_name, error_number);
  }
  return true;
}

// Removes a lock whose owner is gone. The removal happens under a kernel
// lock on the lock file itself and only when the name still refers to the
// file that was judged, so that of several processes breaking the same
// stale lock at once only one removes it, and never a fresh lock that
// another process has made meanwhile. `force` also breaks a lock that
// names no owner. True when a lock was removed.
bool BreakStaleLock(const SharedFileLock& lock, bool force, int* owner) {
  const std::string path = SharedFileLockPath(lock);
  // As every reader of outside files opens them: a pipe in the lock's place
  // must not hold the game up, and a link is never followed.
  int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return false;
  bool removed = false;
  struct stat opened {};
  if (fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
      flock(descriptor, LOCK_EX) == 0) {
    struct stat named {};
    if (lstat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
        opened.st_dev == named.st_dev) {
      *owner = SharedFileLockOwner(path);
      const bool gone = *owner > 0 ? !IsProcessRunning(*owner) : force;
      if (gone && unlink(path.c_str()) == 0) {
        removed = true;
        LogWarning("Took over the lock file '%s' of process %d, which no longer runs.",
                   path.c_str(), *owner);
      }
    }
  }
  close(descriptor);
  return removed;
}

// Something other than a plain file at the lock's name (a pipe, a folder, a
// link) is no lock of ours, and no game could ever remove it.
bool IsForeignFileAtLock(const SharedFileLock& lock) {
  struct stat status {};
  return lstat(SharedFileLockPath(lock).c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// The waiting sentences end their line, so that the dots of the wait start
// on the line below.
void ShowWaitingText(const SharedFileLock& lock) {
  ClearScreen();
  BeginLiteralText();
  PrintScreenText("%s (lock file '%s%c%s').\n", lock.in_use.c_str(),
                  GetPathSlot(BaseFolder).c_str(), '/', lock.file_name.c_str());
  EndLiteralText();
  RefreshScreen();
}

// The long-wait question: 'W', 'Q' or 'F'.
char AskAfterLongWait(const SharedFileLock& lock, int saving) {
  ClearScreen();
  BeginLiteralText();
  PrintScreenText(
      "%s (lock file '%s%c%s'). Some kind of problem with another VARN process might be the "
      "reason for this. You might be in trouble.\n\n",
      lock.locked_long.c_str(), GetPathSlot(BaseFolder).c_str(), '/', lock.file_name.c_str());
  PrintScreenText("Do you want to\n\n");
  PrintScreenText("_[w] wait some more time\n");
  const char* doing = saving != 0 ? "saving" : "loading";
  PrintScreenText("_[q] quit without %s the %s\n", doing, lock.subject.c_str());
  PrintScreenText("_[f] force %s the %s (warning: %s)\n", doing, lock.subject.c_str(),
                  (saving != 0 ? lock.saving_warning : lock.loading_warning).c_str());
  PrintScreenText("\n\tYour choice:_");
  EndLiteralText();
  RefreshScreen();
  return WaitForUpperKeyIn("wWqQfF");
}

}  // namespace

std::string SharedFileLockPath(const SharedFileLock& lock) { return BasePath(lock.file_name); }

bool IsSharedFileLockPresent(const SharedFileLock& lock) {
  return FileExists(SharedFileLockPath(lock));
}

int SharedFileLockOwner(const std::string& path) {
  BoundedFile file = ReadBoundedFile(path, 200);
  if (file.result != FileReadResult::kRead) return 0;
  const size_t at = file.text.find("process ");
  if (at == std::string::npos) return 0;
  const long owner = std::strtol(file.text.c_str() + at + 8, nullptr, 10);
  return owner > 0 && owner < 0x7FFFFFFF ? static_cast<int>(owner) : 0;
}

int AcquireSharedFileLock(SharedFileLock& lock, int saving) {
  if (lock.held) {
    ReleaseSharedFileLock(lock);
    FatalError("%s", lock.locked_by_me.c_str());
  }
  lock.problem.clear();
  bool waiting = false;
  int passes = 0;
  while (!TryCreateLock(lock)) {
    if (IsForeignFileAtLock(lock)) {
      lock.problem =
          Format("'%s' is not a plain file, so the %s cannot be locked; please remove it.",
                 SharedFileLockPath(lock).c_str(), lock.subject.c_str());
      LogError("%s", lock.problem.c_str());
      if (waiting) ClearScreen();
      return 0;
    }
    // A program ended by a signal while it waits ends here as it would at
    // a key.
    EndProgramIfTerminationRequested();
    int owner = 0;
    if (BreakStaleLock(lock, false, &owner)) continue;
    if (!waiting) {
      waiting = true;
      if (lock.wait_event >= 0) NotifyGameEvent(lock.wait_event);
      ShowWaitingText(lock);
    }
    SleepHundredths(1);
    ++passes;
    if (passes % kPassesPerQuestion == 0) {
      const char answer = AskAfterLongWait(lock, saving);
      if (answer == 'Q') {
        LogWarning("The player gave up waiting for the lock file '%s'.",
                   SharedFileLockPath(lock).c_str());
        return 0;
      }
      if (answer == 'F' && !BreakStaleLock(lock, true, &owner) && owner > 0 &&
          IsSharedFileLockPresent(lock)) {
        ClearScreen();
        PrintScreenText("The process %d that holds the %s is still running, so its lock stays.\n",
                        owner, lock.subject.c_str());
        RefreshScreen();
      } else if (answer == 'W') {
        ClearScreen();
        PrintScreenText("%s.\n", lock.in_use.c_str());
        RefreshScreen();
      }
    } else if (passes % kPassesPerDot == 0) {
      // The dots of a long wait line up without blanks.
      BeginLiteralText();
      PrintScreenText(".");
      EndLiteralText();
      RefreshScreen();
    }
  }
  if (waiting) {
    ClearScreen();
    if (lock.done_event >= 0) NotifyGameEvent(lock.done_event);
  }
  lock.held = true;
  return 1;
}

void ReleaseSharedFileLock(SharedFileLock& lock) {
  const std::string path = SharedFileLockPath(lock);
  if (unlink(path.c_str()) != 0) {
    LogWarning("%s (lock file '%s')", lock.disappeared.c_str(), path.c_str());
  }
  lock.held = false;
}

bool ReplaceBaseFolderFile(const std::string& name, const std::string& bytes) {
  const std::string path = BasePath(name);
  int error_number = 0;
  if (ReplaceWholeFile(path, bytes, 0644, true, &error_number) != FileWriteResult::Done) {
    LogError("Could not write '%s': %s", path.c_str(), std::strerror(error_number));
    return false;
  }
  return true;
}

std::string SetAsideBadBaseFolderFile(const std::string& name) {
  for (int number = 0; number < 1000; ++number) {
    const std::string bad = number == 0 ? name + ".bad" : Format("%s.bad%d", name.c_str(), number);
    if (RenameFileIfFree(BasePath(name), BasePath(bad))) {
      LogWarning("The file '%s' in '%s' could not be read; it was renamed to '%s'.", name.c_str(),
                 GetPathSlot(BaseFolder).c_str(), bad.c_str());
      return bad;
    }
    if (!FileExists(BasePath(bad))) break;  // the rename failed for another reason
  }
  LogError("The file '%s' in '%s' could not be read nor renamed.", name.c_str(),
           GetPathSlot(BaseFolder).c_str());
  return "";
}

}  // namespace varn
