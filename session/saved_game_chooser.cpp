#include "session/saved_game_chooser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "character/player_character.h"
#include "core/colors.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "session/game_lock.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/game_state_chunk.h"
#include "session/main_menu.h"
#include "session/save_checksum.h"
#include "session/save_file_stream.h"
#include "session/saved_games.h"
#include "state/genders.h"
#include "world/walk_tracking.h"

namespace varn {

int NoSavedGamesFound = 0;

namespace {

constexpr size_t kMostSavedGames = 99;
constexpr int kLongestPage = 20;
constexpr char kSaveExtension[] = ".svg";
constexpr char kEmergencyExtension[] = ".emg";
constexpr char kBackupExtension[] = ".bak";
constexpr size_t kLetterColumns = 8;  // "  [A] - "

// The short codes of the game modes 0..6.
constexpr const char* kModeCodeTable[] = {"Tut", "Rog", "Exp", "Net", "Cha", "Cus", "Eas"};
constexpr int kModeCount = static_cast<int>(std::size(kModeCodeTable));

std::string chosen_save_file;

std::string SaveFolderPath(const std::string& name) { return GetPathSlot(SaveFolder) + "/" + name; }

bool HasExtension(const std::string& file, const char* extension) {
  const size_t length = std::strlen(extension);
  return file.size() > length && file.compare(file.size() - length, length, extension) == 0;
}

// The file's name without its extension: the base its copies share.
std::string FileBase(const std::string& file) { return file.substr(0, file.find('.')); }

std::string AutoSaveExtension(int slot) { return Format(".au%d", slot); }

bool IsAutoSaveFile(const std::string& file) {
  const size_t dot = file.find('.');
  if (dot == std::string::npos || dot == 0) return false;
  for (int slot = 1; slot <= kAutoSaveSlots; ++slot) {
    if (file.compare(dot, std::string::npos, AutoSaveExtension(slot)) == 0) return true;
  }
  return false;
}

// The peek's values become the entry's, unless one of them is none a game
// could have saved: a file may come from anywhere, and these values index
// the name tables.
bool DescribePeekedGame(SavedGameEntry& entry) {
  const PCIdentity& who = Game.Identity;
  const int level = Game.Vitals.level;
  if (who.race < 0 || who.race >= kRaceCount || who.classIndex < 0 ||
      who.classIndex >= kPCClassCount || who.gender < 0 || who.gender > kNeuter || level < 1 ||
      level > kMaxPCLevel || Game.GameMode < 0 || Game.GameMode >= kModeCount) {
    return false;
  }
  entry.name.assign(who.name, strnlen(who.name, sizeof who.name));
  std::string class_name = ClassName(who.classIndex);
  if (!class_name.empty()) {
    class_name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(class_name[0])));
  }
  entry.description = Format("a %smale level %d %s %s", who.gender == kMale ? "" : "fe", level,
                             RaceAdjective(who.race).c_str(), class_name.c_str());
  entry.mode_name = GameModeName(Game.GameMode);
  entry.mode_code = kModeCodeTable[Game.GameMode];
  entry.turn = Game.Vitals.turnCounter;
  return true;
}

// What a peek writes into the one game record (LoadGameStateChunk's peek
// form): the identity, the level slot, the character level, the turn, the
// game mode and every level's check value. Kept while the folder is scanned
// and put back after, so that no peeked game leaks into the next one; a
// fresh record instead touched all five megabytes of it just before a load
// wrote them again.
class PeekedWordsKeeper {
 public:
  PeekedWordsKeeper()
      : identity_(Game.Identity),
        row_(Game.CurrentLevelRow),
        column_(Game.CurrentLevelColumn),
        level_(Game.Vitals.level),
        turn_(Game.Vitals.turnCounter),
        mode_(Game.GameMode) {
    for (int slot = 0; slot < kLevelSlots; ++slot) {
      check_values_[static_cast<size_t>(slot)] = Game.LevelInfoTable[slot].check_value;
    }
  }
  PeekedWordsKeeper(const PeekedWordsKeeper&) = delete;
  PeekedWordsKeeper& operator=(const PeekedWordsKeeper&) = delete;
  ~PeekedWordsKeeper() {
    Game.Identity = identity_;
    Game.CurrentLevelRow = row_;
    Game.CurrentLevelColumn = column_;
    Game.Vitals.level = level_;
    Game.Vitals.turnCounter = turn_;
    Game.GameMode = mode_;
    for (int slot = 0; slot < kLevelSlots; ++slot) {
      Game.LevelInfoTable[slot].check_value = check_values_[static_cast<size_t>(slot)];
    }
  }

