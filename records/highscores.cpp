/*
 * Keeps the high score lists, one file for each group of game modes, as a JSON document that is
 * loaded, changed and written back. AdoptHighscoreDocument brings whatever was read into one
 * layout with a full set of entries, and the rest of the code relies on that. The loaded document
 * and the pointers into it live in one shared State, so there is one list in memory at a time. A
 * change runs in a fixed order: lock, LoadHighscores, edit, SaveHighscores, FreeHighscores,
 * unlock. A file that cannot be understood is moved aside, or left alone if that fails, and is not
 * overwritten.
 */
#include "records/highscores.h"

#include <cstring>

#include "core/failure.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/scramble.h"
#include "core/text.h"
#include "core/version.h"
#include "records/challenge_game.h"
#include "state/game_modes.h"
#include "state/game_state.h"

namespace varn {

namespace {

// The member of "all_accounts" under which the list is kept; other accounts in a file are carried
// along unread.
constexpr const char* kAccountKey = "___varn_default";
constexpr int kOldTextBytes = 161;
constexpr long long kHighscoreFileLimit = 256LL * 1024 * 1024;

// Describes one fixed-size record of the older binary files: a little-endian score followed by two
// text fields.
struct OldFormat {
  int record_bytes;
  int score_bytes;
  const char* version;
};
// The score and two texts take 8 + 161 + 161 = 330 of the 336 bytes here, and 4 + 161 + 161 = 326
// of the 328 below. The bytes left at the end of a record are skipped.
constexpr OldFormat kFormatOne = {336, 8, "1.2.0 Pre <= 13"};
constexpr OldFormat kFormatZero = {328, 4, "1.1.1"};

// The document owns the nodes that `account`, `entries` and `deleted_ids` point to, so these three
// are valid only until FreeHighscores. The score and the other flags outlive it, apart from
// `damaged_list_kept`.
struct HighscoreState {
  // The last place's score, noted when a score missed the list; the base of
  // ScoreNeededForHighscore.
  int64_t lowest_score = 0;
  JsonPtr document;
  JsonNode* account = nullptr;
  JsonNode* entries = nullptr;
  JsonNode* deleted_ids = nullptr;
  bool list_shown = false;
  bool damaged_list_kept = false;  // a damaged list that could not be set aside
  bool update_failed = false;      // the last entry found its list locked, unreadable or unwritable
};

HighscoreState State;
// The zero-based place of the last entry saved, -1 for none. BuildListLines uses it to mark and
// highlight that entry.
int last_rank = -1;

// Every lock function here goes through this one object, made at the first call, so they agree on
// whether the lock is held.
SharedFileLock& Lock() {
  static SharedFileLock lock{kHighscoreLockName,
                             "highscore",
                             "this might damage your highscore file",
                             "this might lead to unpredictable results",
                             195,
                             196,
                             "Please stand by... the highscore is currently in use by another "
                             "process",
                             "The highscore has been locked for a long time",
                             "Encountered a locked highscore... locked by me :-(",
                             "The highscore lock mysteriously disappeared.",
                             false,
                             {}};
  return lock;
}

std::string BasePath(const std::string& name) { return GetPathSlot(BaseFolder) + "/" + name; }

// An empty text is stored as an absent member. Readers therefore take "" as the default, and an
// entry without a log has no "log" member at all.
void SetText(JsonNode* entry, const char* key, const std::string& text) {
  if (text.empty()) {
    JsonRemoveMember(entry, key);
  } else {
    JsonSetString(entry, key, text);
  }
}

// A document whose parts have the types the list needs; anything else is a
// damaged list.
bool HasUsableShape(const JsonNode* root) {
  if (root == nullptr || root->tag() != JsonTag::kObject) return false;
  // An absent part passes, because AdoptHighscoreDocument adds it later; just a part of the wrong
  // type fails.
  auto is = [](const JsonNode* node, JsonTag tag) { return node == nullptr || node->tag() == tag; };
  const JsonNode* accounts = JsonFindMember(root, "all_accounts");
  if (!is(accounts, JsonTag::kObject)) return false;
  const JsonNode* account = accounts != nullptr ? JsonFindMember(accounts, kAccountKey) : nullptr;
  if (!is(account, JsonTag::kObject)) return false;
  // Without an account the list may stand directly in the root, the flat layout that
  // AdoptHighscoreDocument moves into an account.
  const JsonNode* holder = account != nullptr ? account : root;
  const JsonNode* list = JsonFindMember(holder, "highscores");
  if (!is(list, JsonTag::kArray)) return false;
  if (!is(JsonFindMember(holder, "deleted_highscore_ids"), JsonTag::kArray)) return false;
  if (list != nullptr) {
    for (const JsonPtr& entry : list->children()) {
      if (entry->tag() != JsonTag::kObject) return false;
    }
  }
  return true;
}

// Starts at the highest byte, so the result does not depend on the machine's byte order. The bytes
// 39 30 (hex) with width 2 give 0x30, then 0x3039, which is 12345.
uint64_t ReadLittleEndian(const std::string& bytes, size_t at, int width) {
  uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  }
  return value;
}

// A fixed text field of an old file: at most 161 bytes, up to its NUL.
std::string OldText(const std::string& bytes, size_t at) {
  std::string text = bytes.substr(at, kOldTextBytes);
  // The end is searched for in the stored, still scrambled bytes, so the cut has to come first. A
  // field without a NUL is taken whole.
  text = text.substr(0, text.find('\0'));
  ScrambleInPlace(text);
  return text;
}

// The caller must have checked the size of `bytes`, since the offsets are not checked here.
void ConvertOldFormat(const std::string& bytes, size_t start, const OldFormat& format) {
  // Builds an empty list with every place present, which the loop then fills.
  ParseHighscoreDocument(nullptr);
  for (int i = 0; i < kHighscoreEntryCount; ++i) {
    const size_t at = start + static_cast<size_t>(i) * static_cast<size_t>(format.record_bytes);
    JsonNode* entry = HighscoreEntryAt(i);
    if (entry == nullptr) FatalError("No highscore entry found for index %d", i);
    const uint64_t raw = ReadLittleEndian(bytes, at, format.score_bytes);
    // A 4-byte score is widened with its sign: FFFFFFFF becomes -1 and not 4294967295.
    const int64_t score = format.score_bytes == 4
                              ? static_cast<int64_t>(static_cast<int32_t>(raw))
                              : static_cast<int64_t>(raw);
    const size_t text_at = at + static_cast<size_t>(format.score_bytes);
    JsonSetInt64(entry, "score", score);
    SetText(entry, "text1", OldText(bytes, text_at));
    SetText(entry, "text2", OldText(bytes, text_at + kOldTextBytes));
    JsonSetString(entry, "varn_version", format.version);
    JsonSetInt32(entry, "operating_system_id", OperatingSystemId());
  }
}

// Tells LoadHighscores what it may do next: after kMissing and kSetAside the file name is free for
// a new list, after kKept the damaged file still occupies it.
enum class ListRead { kRead, kMissing, kSetAside, kKept };

// A list that is there but cannot be read is renamed out of the way, so
// that it is never overwritten; kKept when even that failed.
ListRead SetAside(const std::string& name) {
  FreeHighscores();
  return SetAsideBadBaseFolderFile(name).empty() ? ListRead::kKept : ListRead::kSetAside;
}

ListRead ReadList() {
  const std::string name = HighscoreFileName();
  BoundedFile file = ReadBoundedFile(BasePath(name), kHighscoreFileLimit);
  if (file.result == FileReadResult::kMissing) return ListRead::kMissing;
  // Fewer than 4 bytes cannot even hold the tag.
  if (file.result != FileReadResult::kRead || file.text.size() < 4) return SetAside(name);
  const std::string tag = file.text.substr(0, 4);
  if (tag == "HIG2") {
    std::string text = file.text.substr(4);
    // The same call scrambles on writing and restores on reading, so ScrambleInPlace has to remain
    // its own inverse. The tag stays outside the scrambled part.
    ScrambleInPlace(text);
    JsonPtr root = JsonDecode(text);
    // Text that does not decode arrives here as a null root and fails the same test.
    if (!HasUsableShape(root.get())) return SetAside(name);
    AdoptHighscoreDocument(std::move(root));
    return ListRead::kRead;
  }
  // Files of the oldest format have no tag, so anything unknown is tried as one and only the exact
  // size decides. Ten HIG1 records, for example, would need 4 + 10 * 336 = 3364 bytes.
  const bool format_one = tag == "HIG1";
  const OldFormat& format = format_one ? kFormatOne : kFormatZero;
  const size_t start = format_one ? 4 : 0;
  const size_t expected = start + static_cast<size_t>(kHighscoreEntryCount) *
                                      static_cast<size_t>(format.record_bytes);
  if (file.text.size() != expected) return SetAside(name);
  ConvertOldFormat(file.text, start, format);
  return ListRead::kRead;
}

}  // namespace

