// The seven folders every file of the game lives in, the stack on which
// callers keep the working directory while they visit one, and the small
// file helpers the rest of the game shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varn {

enum PathSlot : int {
  BaseFolder = 0,       // high-score and achievement files
  TemporaryFolder = 1,  // tmpdat
  ProcessFolder = 2,    // tmpdat/<pid>: this process's level files
  DataFolder = 3,       // ~/.varn.data
  HomeFolder = 4,
  SaveFolder = 5,       // savedg
  StartFolder = 6,      // the working directory at start-up
};
inline constexpr int kPathSlotCount = 7;
inline constexpr int kDirectoryStackDepth = 6;

void SetPathSlot(int slot, const std::string& path);
const std::string& GetPathSlot(int slot);
void ChangeToPathSlot(int slot);
void SaveCurrentDirectory();
void RestoreCurrentDirectory();
std::string CurrentDirectory();
bool PathSlotExists(int slot);
// 0 on success or when the folder already exists, -1 otherwise (mode 0700).
int MakeDirectory(const std::string& path);
// Removes the slot's folder with everything in it.
void RemovePathSlotDirectory(int slot);
// Removes a folder and everything below it (links are removed, never
// followed); 0 when nothing of it is left.
int RemoveFolderTree(const std::string& path);

// The home folder is HOME, made absolute against the start folder; without
// HOME (or with an empty one) it is the start folder itself.
void SetUpUserFolders();
// Removes the per-process folders of processes that no longer run; a
// process killed outright leaves its folder behind. A folder that holds the
// configuration file in use (KeepFromSweeps) stays.
void RemoveFoldersOfEndedProcesses();
// Removes this process's folder (unless it holds the configuration file in
// use) and returns to the start folder.
void CleanUpFolders();

void OpenSaveFolderScan();
// The next name whose part from its first '.' on equals `extension`, or "".
std::string NextFileWithExtension(const std::string& extension);
// The next name of any entry but "." and "..", or "".
std::string NextSaveFolderEntry();
void CloseSaveFolderScan();

void RenameIfExists(const std::string& old_name, const std::string& new_name);

// Reading a whole file that comes from outside the game, with a bound.
enum class FileReadResult { kRead, kMissing, kNotPlain, kTooLarge, kUnreadable };
struct BoundedFile {
  FileReadResult result = FileReadResult::kMissing;
  std::string text;      // the contents (kRead)
  long long size = 0;    // the size found (kTooLarge: at least limit + 1)
  int error_number = 0;  // the system's reason (kUnreadable)
};
// Opens the path without waiting (a pipe in its place would block the
// game), checks on the open descriptor that it is a plain file no larger
// than `limit` bytes, and reads it whole; a file that grows past the limit
// while it is read counts as too large. Nothing but the result is kept.
BoundedFile ReadBoundedFile(const std::string& path, long long limit);
bool FileExists(const std::string& path);
long long FileSize(const std::string& path);
// A plain file that its owner has made read-only, or that this user may
// not write: the game leaves such a file of the player's as it is.
bool IsFileReadOnly(const std::string& path);
// When the file was last written, in nanoseconds since the epoch; -1 when
// there is no such file.
long long FileModificationTime(const std::string& path);
int DeleteFile(const std::string& path);
// The names of a folder's entries but "." and ".."; none when it cannot be
// read.
std::vector<std::string> FolderEntries(const std::string& path);
// Renames in one step, replacing a file of the new name; false (and
// nothing changed) on failure.
bool ReplaceFile(const std::string& from, const std::string& to);
// Renames unless a file of the new name exists, which stays as it is.
bool RenameFileIfFree(const std::string& from, const std::string& to);
// Makes the folder's entries (new, renamed or removed files) durable.
bool SyncFolder(const std::string& path);

// How a whole-file replacement ended; on failure the old file is untouched.
enum class FileWriteResult { Done, OpenFailed, WriteFailed, CloseFailed, RenameFailed };
// Writes `bytes` as the file `path` so that a crash, or another program
// writing the same file, leaves the old file or a whole new one: the bytes
// go into a temporary file of this process beside it
// (TemporaryFileNameFor), which is created exclusively (whatever stands at
// that name is removed first, never followed, so a planted link changes
// nothing), flushed to disk when `sync` is set, and renamed over `path`.
// A plain file that stands at `path` (or that a link there names) gives
// the new one its permissions; `mode`, before the umask, is that of a file
// that is new. `error_number` gets the system's reason of a failure.
FileWriteResult ReplaceWholeFile(const std::string& path, std::string_view bytes, int mode,
                                 bool sync, int* error_number = nullptr);
