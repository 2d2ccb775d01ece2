/*
 * Holds the achievements as one JSON document in memory, with an object for each row of
 * AchievementTable under a single default account. Lookups go through helpers that create whatever
 * level of the tree is absent, so callers need not check the structure first. The file functions
 * take a lock shared between processes, replace the document with what the file holds, and release
 * the lock again. Unlocking changes only the document, and StoreUnlockedAchievement is what
 * carries such a change to disk. The hooks are empty, and the remaining functions turn table rows
 * and document state into text or a window.
 */
#include "records/achievements.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/folders.h"
#include "core/json.h"
#include "core/platform.h"
#include "core/text.h"
#include "core/version.h"
#include "core/windows.h"
#include "data/achievements.h"
#include "records/shared_file_lock.h"

namespace varn {

namespace {

constexpr const char* kDefaultAccount = "___varn_default";

// Replaced whole by CreateAchievementsDocument and dropped by FinishAchievements, so a node
// pointer taken from it must not be kept across either call.
JsonPtr Document;

bool IsValidIndex(int index) { return index >= 0 && index < kAchievementCount; }

// Gives the object stored under the key. A member of another type, say a number where an object
// belongs, is removed and an empty object put in its place, so damaged parts of a document are
// repaired while it is walked.
JsonNode* EnsureObject(JsonNode* parent, const char* key) {
  JsonNode* member = JsonFindMember(parent, key);
  if (member != nullptr && member->tag() == JsonTag::kObject) return member;
  if (member != nullptr) JsonRemoveMember(parent, key);
  return JsonAppendMember(parent, key, JsonNewObject());
}

// Creates the document on first use. CreateAchievementsDocument calls back into this function, but
// only after Document is set, so the two do not recurse further.
JsonNode* AccountNode() {
  if (!Document) CreateAchievementsDocument(nullptr);
  return EnsureObject(EnsureObject(Document.get(), "all_accounts"), kDefaultAccount);
}

JsonNode* AchievementNode(int index) {
  return EnsureObject(EnsureObject(AccountNode(), "achievements"), AchievementTable[index].id);
}

// Goes through AchievementNode, so even this query adds the objects that are absent.
bool IsUnlockedInDocument(int index) {
  return JsonGetBool(AchievementNode(index), "unlocked");
}

// Built on the first call and then shared by all the lock functions, so the held flag they see is
// the same one.
SharedFileLock& Lock() {
  static SharedFileLock lock{kAchievementsLockName,
                             "achievements",
                             "this might damage your achievements",
                             "this might damage your achievements",
                             -1,
                             -1,
                             "Please stand by... the achievements are currently in use by "
                             "another process",
                             "The achievements have been locked for a long time",
                             "Encountered locked achievements... locked by me :-(",
                             "The achievements lock mysteriously disappeared.",
                             false,
                             {}};
  return lock;
}

// The largest achievements file read; a real one stays far below it.
constexpr long long kAchievementsFileLimit = 4 * 1024 * 1024;

// Reads ACHVMNTS into the document; the caller holds the lock. A file that
// cannot be read is renamed out of the way, never written over.
void ReadAchievementsFile() {
  const std::string path = GetPathSlot(BaseFolder) + "/" + kAchievementsFileName;
  BoundedFile file = ReadBoundedFile(path, kAchievementsFileLimit);
  if (file.result == FileReadResult::kRead) {
    // Decoded here only to tell whether the text is a JSON object. CreateAchievementsDocument
    // would quietly start empty on bad text, and the file would then not be set aside.
    JsonPtr root = JsonDecode(file.text);
    if (root && root->tag() == JsonTag::kObject) {
      CreateAchievementsDocument(&file.text);
      return;
    }
  }
  // Reached for a file that was read but is no JSON object as well as for one that could not be
  // read. Only a missing file has nothing to rename.
  if (file.result != FileReadResult::kMissing) SetAsideBadBaseFolderFile(kAchievementsFileName);
  CreateAchievementsDocument(nullptr);
}

// The trophy beside the description in the pop-up.
constexpr const char* kTrophy[] = {
    "\\_____/", " \\   / ", "  | |  ", " _|_|_ ", "[_____]",
};
// The width of each kTrophy row. Description lines below the picture are padded by it to stay in
// their column.
constexpr int kTrophyWidth = 7;

}  // namespace

void SetUpAchievements() {
  const int real_user = GetUserId();
  SetUserId(GetEffectiveUserId());
  CreateAchievementsDocument(nullptr);
  SetUserId(real_user);
}

void FinishAchievements() { Document.reset(); }

// Accepts null or unusable text and then starts from an empty object. Members already present keep
// their values and only absent ones are added, so a document that lacks newer rows of the table
// gains them as empty objects.
void CreateAchievementsDocument(const std::string* text) {
  Document.reset();
  if (text != nullptr) {
    Document = JsonDecode(*text);
    if (Document && Document->tag() != JsonTag::kObject) Document.reset();
  }
  if (!Document) Document = JsonNewObject();
  if (!JsonHasMember(Document.get(), "version")) JsonSetString(Document.get(), "version", "1.0");
  JsonNode* account = AccountNode();
  if (!JsonHasMember(account, "modified")) JsonSetBool(account, "modified", false);
  for (int index = 0; index < kAchievementCount; ++index) AchievementNode(index);
  EnsureObject(account, "data");
}

const JsonNode* AchievementsDocument() { return Document.get(); }

void AchievementCheckpoint() {}
void RunAchievementHook(const char*) {}
void RunAchievementValueHook(const char*, int64_t) {}

int IsAchievementUnlocked(int) { return 0; }
int AchievementCount() { return kAchievementCount; }

std::string AchievementId(int index) {
  return IsValidIndex(index) ? AchievementTable[index].id : "";
}

std::string AchievementTitle(int index) {
  return IsValidIndex(index) ? AchievementTable[index].title : "";
}

std::string AchievementDescription(int index) {
  return IsValidIndex(index) ? AchievementTable[index].description : "";
}

// Changes the document in memory only. The check for an earlier unlock comes first, so the
// original date and timestamp are kept.
bool UnlockAchievement(int index, int64_t timestamp, const std::string& date) {
  if (!IsValidIndex(index) || IsUnlockedInDocument(index)) return false;
  JsonNode* node = AchievementNode(index);
  JsonSetBool(node, "unlocked", true);
  JsonSetString(node, "date", date);
  JsonSetInt64(node, "timestamp", timestamp);
  JsonSetString(node, "varn_version", VARN_VERSION);
  JsonSetInt32(node, "operating_system_id", OperatingSystemId());
  JsonSetBool(AccountNode(), "modified", true);
  return true;
}

int LockAchievements(int saving) { return AcquireSharedFileLock(Lock(), saving); }
void UnlockAchievements() { ReleaseSharedFileLock(Lock()); }
bool IsAchievementsLocked() { return IsSharedFileLockPresent(Lock()); }
bool AchievementsLockHeld() { return Lock().held; }

bool LoadAchievementsFile() {
  if (LockAchievements(0) == 0) return false;
  ReadAchievementsFile();
  UnlockAchievements();
  return true;
}

bool StoreUnlockedAchievement(int index, int64_t timestamp, const std::string& date) {
  // The index is tested before the lock, so an unknown one never makes the player wait.
  if (!IsValidIndex(index) || LockAchievements(1) == 0) return false;
  // The lock stays held from this read to the write below, so no other process that honours it can
  // change the file in between. The read also discards changes made only in memory.
  ReadAchievementsFile();
  const bool unlocked = UnlockAchievement(index, timestamp, date);
  // Nothing is written when the unlock was refused.
  const bool written =
      unlocked && ReplaceBaseFolderFile(kAchievementsFileName, JsonEncode(Document.get()));
  UnlockAchievements();
  return written;
}

void ShowAchievementUnlocked(int index) {
  if (!IsValidIndex(index) || AchievementWindow == nullptr) return;
  const Achievement& row = AchievementTable[index];
  ClearWindow(AchievementWindow);
  AddWindowLine(AchievementWindow, "");
  AddWindowLine(AchievementWindow, "Congratulations, you have unlocked the following");
  AddWindowLine(AchievementWindow, "achievement:");
  AddWindowLine(AchievementWindow, "");
  const std::string title = Format("--= %s =--", row.title);
  // Falls back to 52 columns when the window has no text width yet. A title of 10 letters becomes
  // 18 characters with its frame, which leaves a margin of (52 - 18) / 2 = 17. A title wider than
  // the room gets margin 0.
  const int room = AchievementWindow->text_width > 0 ? AchievementWindow->text_width : 52;
  const int margin = std::max(0, (room - static_cast<int>(title.size())) / 2);
  AddWindowLine(AchievementWindow, std::string(static_cast<size_t>(margin), ' ') + title);
  AddWindowLine(AchievementWindow, "");
  std::vector<std::string> description;
  // Leaves space for the trophy and the two blanks after it: 52 - 7 - 2 = 43 columns.
  WrapText(row.description, room - kTrophyWidth - 2,
           [&description](const std::string& line) { description.push_back(line); });
  // The longer of picture and description sets the number of rows, so a description of more than
  // five lines runs on below the trophy.
  const size_t rows = std::max(std::size(kTrophy), description.size());
  for (size_t at = 0; at < rows; ++at) {
    const std::string picture =
        at < std::size(kTrophy) ? kTrophy[at] : std::string(kTrophyWidth, ' ');
    AddWindowLine(AchievementWindow,
                  picture + "  " + (at < description.size() ? description[at] : ""));
  }
  ShowWindow(AchievementWindow);
}

// Counts in a first pass because the total stands above the rows. It reports the document in
// memory and does not read the file.
std::string AchievementListText() {
  int unlocked = 0;
  for (int index = 0; index < kAchievementCount; ++index) unlocked += IsUnlockedInDocument(index);
  std::string text =
      Format("You have unlocked %d of %d achievements.\n", unlocked, kAchievementCount);
  text += "Name                     Description\n";
  for (int index = 0; index < kAchievementCount; ++index) {
    const JsonNode* node = AchievementNode(index);
    const std::string state =
        IsUnlockedInDocument(index)
            ? Format("Unlocked on %s.", JsonGetStringOr(node, "date", "").c_str())
            : "<Locked>";
    text += Format("%-24s %s %s\n", AchievementTable[index].title,
                   AchievementTable[index].description, state.c_str());
  }
  return text;
}

}  // namespace varn
