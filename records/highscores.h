// The high-score files and their lock file. Each group of game modes keeps
// its hundred best games in a file of the base folder, shared by every game
// that uses that folder: every read and write of a list happens under the
// lock file VARN_HS.LCK.
#pragma once

#include <cstdint>
#include <string>

#include "core/json.h"
#include "records/shared_file_lock.h"

namespace varn {

inline constexpr int kHighscoreEntryCount = 100;
inline constexpr const char* kHighscoreLockName = "VARN_HS.LCK";

// What a finished game gives its high-score entry, in the entry's order. A
// game that is no challenge game keeps -1 in the challenge words, an empty
// challenge code and 0 as the special value.
struct HighscoreEntryValues {
  std::string text1;  // "Gorm. L1 human fighter (M). ..."
  std::string text2;  // "He quit ..."
  std::string name;
  int level = 0;
  std::string race;
  std::string class_name;
  char sex = 'M';
  int64_t experience = 0;
  int turns = 0;
  std::string log;
  std::string date;
  int64_t timestamp = 0;
  int quit_cause = 0;  // the game's end state
  std::string quit_cause_text;
  int playing_time = 0;
  const std::string* version = nullptr;  // none: this build's VARN_VERSION
  int operating_system_id = 0;
  std::string geek_code;  // the game options' code
  int challenge_week = -1;
  int challenge_year = -1;
  int game_mode = 0;
  std::string challenge_geek_code;
  int challenge_race = -1;
  int challenge_class = -1;
  int challenge_shop = -1;
  int challenge_trap = -1;
  int challenge_corruption = -1;
  int challenge_hunger = -1;
  int challenge_vault = -1;
  int challenge_birthday = -1;
  int64_t challenge_special = 0;
};

// The file and the title of the current game mode's list.
std::string HighscoreFileName();
std::string HighscoreTitle();

// Reading and writing the current mode's list in the base folder. A list
// that cannot be read is set aside as "<file>.bad" and a new one starts.
int ReadHighscoreFile();
void ParseHighscoreDocument(const std::string* text);
// Takes an already decoded document as the list (none: an empty list),
// adding the members it lacks.
void AdoptHighscoreDocument(JsonPtr root);
// False when the list could not be written (the old one stays).
bool WriteHighscoreFile();
void LoadHighscores();
bool SaveHighscores();
void FreeHighscores();
// The loaded document and its parts; none while no list is loaded.
JsonNode* HighscoreDocumentRoot();
JsonNode* HighscoreEntries();
JsonNode* HighscoreEntryAt(int index);
JsonNode* DeletedHighscoreIds();
bool IsHighscoreEntryUsed(const JsonNode* entry);

void FillHighscoreEntry(JsonNode* entry, const std::string* id, int64_t score,
                        const HighscoreEntryValues& values);
void ClearHighscoreEntry(JsonNode* entry);
void CopyHighscoreEntry(const JsonNode* source, JsonNode* target);
std::string MakeHighscoreId(int64_t score, int turns, int playing_time);

// Enters the game into the list of its mode (`id` none for a new entry);
// true when it was entered, at place LastHighscoreRank().
bool AddHighscoreEntry(const std::string* id, int64_t score, const HighscoreEntryValues& values);
// Whether the last AddHighscoreEntry failed because its list could not be
// locked, read or written (the log says why); the game's score was then
// compared with nothing.
bool HighscoreUpdateFailed();
// The lowest score of the list plus 1, after a game did not qualify and the
// list could be updated.
int64_t ScoreNeededForHighscore();
// The place 0..99 of this process's last entry, -1 for none.
int LastHighscoreRank();
void SetLastHighscoreRank(int rank);

// The lock of all six lists. LockHighscore returns 1 when held, 0 when
// the player gave up waiting.
int LockHighscore(int saving);
void UnlockHighscore();
bool IsHighscoreLocked();
bool HighscoreLockHeld();
// The lock record, for the waiting screen's texts.
SharedFileLock& HighscoreLock();

// Set while the list screen shows a list with at least one entry.
bool IsHighscoreListShown();
void SetHighscoreListShown(bool shown);

// The exchange of entries with an online service, which this game does not
// have; nothing calls them.
bool IsHighscoreModified();
void SetHighscoreModified(bool modified);
std::string HighscoreIdsText();
// None when no entry has the id.
bool HighscoreEntryText(const std::string& id, std::string* text);
void CopyHighscoreMember(const JsonNode* entry, char* buffer, const std::string& key,
                         int length);
bool AddHighscoreEntryFromText(const std::string& text);

}  // namespace varn
