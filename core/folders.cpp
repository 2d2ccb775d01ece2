#include "core/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <span>
#include <vector>

#include "core/configuration.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/message_colors.h"
#include "core/platform.h"
#include "core/text.h"
#include "core/user_text_file.h"
#include "core/version.h"

namespace varn {

namespace {

constexpr const char* kBaseConfigFile = "/etc/varn_ds.cfg";
constexpr int kBaseConfigLineLimit = 198;
// The version numbers and a fourth byte 0.
const char kVersionBytes[4] = {kVersionMajor, kVersionMinor, kVersionPatch, 0};
// varn.ver holds four bytes; anything much longer is not ours to read.
constexpr long long kVersionFileLimit = 64;

std::string path_slots[kPathSlotCount];
std::vector<std::string> directory_stack;
DIR* save_scan = nullptr;
bool folders_cleaned_up = false;
std::vector<std::string> system_messages;
void (*system_message_shower)() = nullptr;
// Absolute paths (KeepFromSweeps).
std::vector<std::string> kept_from_sweeps;

// Ends every name TemporaryFileNameFor makes.
constexpr char kTemporaryFileSuffix[] = ".tmp";

// The folder a file's path names it in: "." for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool CanEnter(const std::string& path) {
  return !path.empty() && IsDirectory(path) && access(path.c_str(), X_OK) == 0;
}

// Two spellings of one folder (a symbolic link, a doubled slash) are the same.
bool SameFolder(const std::string& a, const std::string& b) {
  if (a == b) return true;
  char* real_a = realpath(a.c_str(), nullptr);
  char* real_b = realpath(b.c_str(), nullptr);
  bool same = real_a != nullptr && real_b != nullptr && std::strcmp(real_a, real_b) == 0;
  std::free(real_a);
  std::free(real_b);
  return same;
}

std::string ReadBaseFolderLine() {
  std::FILE* file = std::fopen(kBaseConfigFile, "r");
  if (file == nullptr) return std::string();
  char line[kBaseConfigLineLimit + 1];
  if (std::fgets(line, sizeof line, file) == nullptr) {
    std::fclose(file);
    AbortForExternalProblem("Error reading base config file '%s'.", kBaseConfigFile);
  }
  if (std::fclose(file) != 0) AbortForExternalProblem("Could not close '%s'.", kBaseConfigFile);
  std::string path(line);
  size_t newline = path.find('\n');
  if (newline != std::string::npos) path.erase(newline);
  if (!path.empty() && path.back() == '/') path.pop_back();
  if (path.empty()) AbortForExternalProblem("Invalid path in '%s'.", kBaseConfigFile);
  return path;
}

// The message names the folder and, after it, the system's reason.
void CreateSlotFolder(int slot, const char* message) {
  const std::string& path = GetPathSlot(slot);
  if (CanEnter(path)) return;
  int reason = MakeDirectory(path) == 0 ? 0 : errno;
  if (reason == 0) {
    if (CanEnter(path)) return;
    reason = errno != 0 ? errno : EACCES;
  }
  AbortForExternalProblem("%s (%s)", Format(message, path.c_str()).c_str(), std::strerror(reason));
}

// Whether varn.ver holds this version. Only a missing or foreign file is
// rewritten; one that is there but cannot be read is the user's to mend.
bool ReadVersionBytes() {
  BoundedFile file = ReadBoundedFile(kVersionFileName, kVersionFileLimit);
  switch (file.result) {
    case FileReadResult::kRead:
      return file.text.compare(0, sizeof kVersionBytes, kVersionBytes, sizeof kVersionBytes) == 0;
    case FileReadResult::kMissing:
    case FileReadResult::kTooLarge:
      return false;
    case FileReadResult::kNotPlain:
      AbortForExternalProblem(
          "The version file '%s' in '%s' is not a plain file. Please move it out of the way.",
          kVersionFileName, CurrentDirectory().c_str());
    case FileReadResult::kUnreadable:
      AbortForExternalProblem(
          "Could not read the version file '%s' in '%s' (%s). Please make it readable or remove "
          "it.",
          kVersionFileName, CurrentDirectory().c_str(), std::strerror(file.error_number));
  }
  return false;
}

void WriteVersionBytes() {
  if (ReplaceTextFile(kVersionFileName, std::string(kVersionBytes, sizeof kVersionBytes)) !=
      TextWriteResult::Done) {
    AbortForExternalProblem(
        "Could not write '%s' in '%s'. Please make sure that the folder can be written and the "
        "disk is not full.",
        kVersionFileName, CurrentDirectory().c_str());
  }
}

// The text of a process id as the game writes it into names: digits
// without a leading zero, within an int.
bool ParseProcessFolderName(const char* name, int& pid) {
  if (name[0] < '1' || name[0] > '9') return false;
  long long value = 0;
  for (const char* c = name; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + (*c - '0');
    if (value > INT_MAX) return false;
  }
  pid = static_cast<int>(value);
  return true;
}

// Renames the file to the first free path.N and tells the user with the
// notice (its three '%s' take the path, the folder and the new name).
void KeepOutdatedFile(const std::string& path, const char* notice_format) {
  std::string renamed;
  for (int n = 0;; ++n) {
    renamed = path + "." + std::to_string(n);
    if (!FileExists(renamed)) break;
  }
  if (std::rename(path.c_str(), renamed.c_str()) != 0) {
    int reason = errno;
    AbortForExternalProblem(
        "Failed to rename '%s' to '%s' in '%s' (%s). Please make sure that the folder can be "
        "written.",
        path.c_str(), renamed.c_str(), CurrentDirectory().c_str(), std::strerror(reason));
  }
  AppendSystemMessage(
      Format(notice_format, path.c_str(), CurrentDirectory().c_str(), renamed.c_str()));
}

int RemoveTreeEntry(const char* path, const struct stat*, int kind, struct FTW*) {
  return (kind == FTW_DP ? rmdir(path) : unlink(path)) == 0 ? 0 : -1;
}

bool IsSameFile(const std::string& path, const struct stat& entry) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && status.st_dev == entry.st_dev &&
         status.st_ino == entry.st_ino;
}

