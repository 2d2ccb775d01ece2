#include "session/saved_game_chooser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <tuple>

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
#include "session/game_modes.h"
#include "session/game_state.h"
#include "session/game_state_chunk.h"
#include "session/main_menu.h"
#include "session/save_checksum.h"
#include "session/save_file_stream.h"
#include "session/saved_games.h"
#include "world/walk_tracking.h"

namespace varn {

int NoSavedGamesFound = 0;

namespace {

constexpr size_t kMostSavedGames = 99;
constexpr int kLongestPage = 20;
constexpr char kSaveExtension[] = ".svg";
constexpr char kEmergencyExtension[] = ".emg";
constexpr int kBrown = 6;
constexpr int kYellow = 14;
constexpr int kWhite = 15;

// The short codes of the game modes 0..6.
constexpr const char* kModeCodeTable[] = {"Tut", "Rog", "Exp", "Net", "Cha", "Cus", "Eas"};
constexpr int kModeCount = static_cast<int>(std::size(kModeCodeTable));

std::string chosen_emergency_save;

std::string SaveFolderPath(const std::string& name) { return GetPathSlot(SaveFolder) + "/" + name; }

bool HasExtension(const std::string& file, const char* extension) {
  const size_t length = std::strlen(extension);
  return file.size() > length && file.compare(file.size() - length, length, extension) == 0;
}

// The file's name without its extension: the base its copies share.
std::string FileBase(const std::string& file) { return file.substr(0, file.find('.')); }

// The peek's values become an entry, unless one of them is none a game
// could have saved: a file may come from anywhere, and these values index
// the name tables.
bool DescribePeekedGame(const std::string& file, SavedGameEntry& entry) {
  const PCIdentity& who = Game.Identity;
  const int level = Game.Vitals.level;
  if (who.race < 0 || who.race >= kRaceCount || who.classIndex < 0 ||
      who.classIndex >= kPCClassCount || who.gender < 0 || who.gender > 2 || level < 1 ||
      level > kMaxPCLevel || Game.GameMode < 0 || Game.GameMode >= kModeCount) {
    LogWarning("Saved game '%s' describes no possible character; it is not listed.", file.c_str());
    return false;
  }
  entry.name.assign(who.name, strnlen(who.name, sizeof who.name));
  std::string class_name = ClassName(who.classIndex);
  if (!class_name.empty()) {
    class_name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(class_name[0])));
  }
  entry.description = Format("a %smale level %d %s %s", who.gender == 0 ? "" : "fe", level,
                             RaceAdjective(who.race).c_str(), class_name.c_str());
  entry.file = file;
  entry.mode_name = GameModeName(Game.GameMode);
  entry.mode_code = kModeCodeTable[Game.GameMode];
  return true;
}

// Reads the file's header and the game state's peek. A file that cannot be
// read is logged and left out: the list shows what can be loaded.
bool PeekSavedGame(const std::string& file, SavedGameEntry& entry) {
  SaveFileStream stream;
  if (!stream.OpenForReading(SaveFolderPath(file))) {
    LogWarning("Could not scan '%s'. %s", file.c_str(), stream.error().c_str());
    return false;
  }
  const bool listed = IsValidSaveFile(stream) == 1 && LoadGameStateChunk(stream, 1) &&
                      DescribePeekedGame(file, entry);
  if (!stream.Close()) {
    LogWarning("Could not end scanning '%s'. %s", file.c_str(), stream.error().c_str());
    return false;
  }
  return listed;
}

// The saved games and crash saves of the save folder, in the order the
// folder yields them (one pass: a scan cannot be read twice).
std::vector<std::string> SaveFolderFiles() {
  std::vector<std::string> files;
  OpenSaveFolderScan();
  for (std::string name = NextSaveFolderEntry(); !name.empty(); name = NextSaveFolderEntry()) {
    const size_t dot = name.find('.');
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    if (extension == kSaveExtension || extension == kEmergencyExtension) files.push_back(name);
  }
  CloseSaveFolderScan();
  return files;
}

bool EntryLess(const SavedGameEntry& a, const SavedGameEntry& b) {
  return std::tie(a.name, a.description, a.file, a.mode_name, a.mode_code) <
         std::tie(b.name, b.description, b.file, b.mode_name, b.mode_code);
}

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
    const std::string line =
        Colored(kBrown, "  [") + Colored(kYellow, std::string(1, static_cast<char>('A' + k))) +
        Colored(kBrown, "] - ") + Colored(kWhite, entry.name + ", " + entry.description) +
        Colored(kYellow, " (" + entry.mode_code + ", " + entry.file + ")") + "\n";
    PrintScreenText("%s", line.c_str());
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

// Removes the entry's file, and with a saved game the copies of its own
// base; a crash save's entry stands for that file alone.
void DeleteSavedGame(const SavedGameEntry& entry) {
  DeleteSaveFile(entry.file);
  if (HasExtension(entry.file, kEmergencyExtension)) return;
  const std::string base = FileBase(entry.file);
  DeleteSaveFile(base + ".bak");
  DeleteSaveFile(base + kEmergencyExtension);
  for (int slot = 1; slot <= kAutoSaveSlots; ++slot) DeleteSaveFile(Format("%s.au%d", base.c_str(), slot));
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
  if (!AskDoYouWant("delete the saved game '%s'", 0, entry.name.c_str())) return false;
  DeleteSavedGame(entry);
  ShowInfoBox("Saved game deleted", "The saved game '%s' was successfully deleted.",
              entry.name.c_str());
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
        if (!entry.name.empty()) {
          SetCharacterName(entry.name);
          if (HasExtension(entry.file, kEmergencyExtension)) chosen_emergency_save = entry.file;
        }
        return ListOutcome::kPicked;
      }
    }
  }
}

}  // namespace

std::vector<SavedGameEntry> ScanSavedGames() {
  std::vector<SavedGameEntry> list;
  for (const std::string& file : SaveFolderFiles()) {
    if (list.size() >= kMostSavedGames) break;
    SavedGameEntry entry;
    if (PeekSavedGame(file, entry)) list.push_back(std::move(entry));
  }
  std::sort(list.begin(), list.end(), EntryLess);
  // The peeks wrote into the one game record.
  Game = NewGameState();
  return list;
}

void ChooseSavedGame() {
  chosen_emergency_save.clear();
  for (;;) {
    NotifyGameEvent(151);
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
    NotifyGameEvent(152);
    EndLiteralText();
    ClearScreen();
    return;
  }
}

std::string TakeChosenEmergencySave() {
  std::string file;
  file.swap(chosen_emergency_save);
  return file;
}

}  // namespace varn