namespace {

// Each game mode's list: its file and the words before "HALL OF FAME".
struct ModeList {
  int mode;
  const char* file;
  const char* title;
};

// Tutorial games share the file and title of standard games. A mode that is not in this table
// stops the program in HighscoreFileName and HighscoreTitle, so a new mode needs a row here.
constexpr ModeList kModeLists[] = {
    {kGameModeCustomized, kCustomHighscoreFileName, "CUSTOM GAME "},
    {kGameModeRoguelike, kRoguelikeHighscoreFileName, ""},
    {kGameModeExploration, kExplorationHighscoreFileName, "EXPLORATION GAME "},
    {kGameModeNetwork, kNetworkHighscoreFileName, "NETWORK GAME "},
    {kGameModeChallenge, kChallengeHighscoreFileName, "CHALLENGE GAME "},
    {kGameModeStandard, kStandardHighscoreFileName, "STANDARD GAME "},
    {kGameModeTutorial, kStandardHighscoreFileName, "STANDARD GAME "},
};

const ModeList* CurrentModeList() {
  for (const ModeList& list : kModeLists) {
    if (list.mode == Game.GameMode) return &list;
  }
  return nullptr;
}

}  // namespace

std::string HighscoreFileName() {
  const ModeList* list = CurrentModeList();
  if (list == nullptr) FatalError("Unsupported highscore name game mode: %d.", Game.GameMode);
  return list->file;
}