// Whether the entry is a configuration file named with -c: the player may
// give it any name, one of the shape of a temporary file too, and put it
// anywhere, in a folder of an ended process too.
bool IsKeptFromSweeps(const struct stat& entry) {
  if (!ConfigurationFileName().empty() && IsSameFile(ConfigurationFilePath(), entry)) return true;
  return std::any_of(kept_from_sweeps.begin(), kept_from_sweeps.end(),
                     [&](const std::string& path) { return IsSameFile(path, entry); });
}

// Whether a file kept from the sweeps lies in the folder or below it
// (links are not followed: a link to it is no part of the folder).
bool HoldsFileKeptFromSweeps(const std::string& folder) {
  if (ConfigurationFileName().empty() && kept_from_sweeps.empty()) return false;
  for (const std::string& name : FolderEntries(folder)) {
    const std::string path = folder + "/" + name;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode) ? HoldsFileKeptFromSweeps(path) : IsKeptFromSweeps(status)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void KeepFromSweeps(const std::string& path) {
  if (path.empty()) return;
  if (path[0] == '/') {
    kept_from_sweeps.push_back(path);
    return;
  }
  char* folder = getcwd(nullptr, 0);
  // Without a current folder the path is looked up as it stands.
  kept_from_sweeps.push_back(folder != nullptr ? std::string(folder) + "/" + path : path);
  std::free(folder);
}

void SetPathSlot(int slot, const std::string& path) {
  std::string value = path;
  if (!value.empty() && value.back() == '/') value.pop_back();
  path_slots[slot] = value;
}

const std::string& GetPathSlot(int slot) { return path_slots[slot]; }

void ChangeToPathSlot(int slot) {
  if (chdir(path_slots[slot].c_str()) != 0) {
    AbortForExternalProblem("Couldn't switch to directory '%s' (%d was called for).",
                            path_slots[slot].c_str(), slot);
  }
}

void SaveCurrentDirectory() {
  if (static_cast<int>(directory_stack.size()) >= kDirectoryStackDepth) {
    FatalError("Directory stack overflow in 'SaveCurrentDirectory'.");
  }
  directory_stack.push_back(CurrentDirectory());
}

void RestoreCurrentDirectory() {
  if (directory_stack.empty()) FatalError("Directory stack empty in 'RestoreCurrentDirectory'.");
  std::string path = directory_stack.back();
  directory_stack.pop_back();
  if (chdir(path.c_str()) != 0) {
    AbortForExternalProblem("The working directory '%s' is not accessible.", path.c_str());
  }
}

std::string CurrentDirectory() {
  char* path = getcwd(nullptr, 0);
  if (path == nullptr) {
    // The folder was removed under the program, or may not be read.
    AbortForExternalProblem(
        "Can't determine current directory (%s). Please start VARN from a folder that exists "
        "and that you may read.",
        std::strerror(errno));
  }
  std::string result(path);
  std::free(path);
  return result;
}

bool PathSlotExists(int slot) { return CanEnter(path_slots[slot]); }

int MakeDirectory(const std::string& path) {
  if (mkdir(path.c_str(), 0700) == 0) return 0;
  // Something that is not a folder under the name is not "already there".
  return errno == EEXIST && IsDirectory(path) ? 0 : -1;
}

void RemovePathSlotDirectory(int slot) {
  if (RemoveFolderTree(path_slots[slot]) != 0) {
    AbortForExternalProblem("Could not remove directory '%s' (%s).", path_slots[slot].c_str(),
                            std::strerror(errno));
  }
}

int RemoveFolderTree(const std::string& path) {
  if (path.empty()) return -1;
  return nftw(path.c_str(), RemoveTreeEntry, 16, FTW_DEPTH | FTW_PHYS) == 0 ? 0 : -1;
}

void SetUpUserFolders() {
  folders_cleaned_up = false;
  SetPathSlot(StartFolder, CurrentDirectory());
  // Every path is absolute from the start: the game changes folders, and a
  // relative one would then point elsewhere.
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    SetPathSlot(HomeFolder, GetPathSlot(StartFolder));
  } else if (home[0] != '/') {
    SetPathSlot(HomeFolder, GetPathSlot(StartFolder) + "/" + home);
  } else {
    SetPathSlot(HomeFolder, home);
  }
  std::string base = ReadBaseFolderLine();

  SetPathSlot(DataFolder, GetPathSlot(HomeFolder) + "/.varn.data");
  SetPathSlot(TemporaryFolder, GetPathSlot(DataFolder) + "/tmpdat");
  SetPathSlot(ProcessFolder, GetPathSlot(TemporaryFolder) + "/" + std::to_string(GetProcessId()));
  SetPathSlot(SaveFolder, GetPathSlot(DataFolder) + "/savedg");
  SetPathSlot(BaseFolder, base.empty() ? GetPathSlot(DataFolder) : base);

  if (SameFolder(GetPathSlot(StartFolder), GetPathSlot(TemporaryFolder))) {
    AbortForExternalProblem("VARN must be started from a directory other than '%s'.",
                            GetPathSlot(TemporaryFolder).c_str());
  }
  CreateSlotFolder(DataFolder, "Couldn't create data file directory '%s' [IS].");
  CreateSlotFolder(TemporaryFolder, "Couldn't create temporary directory '%s' [IS].");
  RemoveFoldersOfEndedProcesses();
  // A folder under our own id was left by an ended process that had it
  // before; its level files are no part of this run.
  if (IsDirectory(GetPathSlot(ProcessFolder)) &&
      !HoldsFileKeptFromSweeps(GetPathSlot(ProcessFolder))) {
    RemoveFolderTree(GetPathSlot(ProcessFolder));
  }
  CreateSlotFolder(ProcessFolder, "Couldn't create temporary subdirectory '%s' [IS].");
  CreateSlotFolder(SaveFolder, "Couldn't create save file directory '%s' [IS].");
  // A program killed while it replaced one of the user's files (varn.cfg,
  // varn.kbd, the counters ...) left its temporary file here.
  RemoveTemporaryFilesOfEndedProcessesIn(GetPathSlot(DataFolder));

  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  static const char* const kRenames[][2] = {
      {".varn.cfg", "varn.cfg"}, {".varn.kbd", "varn.kbd"}, {".varn.ver", "varn.ver"},
      {".varn.cnt", "varn.cnt"}, {".HISCORE", "HISCORE"},   {".ACHVMNTS", "ACHVMNTS"},
  };
  for (const auto& rename : kRenames) RenameIfExists(rename[0], rename[1]);
  RestoreCurrentDirectory();
}