// "<path>.<process id>.tmp".
std::string TemporaryFileNameFor(const std::string& path);
// Removes the plain files "<path>.<process id>.tmp" beside `path` whose
// process no longer runs (or has our id): a program killed while it
// replaced the file leaves its temporary file behind. Nothing else there
// is touched, and never the configuration file named with -c.
void RemoveTemporaryFilesOfEndedProcesses(const std::string& path);
// The same in `folder` (the data folder, at start-up) for each file the
// game replaces whole there (the names below): another program's or the
// player's file of that shape is not the game's to remove.
void RemoveTemporaryFilesOfEndedProcessesIn(const std::string& folder);
// A configuration file named with -c, made known before any argument is
// acted on: the options that set up the folders (-d, -s, -S, -r) sweep them
// while the arguments are read, before a -c after them is reached. Neither
// the file nor a folder of the temporary folder that holds it is removed,
// whatever its name and wherever it lies. A relative path is taken from the
// current folder.
void KeepFromSweeps(const std::string& path);

// The files at the top of the data folder that the game writes through
// ReplaceWholeFile, besides varn.cfg, varn.kbd and varn.msg (named in
// core/configuration.h, core/keymap.h and core/message_colors.h): each
// writer takes its file's name from here, and the list of the start's sweep
// (core/folders.cpp) from these names. In the test build a write of a name
// the list lacks stops the program. The high-score and achievement files
// lie in the base folder, which is the data folder unless /etc/varn_ds.cfg
// names another.
inline constexpr const char* kVersionFileName = "varn.ver";
inline constexpr const char* kErrorReportFileName = "varn.err";
inline constexpr const char* kGameCounterFileName = "varn.cnt";
inline constexpr const char* kGameSetupFileName = "varn.gsu";
inline constexpr const char* kAccountFileName = "varn.acc";
inline constexpr const char* kLessonLedgerFileName = "varn.tld";
inline constexpr const char* kQuickHintFileName = "varn.qhd";
inline constexpr const char* kChallengeLogFileName = "varn.clg";
inline constexpr const char* kCryptFileName = "crypt.dat";
inline constexpr const char* kAchievementsFileName = "ACHVMNTS";
// The hall of fame of each game mode (the tutorial shares the standard
// game's).
inline constexpr const char* kRoguelikeHighscoreFileName = "HISCORE";
inline constexpr const char* kCustomHighscoreFileName = "HISCOREM";
inline constexpr const char* kExplorationHighscoreFileName = "HISCOREX";
inline constexpr const char* kNetworkHighscoreFileName = "HISCOREC";
inline constexpr const char* kChallengeHighscoreFileName = "HISCOREW";
inline constexpr const char* kStandardHighscoreFileName = "HISCORES";
// Whether ReplaceWholeFile could make its temporary file beside `path`: it
// is made and removed again; 0, or the system's reason why not.
int ProbeTemporaryFileFor(const std::string& path);

// An exclusive lock on the plain file `path` (made when missing) for a
// short read-modify-write of files several programs share. The kernel lets
// go when the holder ends, so no lock outlives a killed program. Waits at
// most `wait_hundredths` for another holder; IsHeld() is false when the
// lock could not be had, and Problem() then says why.
class ExclusiveFileLock {
 public:
  ExclusiveFileLock(const std::string& path, int wait_hundredths);
  ~ExclusiveFileLock();
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;
  bool IsHeld() const { return descriptor_ >= 0; }
  const std::string& Problem() const { return problem_; }

 private:
  int descriptor_ = -1;
  std::string problem_;
};
void CopyFile(const std::string& from, const std::string& to);
std::string FindFreeFileName(const std::string& name);

// Renames an outdated versioned text file out of the way (path.N) so that
// the caller writes its default; the notice goes to the system-message
// window once it exists. The file is read as a user's text file (see
// user_text_file.h): one that cannot be read stops the start, and a
// byte-order mark or a CR before the line end does not make it outdated.
void UpdateVersionedFile(const std::string& path, const std::string& version_line,
                         const char* notice_format, const char* what = "file");
void CheckVersionFile();

// Notices for the "System Message" window (updated files, the first start).
// They wait here until the window shows them.
void AppendSystemMessage(const std::string& text);
std::vector<std::string> TakeSystemMessages();
// The window that shows the waiting notices; without it they stay queued.
void SetSystemMessageShower(void (*show)());
using SystemMessageShower = void (*)();
SystemMessageShower GetSystemMessageShower();

}  // namespace varn