 private:
  PCIdentity identity_;
  int16_t row_;
  int16_t column_;
  int16_t level_;
  int32_t turn_;
  int32_t mode_;
  std::array<int16_t, kLevelSlots> check_values_;
};

// Peeks at the file's header and at the few values of its game state that
// its line shows. A file that cannot be loaded is marked with the reason.
SavedGameEntry PeekSavedGame(const std::string& file) {
  SavedGameEntry entry;
  entry.file = file;
  SaveFilePeek peek;
  const auto cut_or = [&peek](const char* otherwise) {
    return peek.ran_short() ? Format("the file ends after %lld bytes", peek.size()) : std::string(otherwise);
  };
  if (!peek.Open(SaveFolderPath(file))) {
    entry.damage = peek.error();
  } else if (peek.size() == 0) {
    entry.damage = "the file is empty";
  } else if (IsValidSaveFile(peek) != 1) {
    entry.damage = cut_or("it holds no saved game");
  } else if (!LoadGameStateChunk(peek, 1)) {
    entry.damage = cut_or("its game state is of an unknown version");
  } else if (Game.Identity.name[0] == '\0') {
    entry.damage = "its character has no name";
  } else if (SaveFileBaseName(Game.Identity.name).empty()) {
    entry.damage = "its character's name begins with '.'";
  } else if (!DescribePeekedGame(entry)) {
    entry.damage = "it describes no possible character";
  }
  if (!entry.damage.empty()) {
    LogWarning("Saved game '%s' cannot be loaded: %s.", file.c_str(), entry.damage.c_str());
  }
  return entry;
}

// The saved games, crash saves and backups of the save folder, in the
// order the folder yields them (one pass: a scan cannot be read twice).
std::vector<std::string> SaveFolderFiles() {
  std::vector<std::string> files;
  OpenSaveFolderScan();
  for (std::string name = NextSaveFolderEntry(); !name.empty(); name = NextSaveFolderEntry()) {
    const size_t dot = name.find('.');
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    if (extension == kSaveExtension || extension == kEmergencyExtension ||
        extension == kBackupExtension || IsAutoSaveFile(name)) {
      files.push_back(name);
    }
  }
  CloseSaveFolderScan();
  return files;
}

// Of each character's auto-saves the newest that can be loaded, where it was
// written after the character's save and backup: the game went on past them
// and was never saved again (its program was killed, or lost its terminal).
// Auto-saves are the game's own spare copies, so one that cannot be loaded
// is passed over rather than listed.
std::map<std::string, SavedGameEntry> AutoSavesToOffer(const std::vector<std::string>& files) {
  std::map<std::string, std::vector<std::pair<long long, std::string>>> by_base;
  for (const std::string& file : files) {
    if (!IsAutoSaveFile(file)) continue;
    by_base[FileBase(file)].emplace_back(FileModificationTime(SaveFolderPath(file)), file);
  }
  std::map<std::string, SavedGameEntry> offered;
  for (auto& [base, auto_saves] : by_base) {
    const long long save = FileModificationTime(SaveFolderPath(base + kSaveExtension));
    const long long backup = FileModificationTime(SaveFolderPath(base + kBackupExtension));
    std::sort(auto_saves.rbegin(), auto_saves.rend());
    for (const auto& [written, file] : auto_saves) {
      if (written <= std::max(save, backup)) break;
      SavedGameEntry entry = PeekSavedGame(file);
      if (entry.damage.empty()) {
        offered.emplace(base, std::move(entry));
        break;
      }
    }
  }
  return offered;
}

bool EntryLess(const SavedGameEntry& a, const SavedGameEntry& b) {
  return std::tie(a.name, a.description, a.file, a.mode_name, a.mode_code) <
         std::tie(b.name, b.description, b.file, b.mode_name, b.mode_code);
}

// What the list calls an entry: the character, or the file when it cannot
// be read.
std::string EntryLabel(const SavedGameEntry& entry) { return entry.name.empty() ? entry.file : entry.name; }

// "A" for one game, else "A-" and the last letter a page can show.
std::string LetterRange(int count, int page_size) {
  if (count == 1) return "A";
  return Format("A-%c", 'A' + std::min(page_size, count) - 1);
}

std::string Colored(int color, const std::string& text) { return ColorCode(color) + text; }