void RemoveFoldersOfEndedProcesses() {
  const std::string& temporary = GetPathSlot(TemporaryFolder);
  DIR* folder = opendir(temporary.c_str());
  if (folder == nullptr) return;
  std::vector<std::string> ended;
  while (dirent* entry = readdir(folder)) {
    int pid = 0;
    if (!ParseProcessFolderName(entry->d_name, pid)) continue;
    if (pid == GetProcessId() || IsProcessRunning(pid)) continue;
    ended.push_back(temporary + "/" + entry->d_name);
  }
  closedir(folder);
  // The configuration file in use keeps the folder it lies in.
  std::erase_if(ended, HoldsFileKeptFromSweeps);
  // What cannot be removed now stays for a later start.
  for (const std::string& path : ended) RemoveFolderTree(path);
}

void CleanUpFolders() {
  if (folders_cleaned_up) return;
  folders_cleaned_up = true;
  if (!path_slots[ProcessFolder].empty() && PathSlotExists(ProcessFolder) &&
      !HoldsFileKeptFromSweeps(path_slots[ProcessFolder])) {
    RemovePathSlotDirectory(ProcessFolder);
  }
  if (!path_slots[StartFolder].empty()) ChangeToPathSlot(StartFolder);
}

void OpenSaveFolderScan() {
  SaveCurrentDirectory();
  ChangeToPathSlot(SaveFolder);
  save_scan = opendir(".");
  if (save_scan == nullptr) {
    AbortForExternalProblem("Unable to scan the directory '%s'.", GetPathSlot(SaveFolder).c_str());
  }
}