std::string HighscoreTitle() {
  const ModeList* list = CurrentModeList();
  if (list == nullptr) FatalError("Unsupported highscore type game mode: %d.", Game.GameMode);
  return list->title;
}

// Meant for showing a list: unlike LoadHighscores it creates no empty list or file when none could
// be read, though a damaged file is still set aside. The caller frees the document.
int ReadHighscoreFile() { return ReadList() == ListRead::kRead ? 1 : 0; }

void ParseHighscoreDocument(const std::string* text) {
  AdoptHighscoreDocument(text != nullptr ? JsonDecode(*text) : nullptr);
}

// Takes ownership of the root and replaces the loaded list. A null or unusable root becomes an
// empty list, so State holds a complete document afterwards.
void AdoptHighscoreDocument(JsonPtr root) {
  FreeHighscores();
  if (!HasUsableShape(root.get())) root = JsonNewObject();
  if (!JsonHasMember(root.get(), "version")) JsonSetString(root.get(), "version", "1.0");
  if (!JsonHasMember(root.get(), "all_accounts")) {
    JsonAppendMember(root.get(), "all_accounts", JsonNewObject());
  }
  JsonNode* accounts = JsonFindMember(root.get(), "all_accounts");
  JsonNode* account = JsonFindMember(accounts, kAccountKey);
  if (account == nullptr) {
    account = JsonAppendMember(accounts, kAccountKey, JsonNewObject());
    // Moves a flat list into the new account, so that scores from that layout are kept. It happens
    // only when the account was missing, and so cannot replace an existing account's list.
    if (JsonHasMember(root.get(), "modified") || JsonHasMember(root.get(), "highscores")) {
      JsonMoveMember(root.get(), account, "modified");
      JsonMoveMember(root.get(), account, "highscores");
      JsonMoveMember(root.get(), account, "deleted_highscore_ids");
      JsonRemoveMember(root.get(), "modified");
      JsonRemoveMember(root.get(), "highscores");
      JsonRemoveMember(root.get(), "deleted_highscore_ids");
    }
  }
  if (!JsonHasMember(account, "modified")) JsonSetBool(account, "modified", false);
  if (!JsonHasMember(account, "deleted_highscore_ids")) {
    JsonAppendMember(account, "deleted_highscore_ids", JsonNewArray());
  }
  if (!JsonHasMember(account, "highscores")) {
    JsonAppendMember(account, "highscores", JsonNewArray());
  }
  State.document = std::move(root);
  State.account = account;
  State.entries = JsonFindMember(account, "highscores");
  State.deleted_ids = JsonFindMember(account, "deleted_highscore_ids");
  // Fills the array up to the full count, so the loops that shift entries find a node at every
  // place. Going upwards, an appended entry lands exactly at index i.
  for (int i = 0; i < kHighscoreEntryCount; ++i) {
    JsonNode* entry = JsonArrayElement(State.entries, i);
    if (entry == nullptr) {
      entry = JsonAppendElement(State.entries, JsonNewObject());
      ClearHighscoreEntry(entry);
    }
    // Entries are found again by id when they are deleted or asked for, so a used entry without
    // one gets it here.
    if (IsHighscoreEntryUsed(entry) && !JsonHasMember(entry, "id")) {
      JsonSetString(entry, "id",
                    MakeHighscoreId(JsonGetInt64(entry, "score"), JsonGetInt32(entry, "turns"),
                                    JsonGetInt32(entry, "playing_time")));
    }
  }
}

