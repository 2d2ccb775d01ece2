// The seven folders every file of the game lives in, the stack on which
// callers keep the working directory while they visit one, and the small
// file helpers the rest of the game shares.
#pragma once

#include <string>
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
void RemovePathSlotDirectory(int slot);

void SetUpUserFolders();
void CleanUpFolders();

void OpenSaveFolderScan();
// The next name whose part from its first '.' on equals `extension`, or "".
std::string NextFileWithExtension(const std::string& extension);
void CloseSaveFolderScan();

void RenameIfExists(const std::string& old_name, const std::string& new_name);
bool FileExists(const std::string& path);
long long FileSize(const std::string& path);
int DeleteFile(const std::string& path);
void CopyFile(const std::string& from, const std::string& to);
std::string FindFreeFileName(const std::string& name);

// Renames an outdated versioned text file out of the way (path.N) so that
// the caller writes its default; the notice goes to the system-message
// window once it exists.
void UpdateVersionedFile(const std::string& path, const std::string& version_line,
                         const char* notice_format);
void CheckVersionFile();

// Notices for the "System Message" window (updated files, the first start).
// They wait here until the window shows them.
void AppendSystemMessage(const std::string& text);
std::vector<std::string> TakeSystemMessages();
// The window that shows the waiting notices; without it they stay queued.
void SetSystemMessageShower(void (*show)());

}  // namespace varn