std::string NextFileWithExtension(const std::string& extension) {
  if (save_scan == nullptr) return std::string();
  while (dirent* entry = readdir(save_scan)) {
    const char* dot = std::strchr(entry->d_name, '.');
    if (dot != nullptr && extension == dot) return entry->d_name;
  }
  return std::string();
}

std::string NextSaveFolderEntry() {
  if (save_scan == nullptr) return std::string();
  while (dirent* entry = readdir(save_scan)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") return name;
  }
  return std::string();
}

void CloseSaveFolderScan() {
  if (save_scan != nullptr && closedir(save_scan) != 0) {
    save_scan = nullptr;
    AbortForExternalProblem("Could not close the scanned '%s' directory.",
                            GetPathSlot(SaveFolder).c_str());
  }
  save_scan = nullptr;
  RestoreCurrentDirectory();
}

void RenameIfExists(const std::string& old_name, const std::string& new_name) {
  std::FILE* file = std::fopen(old_name.c_str(), "r");
  if (file == nullptr) return;
  std::fclose(file);
  std::rename(old_name.c_str(), new_name.c_str());
}

bool FileExists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0;
}

long long FileSize(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return -1;
  return static_cast<long long>(status.st_size);
}

bool IsFileReadOnly(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  return (status.st_mode & S_IWUSR) == 0 || access(path.c_str(), W_OK) != 0;
}