// Writes whatever is loaded without looking at `damaged_list_kept`; code that changes a list
// should go through SaveHighscores.
bool WriteHighscoreFile() {
  if (State.document == nullptr) return false;
  std::string text = JsonEncode(State.document.get());
  ScrambleInPlace(text);
  if (!ReplaceBaseFolderFile(HighscoreFileName(), "HIG2" + text)) {
    ReportMinorError(0, "Could not write highscore '%s'.", HighscoreFileName().c_str());
    return false;
  }
  return true;
}

// Leaves a list loaded in each case, so callers can edit at once. As it may write the file,
// AddHighscoreEntry and DeleteHighscoreEntry take the lock first.
void LoadHighscores() {
  switch (ReadList()) {
    case ListRead::kRead:
      return;
    case ListRead::kKept:
      // The damaged list stays where it is and is never written over.
      ParseHighscoreDocument(nullptr);
      // Has to follow the parse, which calls FreeHighscores and so clears this flag.
      State.damaged_list_kept = true;
      return;
    case ListRead::kMissing:
    case ListRead::kSetAside:
      ParseHighscoreDocument(nullptr);
      WriteHighscoreFile();
      return;
  }
}

// Refuses to save while a damaged file still holds the name, since the empty list in memory would
// replace it.
bool SaveHighscores() { return !State.damaged_list_kept && WriteHighscoreFile(); }

// Resets the pointers together with their owner, so HighscoreEntryAt gives null afterwards. It may
// be called with nothing loaded.
void FreeHighscores() {
  State.document.reset();
  State.damaged_list_kept = false;
  State.account = nullptr;
  State.entries = nullptr;
  State.deleted_ids = nullptr;
}

JsonNode* HighscoreDocumentRoot() { return State.document.get(); }
JsonNode* HighscoreEntries() { return State.entries; }
JsonNode* DeletedHighscoreIds() { return State.deleted_ids; }

// Null when no list is loaded or the index is out of range. Elements of a longer array beyond the
// count are out of reach.
JsonNode* HighscoreEntryAt(int index) {
  if (State.entries == nullptr || index < 0 || index >= kHighscoreEntryCount) return nullptr;
  return JsonArrayElement(State.entries, index);
}

// The first text line decides, not the score.
bool IsHighscoreEntryUsed(const JsonNode* entry) {
  const std::string* text1 = JsonGetString(entry, "text1");
  return text1 != nullptr && !text1->empty();
}