void ShowListPage(const std::vector<SavedGameEntry>& list, int first, int page_size) {
  ClearScreen();
  SetColoredText(true);
  SetTextColor(kBrown);
  const std::string dashes(static_cast<size_t>(std::max(0, (MapWidth - 23) / 2)), '-');
  PrintScreenText("%s Available Saved Games %s", dashes.c_str(), dashes.c_str());
  if (GetCursorX() != 0) PrintScreenText("\n");
  PrintScreenText("\n\n");
  for (int k = 0; k < page_size && first + k < static_cast<int>(list.size()); ++k) {
    const SavedGameEntry& entry = list[static_cast<size_t>(first + k)];
    std::string line = Colored(kBrown, "  [") +
                       Colored(kYellow, std::string(1, static_cast<char>('A' + k))) +
                       Colored(kBrown, "] - ");
    if (!entry.damage.empty()) {
      line += Colored(kWhite, entry.file) + Colored(kYellow, ", damaged: " + entry.damage);
    } else {
      const std::string mark = entry.IsCrashSave()  ? Format(", crash save, turn %d", entry.turn)
                               : entry.IsAutoSave() ? Format(", auto-save, turn %d", entry.turn)
                                                    : "";
      const std::string tail = " (" + entry.mode_code + ", " + entry.file + ")";
      // One row each (the screen text keeps the last column and one more
      // free before a line end): the description gives way to the rest.
      const size_t others = kLetterColumns + entry.name.size() + 2 + mark.size() + tail.size();
      const int room = MapWidth - 2 - static_cast<int>(others);
      std::string description = entry.description;
      if (static_cast<int>(description.size()) > std::max(room, 0)) {
        description = room > 3 ? description.substr(0, static_cast<size_t>(room - 3)) + "..." : "";
      }
      line += Colored(kWhite, entry.name + ", " + description + mark) + Colored(kYellow, tail);
    }
    PrintScreenText("%s\n", line.c_str());
  }
}

// Asks for a listed letter of the page (or the other keys); returns the key.
char AskKey(const std::string& prompt, const std::string& other_keys, int shown) {
  std::string keys = other_keys;
  for (int k = 0; k < shown; ++k) keys += static_cast<char>('A' + k);
  PrintScreenText("%s", prompt.c_str());
  RefreshScreen();
  const char key = PromptUpperKeyIn(keys);
  PutCharAndRefresh(key);
  return key;
}

std::string KeyPrompt(const std::string& lead, const std::string& range, bool with_paging) {
  std::string text = Colored(kBrown, lead + "([") + Colored(kYellow, range) + Colored(kBrown, "], ");
  if (with_paging) {
    text += Colored(kBrown, "[") + Colored(kYellow, "+-") + Colored(kBrown, "] Paging, [") +
            Colored(kYellow, "X") + Colored(kBrown, "] Delete, ");
  }
  return text + Colored(kBrown, "[") + Colored(kYellow, "Z ") + Colored(kBrown, "] Exit): ");
}

// The files that go with an entry: its own; for a save its backup unless the
// list shows that (the next start would bring the save back from it); for
// an auto-save the character's other auto-saves, which would otherwise come
// up in its place one by one; and once no other line of the character is
// left, the backup and the auto-saves as well. Only the files that are
// there.
std::vector<std::string> FilesOfEntry(const std::vector<SavedGameEntry>& list,
                                      const SavedGameEntry& entry) {
  const std::string base = FileBase(entry.file);
  bool others_listed = false;
  bool backup_listed = false;
  for (const SavedGameEntry& other : list) {
    if (&other == &entry || FileBase(other.file) != base) continue;
    others_listed = true;
    backup_listed = backup_listed || HasExtension(other.file, kBackupExtension);
  }
  std::vector<std::string> candidates = {entry.file};
  if ((HasExtension(entry.file, kSaveExtension) && !backup_listed) || !others_listed) {
    candidates.push_back(base + kBackupExtension);
  }
  if (!others_listed || entry.IsAutoSave()) {
    for (int slot = 1; slot <= kAutoSaveSlots; ++slot) candidates.push_back(base + AutoSaveExtension(slot));
  }
  std::vector<std::string> files;
  for (const std::string& file : candidates) {
    if (std::find(files.begin(), files.end(), file) == files.end() && FileExists(SaveFolderPath(file))) {
      files.push_back(file);
    }
  }
  return files;
}

std::string JoinedFileNames(const std::vector<std::string>& files) {
  std::string text;
  for (const std::string& file : files) text += (text.empty() ? "" : ", ") + file;
  return text;
}

enum class ListOutcome { kLeft, kPicked, kDeleted };