long long FileModificationTime(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return -1;
  return static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
}

BoundedFile ReadBoundedFile(const std::string& path, long long limit) {
  BoundedFile file;
  int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    file.error_number = errno;
    file.result = errno == ENOENT ? FileReadResult::kMissing : FileReadResult::kUnreadable;
    return file;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    file.error_number = errno;
    file.result = FileReadResult::kUnreadable;
  } else if (!S_ISREG(status.st_mode)) {
    file.result = FileReadResult::kNotPlain;
  } else if (static_cast<long long>(status.st_size) > limit) {
    file.result = FileReadResult::kTooLarge;
    file.size = static_cast<long long>(status.st_size);
  } else {
    file.result = FileReadResult::kRead;
    file.text.reserve(static_cast<size_t>(status.st_size));
    // One byte beyond the limit tells a file that grew while it was read.
    size_t wanted = static_cast<size_t>(limit) + 1;
    char block[4096];
    while (file.text.size() < wanted) {
      size_t count = std::min(sizeof block, wanted - file.text.size());
      ssize_t got = read(descriptor, block, count);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        file.error_number = errno;
        file.result = FileReadResult::kUnreadable;
        break;
      }
      if (got == 0) break;
      file.text.append(block, static_cast<size_t>(got));
    }
    if (file.result == FileReadResult::kRead && file.text.size() >= wanted) {
      file.result = FileReadResult::kTooLarge;
      file.size = static_cast<long long>(file.text.size());
    }
    if (file.result != FileReadResult::kRead) std::string().swap(file.text);
  }
  close(descriptor);
  return file;
}

int DeleteFile(const std::string& path) { return std::remove(path.c_str()); }