// Sets or removes each member it knows, so nothing of these remains from the entry that held the
// place before. A null `id` removes the id.
void FillHighscoreEntry(JsonNode* entry, const std::string* id, int64_t score,
                        const HighscoreEntryValues& v) {
  if (id != nullptr) {
    JsonSetString(entry, "id", *id);
  } else {
    JsonRemoveMember(entry, "id");
  }
  JsonSetInt64(entry, "score", score);
  SetText(entry, "text1", v.text1);
  SetText(entry, "text2", v.text2);
  SetText(entry, "pc_name", v.name);
  JsonSetInt32(entry, "pc_level", v.level);
  SetText(entry, "pc_race", v.race);
  SetText(entry, "pc_class", v.class_name);
  SetText(entry, "pc_sex", v.sex != 0 ? std::string(1, v.sex) : std::string());
  JsonSetInt64(entry, "experience", v.experience);
  JsonSetInt32(entry, "turns", v.turns);
  SetText(entry, "log", v.log);
  SetText(entry, "date", v.date);
  JsonSetInt64(entry, "timestamp", v.timestamp);
  JsonSetInt32(entry, "quit_cause", v.quit_cause);
  SetText(entry, "quit_cause_text", v.quit_cause_text);
  JsonSetInt32(entry, "playing_time", v.playing_time);
  SetText(entry, "varn_version", v.version != nullptr ? *v.version : std::string());
  JsonSetInt32(entry, "operating_system_id", v.operating_system_id);
  SetText(entry, "geek_code", v.geek_code);
  // The challenge members up to the birthday and the game mode are kept in 16 bits; values outside
  // -32768..32767 do not survive the cast.
  JsonSetInt16(entry, "challenge_game_week", static_cast<int16_t>(v.challenge_week));
  JsonSetInt16(entry, "challenge_game_year", static_cast<int16_t>(v.challenge_year));
  JsonSetInt16(entry, "game_mode", static_cast<int16_t>(v.game_mode));
  SetText(entry, "challenge_game_geek_code", v.challenge_geek_code);
  JsonSetInt16(entry, "challenge_game_race", static_cast<int16_t>(v.challenge_race));
  JsonSetInt16(entry, "challenge_game_class", static_cast<int16_t>(v.challenge_class));
  JsonSetInt16(entry, "challenge_game_shop", static_cast<int16_t>(v.challenge_shop));
  JsonSetInt16(entry, "challenge_game_trap", static_cast<int16_t>(v.challenge_trap));
  JsonSetInt16(entry, "challenge_game_corruption", static_cast<int16_t>(v.challenge_corruption));
  JsonSetInt16(entry, "challenge_game_hunger", static_cast<int16_t>(v.challenge_hunger));
  JsonSetInt16(entry, "challenge_game_vault", static_cast<int16_t>(v.challenge_vault));
  JsonSetInt16(entry, "challenge_game_birthday", static_cast<int16_t>(v.challenge_birthday));
  JsonSetInt64(entry, "challenge_game_special", v.challenge_special);
}

void ClearHighscoreEntry(JsonNode* entry) {
  HighscoreEntryValues cleared;
  cleared.sex = 0;
  FillHighscoreEntry(entry, nullptr, 0, cleared);
}

namespace {

// The reverse of FillHighscoreEntry, except for id and score, which callers read themselves. The
// result points to `version`, so that string must live as long as the values are used.
HighscoreEntryValues EntryValues(const JsonNode* e, std::string* version) {
  HighscoreEntryValues v;
  v.text1 = JsonGetStringOr(e, "text1", "");
  v.text2 = JsonGetStringOr(e, "text2", "");
  v.name = JsonGetStringOr(e, "pc_name", "");
  v.level = JsonGetInt32(e, "pc_level");
  v.race = JsonGetStringOr(e, "pc_race", "");
  v.class_name = JsonGetStringOr(e, "pc_class", "");
  const std::string sex = JsonGetStringOr(e, "pc_sex", "");
  v.sex = sex.empty() ? 0 : sex[0];
  v.experience = JsonGetInt64(e, "experience");
  v.turns = JsonGetInt32(e, "turns");
  v.log = JsonGetStringOr(e, "log", "");
  v.date = JsonGetStringOr(e, "date", "");
  v.timestamp = JsonGetInt64(e, "timestamp");
  v.quit_cause = JsonGetInt32(e, "quit_cause");
  v.quit_cause_text = JsonGetStringOr(e, "quit_cause_text", "");
  v.playing_time = JsonGetInt32(e, "playing_time");
  *version = JsonGetStringOr(e, "varn_version", "");
  v.version = version;
  v.operating_system_id = JsonGetInt32(e, "operating_system_id");
  v.geek_code = JsonGetStringOr(e, "geek_code", "");
  v.challenge_week = JsonGetInt16(e, "challenge_game_week");
  v.challenge_year = JsonGetInt16(e, "challenge_game_year");
  v.game_mode = JsonGetInt16(e, "game_mode");
  v.challenge_geek_code = JsonGetStringOr(e, "challenge_game_geek_code", "");
  v.challenge_race = JsonGetInt16(e, "challenge_game_race");
  v.challenge_class = JsonGetInt16(e, "challenge_game_class");
  v.challenge_shop = JsonGetInt16(e, "challenge_game_shop");
  v.challenge_trap = JsonGetInt16(e, "challenge_game_trap");
  v.challenge_corruption = JsonGetInt16(e, "challenge_game_corruption");
  v.challenge_hunger = JsonGetInt16(e, "challenge_game_hunger");
  v.challenge_vault = JsonGetInt16(e, "challenge_game_vault");
  v.challenge_birthday = JsonGetInt16(e, "challenge_game_birthday");
  v.challenge_special = JsonGetInt64(e, "challenge_game_special");
  return v;
}

}  // namespace