// The delete question of the list; true when a game was deleted.
bool AskDeletion(const std::vector<SavedGameEntry>& list, int first, int shown,
                 const std::string& range) {
  MoveCursor(0, GetCursorY());
  ClearToEndOfLine();
  const char key = AskKey(KeyPrompt("\tSelect letter of saved game to delete ", range, false), "Z ", shown);
  if (key == 'Z' || key == ' ') return false;
  const SavedGameEntry& entry = list[static_cast<size_t>(first + (key - 'A'))];
  const std::string label = EntryLabel(entry);
  if (!AskDoYouWant("delete the saved game '%s' (%s)", 0, label.c_str(), entry.file.c_str())) {
    return false;
  }
  if (IsBaseInPlayElsewhere(FileBase(entry.file))) {
    ShowInfoBox("Saved game in play", "The game of '%s' is in play elsewhere. Its files stay.",
                label.c_str());
    return false;
  }
  const std::vector<std::string> files = FilesOfEntry(list, entry);
  for (const std::string& file : files) DeleteSaveFile(file);
  ShowInfoBox("Saved game deleted", "The saved game '%s' was successfully deleted.\n\nRemoved: %s.",
              label.c_str(), JoinedFileNames(files).c_str());
  return true;
}

ListOutcome RunList(const std::vector<SavedGameEntry>& list, int page_size) {
  const int count = static_cast<int>(list.size());
  const std::string range = LetterRange(count, page_size);
  int first = 0;
  for (;;) {
    ShowListPage(list, first, page_size);
    const int shown = std::min(page_size, count - first);
    const char key = AskKey(KeyPrompt("\n\n\tSelect a letter ", range, true), "+-XZ ", shown);
    switch (key) {
      case '+':
        first = std::max(0, std::min(first + page_size, count - page_size));
        break;
      case '-':
        first = std::max(0, first - page_size);
        break;
      case 'Z':
      case ' ':
        return ListOutcome::kLeft;
      case 'X':
        if (AskDeletion(list, first, shown, range)) return ListOutcome::kDeleted;
        break;
      default: {
        if (GetDisplayMode() != 1) break;
        const SavedGameEntry& entry = list[static_cast<size_t>(first + (key - 'A'))];
        if (!entry.damage.empty()) {
          ShowInfoBox("Damaged saved game", "'%s' cannot be loaded: %s.", entry.file.c_str(),
                      entry.damage.c_str());
          break;
        }
        if (!entry.name.empty()) {
          SetCharacterName(entry.name);
          chosen_save_file = entry.file;
        }
        return ListOutcome::kPicked;
      }
    }
  }
}

}  // namespace

bool SavedGameEntry::IsCrashSave() const { return HasExtension(file, kEmergencyExtension); }

bool SavedGameEntry::IsAutoSave() const { return IsAutoSaveFile(file); }

std::vector<SavedGameEntry> ScanSavedGames() {
  const PeekedWordsKeeper kept;
  const std::vector<std::string> files = SaveFolderFiles();
  // Whether a save can be loaded decides whether its backup is offered.
  std::map<std::string, SavedGameEntry> saves;
  for (const std::string& file : files) {
    if (HasExtension(file, kSaveExtension)) saves.emplace(FileBase(file), PeekSavedGame(file));
  }
  const std::map<std::string, SavedGameEntry> auto_saves = AutoSavesToOffer(files);
  std::vector<SavedGameEntry> list;
  for (const std::string& file : files) {
    if (list.size() >= kMostSavedGames) break;
    const auto save = saves.find(FileBase(file));
    if (HasExtension(file, kSaveExtension)) {
      list.push_back(save->second);
    } else if (IsAutoSaveFile(file)) {
      const auto offered = auto_saves.find(FileBase(file));
      if (offered != auto_saves.end() && offered->second.file == file) list.push_back(offered->second);
    } else if (HasExtension(file, kEmergencyExtension) || save == saves.end() ||
               !save->second.damage.empty()) {
      list.push_back(PeekSavedGame(file));
    }
  }
  std::sort(list.begin(), list.end(), EntryLess);
  return list;
}

void ChooseSavedGame() {
  chosen_save_file.clear();
  for (;;) {
    NotifyGameEvent(kSavedGameChooserShownEvent);
    SetCharacterName("");
    const int page_size = std::min(kLongestPage, MapHeight - 9);
    const std::vector<SavedGameEntry> list = ScanSavedGames();
    if (list.empty()) {
      NoSavedGamesFound = 1;
      return;
    }
    BeginLiteralText();
    const ListOutcome outcome = RunList(list, page_size);
    if (outcome == ListOutcome::kDeleted) {
      EndLiteralText();
      continue;
    }
    if (outcome == ListOutcome::kLeft) SetCharacterName("");
    NotifyGameEvent(kSavedGameChooserLeftEvent);
    EndLiteralText();
    ClearScreen();
    return;
  }
}

std::string TakeChosenSaveFile() {
  std::string file;
  file.swap(chosen_save_file);
  return file;
}

}  // namespace varn