std::vector<std::string> FolderEntries(const std::string& path) {
  std::vector<std::string> names;
  DIR* folder = opendir(path.c_str());
  if (folder == nullptr) return names;
  while (dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(folder);
  return names;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RenameFileIfFree(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails just as surely when
  // the new name is taken.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
}

bool SyncFolder(const std::string& path) {
  int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  bool synced = fsync(descriptor) == 0;
  return close(descriptor) == 0 && synced;
}

std::string TemporaryFileNameFor(const std::string& path) {
  return path + "." + std::to_string(GetProcessId()) + kTemporaryFileSuffix;
}

namespace {

// Every file at the top of the data folder that the game replaces whole
// (ReplaceWholeFile): what a killed rewrite of one of these leaves beside
// it is the game's to remove.
constexpr const char* kWholeFileReplacedNames[] = {
    kDefaultConfigurationFileName, kKeymapFileName, kMessageColorsFileName,
    kVersionFileName, kErrorReportFileName, kGameCounterFileName,
    kGameSetupFileName, kAccountFileName, kLessonLedgerFileName,
    kQuickHintFileName, kChallengeLogFileName, kCryptFileName,
    kAchievementsFileName, kRoguelikeHighscoreFileName, kCustomHighscoreFileName,
    kExplorationHighscoreFileName, kNetworkHighscoreFileName, kChallengeHighscoreFileName,
    kStandardHighscoreFileName,
};

#ifdef VARN_TEST_SEAMS
// A file the game replaces whole at the top of the data folder under a
// name the start's sweep does not know would leave what a killed rewrite
// left there for good: the test build stops at the first such write. The
// configuration file named with -c may lie there under any name; it is
// swept as it is read.
void RequireSweptName(const std::string& path) {
  const std::string& data_folder = GetPathSlot(DataFolder);
  if (data_folder.empty() || !SameFolder(FolderOf(path), data_folder)) return;
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (const char* listed : kWholeFileReplacedNames) {
    if (name == listed) return;
  }
  struct stat written {};
  if (stat(path.c_str(), &written) == 0 && IsKeptFromSweeps(written)) return;
  FatalError("'%s' is replaced whole in the data folder, but the start's sweep does not know "
             "its name: add it to kWholeFileReplacedNames.",
             name.c_str());
}
#endif

// Whether `name` is exactly "<file name>.<process id>.tmp" for one of
// `file_names` and a process that no longer runs.
bool IsEndedTemporaryFileOf(const std::string& name, std::span<const std::string> file_names) {
  const std::string_view suffix = kTemporaryFileSuffix;
  if (name.size() <= suffix.size() || !name.ends_with(suffix)) return false;
  const size_t dot = name.rfind('.', name.size() - suffix.size() - 1);
  if (dot == std::string::npos || dot == 0) return false;
  if (std::find(file_names.begin(), file_names.end(), name.substr(0, dot)) == file_names.end()) {
    return false;
  }
  const std::string digits = name.substr(dot + 1, name.size() - suffix.size() - dot - 1);
  int pid = 0;
  if (!ParseProcessFolderName(digits.c_str(), pid)) return false;
  // A running program may be about to rename its file into place. This
  // program keeps none outside ReplaceWholeFile, so one under our own id
  // was left by an earlier process of that number.
  return pid == GetProcessId() || !IsProcessRunning(pid);
}


// Removes the plain files "<file name>.<process id>.tmp" of `folder` whose
// file name is one of `file_names` and whose process no longer runs.
void RemoveEndedTemporaryFiles(const std::string& folder, std::span<const std::string> file_names) {
  for (const std::string& name : FolderEntries(folder)) {
    // Exactly "<file name>.<process id>.tmp": whatever else lies there is
    // not ours.
    if (!IsEndedTemporaryFileOf(name, file_names)) continue;
    const std::string leftover = folder + "/" + name;
    struct stat status {};
    // The game makes only plain files there; a link or a folder stays.
    if (lstat(leftover.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        !IsKeptFromSweeps(status)) {
      unlink(leftover.c_str());
    }
  }
}

}  // namespace

void RemoveTemporaryFilesOfEndedProcesses(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string file_name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!file_name.empty()) RemoveEndedTemporaryFiles(FolderOf(path), {&file_name, 1});
}

void RemoveTemporaryFilesOfEndedProcessesIn(const std::string& folder) {
  static const std::vector<std::string> names(std::begin(kWholeFileReplacedNames),
                                              std::end(kWholeFileReplacedNames));
  RemoveEndedTemporaryFiles(folder, names);
}

int ProbeTemporaryFileFor(const std::string& path) {
  const std::string temporary = TemporaryFileNameFor(path);
  unlink(temporary.c_str());
  int descriptor = -1;
  do {
    descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return errno;
  close(descriptor);
  unlink(temporary.c_str());
  return 0;
}

FileWriteResult ReplaceWholeFile(const std::string& path, std::string_view bytes, int mode,
                                 bool sync, int* error_number) {
#ifdef VARN_TEST_SEAMS
  RequireSweptName(path);
#endif
  int ignored = 0;
  int& reason = error_number != nullptr ? *error_number : ignored;
  reason = 0;
  const std::string temporary = TemporaryFileNameFor(path);
  // A leftover of a killed program of the same number, or a planted link:
  // the name goes, whatever it pointed to stays as it is.
  unlink(temporary.c_str());
  // A file that is replaced keeps its permissions: one its owner hid from
  // other users stays hidden. The temporary file never allows more than
  // the old one did, not even before its mode is set.
  struct stat old_file {};
  const bool replaces = stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode);
  const mode_t permissions = old_file.st_mode & 0777;
  int descriptor = -1;
  do {
    descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      static_cast<mode_t>(mode) & (replaces ? permissions : 0777));
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    reason = errno;
    return FileWriteResult::OpenFailed;
  }
  // The umask took its bits from the new file; a file system without modes
  // refuses, and the new file then allows no more than the old one.
  if (replaces) fchmod(descriptor, permissions);
  FileWriteResult result = FileWriteResult::Done;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      reason = count < 0 ? errno : ENOSPC;
      result = FileWriteResult::WriteFailed;
      break;
    }
    done += static_cast<size_t>(count);
  }
  if (result == FileWriteResult::Done && sync && fsync(descriptor) != 0) {
    reason = errno;
    result = FileWriteResult::CloseFailed;
  }
  if (close(descriptor) != 0 && result == FileWriteResult::Done) {
    reason = errno;
    result = FileWriteResult::CloseFailed;
  }
  if (result == FileWriteResult::Done && std::rename(temporary.c_str(), path.c_str()) != 0) {
    reason = errno;
    result = FileWriteResult::RenameFailed;
  }
  if (result != FileWriteResult::Done) {
    unlink(temporary.c_str());
    return result;
  }
  if (sync) SyncFolder(FolderOf(path));
  return result;
}