// Copies by reading the values and filling them in again. A new member must therefore be added to
// both EntryValues and FillHighscoreEntry, or it is lost as soon as an entry moves to another
// place.
void CopyHighscoreEntry(const JsonNode* source, JsonNode* target) {
  std::string version;
  const HighscoreEntryValues values = EntryValues(source, &version);
  const std::string* id = JsonGetString(source, "id");
  const std::string kept_id = id != nullptr ? *id : std::string();
  FillHighscoreEntry(target, id != nullptr ? &kept_id : nullptr, JsonGetInt64(source, "score"),
                     values);
}

// Joins stamp, score, turns and playing time: 5000, 1200, 340 and 90 give "5000-1200-340-90". A
// negative score is written as 0.
std::string MakeHighscoreId(int64_t score, int turns, int playing_time) {
  // Random number and process id make it unlikely that two games ending in the same second share a
  // stamp. The product is unsigned so that it may wrap: 150000 * 40000 = 6000000000 becomes
  // 1705032704.
  const uint32_t spread =
      static_cast<uint32_t>(Random(200000)) * static_cast<uint32_t>(GetProcessId());
  const uint64_t stamp = static_cast<uint64_t>(CurrentTime()) + spread;
  return Format("%llu-%lld-%d-%d", static_cast<unsigned long long>(stamp),
                static_cast<long long>(score < 0 ? 0 : score), turns, playing_time);
}

// True only when the entry is in the saved file. After false, HighscoreUpdateFailed tells a
// failure from a score that was too low or a game that is not entered.
bool AddHighscoreEntry(const std::string* id, int64_t score, const HighscoreEntryValues& values) {
  State.update_failed = false;
  // Exploration games are not entered, nor is a challenge finished more than once; neither counts
  // as a failure.
  if (Game.GameMode == kGameModeExploration) return false;
  if (Game.GameMode == kGameModeChallenge && ChallengeFinishedCount() > 1) return false;
  if (LockHighscore(1) == 0) {
    // The lock's own log line says why.
    State.update_failed = true;
    return false;
  }
  LoadHighscores();
  // A list that could be neither read nor set aside takes no entry, and
  // tells nothing about the score it needs.
  if (State.damaged_list_kept) {
    State.update_failed = true;
    FreeHighscores();
    UnlockHighscore();
    return false;
  }
  int place = -1;
  for (int i = 0; i < kHighscoreEntryCount; ++i) {
    // Only a strictly lower score gives way, so a tie goes below the older entries. For 500
    // against 900, 500, 500, 0 the place is 3. A score of 0 does not displace an empty place.
    if (JsonGetInt64(HighscoreEntryAt(i), "score") < score) {
      place = i;
      break;
    }
  }
  bool entered = false;
  if (place >= 0) {
    // Runs from the bottom up, so each entry is copied before it is overwritten; the entry in the
    // last place drops out.
    for (int i = kHighscoreEntryCount - 1; i > place; --i) {
      CopyHighscoreEntry(HighscoreEntryAt(i - 1), HighscoreEntryAt(i));
    }
    const std::string new_id =
        id != nullptr ? *id : MakeHighscoreId(score, values.turns, values.playing_time);
    // Has to outlive the fill below, because the values hold only a pointer to it.
    const std::string default_version = VARN_VERSION;
    HighscoreEntryValues filled = values;
    if (filled.version == nullptr) filled.version = &default_version;
    FillHighscoreEntry(HighscoreEntryAt(place), &new_id, score, filled);
    // Set before saving, so that the mark reaches the file as well.
    SetHighscoreModified(true);
    entered = SaveHighscores();
    if (entered) {
      // The rank changes only after a successful save, so the list does not mark a place that was
      // not written.
      last_rank = place;
    } else {
      State.update_failed = true;
    }
  } else {
    State.lowest_score = JsonGetInt64(HighscoreEntryAt(kHighscoreEntryCount - 1), "score");
  }
  // The lock is held from the read to the end of the write; otherwise an entry added by another
  // game in between would be lost.
  FreeHighscores();
  UnlockHighscore();
  return entered;
}