ExclusiveFileLock::ExclusiveFileLock(const std::string& path, int wait_hundredths) {
  // Without waiting for a pipe or a device planted at the name.
  int descriptor = -1;
  do {
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    problem_ = Format("Could not open the lock file '%s': %s", path.c_str(), std::strerror(errno));
    return;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    problem_ = Format("The lock file '%s' is not a plain file.", path.c_str());
    return;
  }
  for (int waited = 0;; ++waited) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      descriptor_ = descriptor;
      return;
    }
    if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= wait_hundredths) break;
    SleepHundredths(1);
  }
  problem_ = Format("Could not lock '%s': %s", path.c_str(), std::strerror(errno));
  close(descriptor);
}

ExclusiveFileLock::~ExclusiveFileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

void CopyFile(const std::string& from, const std::string& to) {
  std::FILE* source = std::fopen(from.c_str(), "rb");
  if (source == nullptr) FatalError("Can't open '%s' for reading.", from.c_str());
  std::FILE* target = std::fopen(to.c_str(), "wb");
  if (target == nullptr) {
    std::fclose(source);
    FatalError("Can't open '%s' for writing.", to.c_str());
  }
  char block[4096];
  size_t count;
  while ((count = std::fread(block, 1, sizeof block, source)) > 0) {
    if (std::fwrite(block, 1, count, target) != count) FatalError("Can't write file data.");
  }
  if (std::fclose(target) != 0) FatalError("Can't close '%s'.", to.c_str());
  if (std::fclose(source) != 0) FatalError("Can't close '%s'.", from.c_str());
}

std::string FindFreeFileName(const std::string& name) {
  size_t dot = name.find('.');
  std::string stem = name.substr(0, dot);
  std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  std::string candidate = name;
  for (int n = 1; FileExists(candidate); ++n) candidate = stem + std::to_string(n) + extension;
  return candidate;
}

void UpdateVersionedFile(const std::string& path, const std::string& version_line,
                         const char* notice_format, const char* what) {
  std::string text;
  if (!ReadUserTextFile(path, what, text)) return;
  if (!StartsWithVersionLine(text, version_line)) KeepOutdatedFile(path, notice_format);
}

void CheckVersionFile() {
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  if (!ReadVersionBytes()) {
    WriteVersionBytes();
    AppendSystemMessage(
        "Welcome! This is the first time you have started this version of VARN.\n\n"
        "Once your character exists and the wilderness map is shown, press '?' and "
        "then 'M' to open the in-game manual, or '?' and then 'K' to see the keymap. "
        "The licence of the game is shown by the command-line option -b.\n");
  }
  RestoreCurrentDirectory();
  if (system_message_shower != nullptr && !system_messages.empty()) system_message_shower();
}

void AppendSystemMessage(const std::string& text) { system_messages.push_back(text); }

std::vector<std::string> TakeSystemMessages() {
  std::vector<std::string> taken;
  taken.swap(system_messages);
  return taken;
}

void SetSystemMessageShower(void (*show)()) { system_message_shower = show; }

SystemMessageShower GetSystemMessageShower() { return system_message_shower; }

}  // namespace varn