bool HighscoreUpdateFailed() { return State.update_failed; }

// One more than the last place's score, because a tie does not enter: 4000 there means 4001. The
// largest value is returned as it is, since adding 1 would overflow.
int64_t ScoreNeededForHighscore() {
  return State.lowest_score == INT64_MAX ? INT64_MAX : State.lowest_score + 1;
}

int LastHighscoreRank() { return last_rank; }
void SetLastHighscoreRank(int rank) { last_rank = rank; }

int LockHighscore(int saving) { return AcquireSharedFileLock(Lock(), saving); }
void UnlockHighscore() { ReleaseSharedFileLock(Lock()); }
bool IsHighscoreLocked() { return IsSharedFileLockPresent(Lock()); }
bool HighscoreLockHeld() { return Lock().held; }
SharedFileLock& HighscoreLock() { return Lock(); }

bool IsHighscoreListShown() { return State.list_shown; }
void SetHighscoreListShown(bool shown) { State.list_shown = shown; }

// Without a loaded list the answer is false, and the setter below does nothing.
bool IsHighscoreModified() { return State.account != nullptr && JsonGetBool(State.account, "modified"); }

void SetHighscoreModified(bool modified) {
  if (State.account != nullptr) JsonSetBool(State.account, "modified", modified);
}

std::string HighscoreIdsText() {
  JsonPtr root = JsonNewObject();
  JsonNode* ids = JsonAppendMember(root.get(), "highscore_ids", JsonNewArray());
  for (int i = 0; i < kHighscoreEntryCount; ++i) {
    const std::string* id = JsonGetString(HighscoreEntryAt(i), "id");
    // A place without an id gives an empty text, so positions in the array still match places in
    // the list.
    JsonAppendElement(ids, JsonNewString(id != nullptr ? *id : std::string()));
  }
  JsonNode* deleted = JsonAppendMember(root.get(), "deleted_highscore_ids", JsonNewArray());
  if (State.deleted_ids != nullptr) {
    for (const JsonPtr& id : State.deleted_ids->children()) {
      // Elements that are not texts are left out.
      if (id->tag() == JsonTag::kString) JsonAppendElement(deleted, JsonNewString(id->text()));
    }
  }
  return JsonEncode(root.get());
}

// Leaves `text` unchanged when no entry has the id. It searches the loaded list, so one has to be
// loaded first.
bool HighscoreEntryText(const std::string& id, std::string* text) {
  for (int i = 0; i < kHighscoreEntryCount; ++i) {
    const JsonNode* entry = HighscoreEntryAt(i);
    const std::string* entry_id = JsonGetString(entry, "id");
    if (entry_id != nullptr && *entry_id == id) {
      *text = JsonEncode(entry);
      return true;
    }
  }
  return false;
}

// `length` is the whole buffer, including the closing NUL: with 4, "abcdef" becomes "abc". A
// length of 1 gives an empty text.
void CopyHighscoreMember(const JsonNode* entry, char* buffer, const std::string& key,
                         int length) {
  if (buffer == nullptr || length <= 0) return;
  const std::string text = JsonGetStringOr(entry, key, "");
  const size_t count = std::min(text.size(), static_cast<size_t>(length - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
}

bool AddHighscoreEntryFromText(const std::string& text) {
  JsonPtr entry = JsonDecode(text);
  if (entry == nullptr || entry->tag() != JsonTag::kObject) return false;
  // The large numbers come as decimal texts.
  for (const char* key : {"score", "experience", "timestamp", "challenge_game_special"}) {
    const std::string* number = JsonGetString(entry.get(), key);
    JsonSetInt64(entry.get(), key, number != nullptr ? std::strtoll(number->c_str(), nullptr, 10) : 0);
  }
  std::string version;
  const HighscoreEntryValues values = EntryValues(entry.get(), &version);
  const std::string* id = JsonGetString(entry.get(), "id");
  const std::string kept_id = id != nullptr ? *id : std::string();
  // From here the entry is treated like one of this game: it takes the lock, has to earn its place
  // and updates the last rank. A missing id is made anew.
  return AddHighscoreEntry(id != nullptr ? &kept_id : nullptr, JsonGetInt64(entry.get(), "score"),
                           values);
}

}  // namespace varn
