/*
 * Lays out the current game mode's high scores as text, shows them in the pager or writes them to
 * a file, and lets the player read an entry's log or delete the entry. ShowHighscores holds the
 * lock only while it reads the list: it copies scores, ids and logs into the arrays below, and
 * frees the document before the pager opens. The key for viewing a log works from those copies.
 * Deleting takes the lock again and looks for the id in a fresh read. The lines are gathered in
 * the game log's buffer, which is cleared before and after use.
 */
#include "records/highscore_screens.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/folders.h"
#include "core/message_line.h"
#include "core/pager.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/windows.h"
#include "records/game_log.h"
#include "records/highscores.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "state/game_state.h"

namespace varn {

namespace {

constexpr int kHighscoreLogLineWidth = 78;
constexpr int kLogLineLimit = 8192;
// The width of what stands before the text in both lines of an entry: a blank, two digits, the
// marker, ten columns of score and a blank make 15, as do the fifteen '#' of the second line.
// Change them together.
constexpr int kHighscoreEntryIndent = 15;
constexpr const char* kNoLog = "Sorry, the game log is not available.";

// A 0 marks the end of the shown list, so the places must be filled from the top without a gap.
std::array<int64_t, kHighscoreEntryCount> HighscoreScoreTable{};
// The id of the entry of each place of the list last shown.
std::array<std::string, kHighscoreEntryCount> shown_ids;
std::array<std::string, kHighscoreEntryCount> shown_logs;
// Keeps an entry without a log apart from one whose log is an empty text.
std::array<bool, kHighscoreEntryCount> shown_has_log{};
bool list_loaded = false;

void AddHeader() {
  AddGameLogText("\x01Pos   Score    The gory details...\x01\n");
  AddGameLogText("--- ---------- -------------------\n");
}

// The entry's two lines; `marker` is '*' for this game's own entry.
void AddEntryLines(const JsonNode* entry, int place, char marker, bool with_code) {
  SetGameLogIndent(kHighscoreEntryIndent);
  // Place 100 has three digits and drops the leading blank, so the columns stay aligned.
  AddGameLogText("\x01%s%2d%c%10lld \x01", place < 100 ? " " : "", place, marker,
                 static_cast<long long>(JsonGetInt64(entry, "score")));
  AddGameLogText("%s\n", JsonGetStringOr(entry, "text1", "").c_str());
  std::string code;
  if (with_code) {
    code = JsonGetStringOr(entry, Game.GameMode == kGameModeCustomized ? "geek_code"
                                                                       : "challenge_game_geek_code",
                           "");
  }
  if (code.empty()) {
    AddGameLogText("###############%s\n", JsonGetStringOr(entry, "text2", "").c_str());
  } else {
    AddGameLogText("###############%s [%s]\n", JsonGetStringOr(entry, "text2", "").c_str(),
                   code.c_str());
  }
  SetGameLogIndent(0);
}

// Builds the list's lines; the pager's first line and highlight go to
// `top`, `from` and `to`.
void BuildListLines(int* top, int* from, int* to) {
  AddHeader();
  const bool with_code =
      Game.GameMode == kGameModeCustomized || Game.GameMode == kGameModeChallenge;
  const int rank = LastHighscoreRank();
  for (int place = 0; place < kHighscoreEntryCount; ++place) {
    const JsonNode* entry = HighscoreEntryAt(place);
    // A score of 0 ends the list, which matches the 0 that CountShownHighscores stops at.
    if (entry == nullptr || JsonGetInt64(entry, "score") == 0) break;
    HighscoreScoreTable[static_cast<size_t>(place)] = JsonGetInt64(entry, "score");
    shown_ids[static_cast<size_t>(place)] = JsonGetStringOr(entry, "id", "");
    const std::string* log = JsonGetString(entry, "log");
    shown_has_log[static_cast<size_t>(place)] = log != nullptr;
    shown_logs[static_cast<size_t>(place)] = log != nullptr ? *log : std::string();
    const int lines = static_cast<int>(GameLogLines().size());
    // The line count before the entry is added is the index of its first line. With rank 5, `top`
    // is taken at place 2 and `from` at place 5, so three entries stand above the player's own.
    // For ranks 0 to 2 and for no rank (-1), `top` stays -1.
    if (place == rank - 3) *top = lines;
    if (place == rank) *from = lines;
    AddEntryLines(entry, place + 1, place == rank ? '*' : ' ', with_code);
    if (place == rank) *to = static_cast<int>(GameLogLines().size()) - 1;
  }
}

// Must run before each new read; otherwise a read that fails would leave the previous list's ids
// and logs open to viewing and deleting.
void ForgetShownList() {
  HighscoreScoreTable.fill(0);
  for (std::string& id : shown_ids) id.clear();
  for (std::string& log : shown_logs) log.clear();
  shown_has_log.fill(false);
  list_loaded = false;
}

std::vector<std::string> SplitHighscoreLog(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size() && static_cast<int>(lines.size()) < kLogLineLimit) {
    size_t end = text.find('\n', at);
    // The last line may lack its newline. A newline at the very end adds no empty line: for "ab\n"
    // the next start is 3, the size of the text, and the loop ends.
    if (end == std::string::npos) end = text.size();
    // Longer lines are cut at the width, not wrapped.
    lines.push_back(text.substr(at, std::min<size_t>(end - at, kHighscoreLogLineWidth)));
    at = end + 1;
  }
  return lines;
}

}  // namespace

void ShowHighscores() {
  for (;;) {
    if (LockHighscore(0) == 0) {
      const std::string& problem = HighscoreLock().problem;
      // With no problem text the function returns silently.
      if (!problem.empty()) ShowScreenNotice("Hall of fame", problem);
      return;
    }
    ClearGameLog(1);
    ForgetShownList();
    int top = -1, from = -1, to = -1;
    if (ReadHighscoreFile() != 0) {
      list_loaded = true;
      BuildListLines(&top, &from, &to);
    }
    // The entries belong to the document, so the lines and copies have to be complete before it is
    // freed. Unlocking here keeps other games from waiting while the player reads.
    FreeHighscores();
    UnlockHighscore();
    // An empty list offers no key for viewing logs, since HighscoreViewLogKey and its hint depend
    // on this flag.
    SetHighscoreListShown(CountShownHighscores() > 0);
    SetPagerStartLine(top);
    const std::string title =
        Format("%sHALL OF FAME (%s)", HighscoreTitle().c_str(), "local");
    PagerReaction reaction =
        ShowTextPager(title, GameLogLines(), IsGameRunningForWindows(), '#', from, to, true,
                      kLightGray, kNoPagerEvent, kNoPagerEvent);
    SetHighscoreListShown(false);
    ClearGameLog(0);
    FreeGameLogLines();
    // After the GameLog end the list is read and laid out afresh, so a deleted entry is gone from
    // the next display; any other end leaves the screen.
    if (reaction.end != PagerEnd::GameLog) return;
  }
}

std::string DumpHighscores() {
  if (LockHighscore(0) == 0) return "";
  // The result is not needed: with no document loaded HighscoreEntryAt gives null, and the dump
  // holds just the headings.
  ReadHighscoreFile();
  ClearGameLog(1);
  AddGameLogText("-----------------------------[ HALL OF FAME ]-----------------------------\n");
  AddGameLogLine("");
  AddHeader();
  for (int place = 0; place < kHighscoreEntryCount; ++place) {
    const JsonNode* entry = HighscoreEntryAt(place);
    // The dump ends at the first entry without a first text line, whatever its score, while the
    // screen list ends at a score of 0.
    if (entry == nullptr || !IsHighscoreEntryUsed(entry)) break;
    SetGameLogIndent(kHighscoreEntryIndent);
    AddGameLogText("\x01%s%2d %10lld \x01", place + 1 < 100 ? " " : "", place + 1,
                   static_cast<long long>(JsonGetInt64(entry, "score")));
    AddGameLogText("%s\n", JsonGetStringOr(entry, "text1", "").c_str());
    AddGameLogText("###############%s\n", JsonGetStringOr(entry, "text2", "").c_str());
    SetGameLogIndent(0);
  }
  FreeHighscores();
  UnlockHighscore();
  // The text has to be taken from the buffer before the buffer is cleared.
  const std::string name = WriteLogFile(4, GameLogAsText());
  ClearGameLog(0);
  FreeGameLogLines();
  return name;
}

char HighscoreViewLogKey() { return IsHighscoreListShown() ? 'v' : 0; }

std::string HighscoreViewLogHint(const std::string& separator) {
  if (!IsHighscoreListShown()) return "";
  const std::string hint = "\x03\xc6[\x03\xceV\x03\xc6] View game log";
  return separator.empty() ? hint : " " + separator + " " + hint;
}

int CountShownHighscores() {
  int count = 0;
  while (count < kHighscoreEntryCount && HighscoreScoreTable[static_cast<size_t>(count)] != 0) {
    ++count;
  }
  return count;
}

// False means a valid place without a log, and leaves `text` untouched. True comes with either the
// log or the notice that none is available, so the caller shows `text` as it is.
bool ShowHighscoreEntryLog(int index, std::string* text) {
  if (!list_loaded || index < 0 || index >= kHighscoreEntryCount) {
    *text = kNoLog;
    return true;
  }
  if (!shown_has_log[static_cast<size_t>(index)]) return false;
  *text = shown_logs[static_cast<size_t>(index)];
  return true;
}

int ViewHighscoreEntryLog(int prompt_row) {
  const int count = CountShownHighscores();
  // The prompt goes on the row below, unless that row would be off the screen.
  const int row = prompt_row + 1 < GetScreenHeight() ? prompt_row + 1 : prompt_row;
  MoveCursor(0, row);
  ClearToEndOfLine();
  SetTextColor(kBrown);
  PrintAtCursor("Enter the number of the highscore entry: ");
  MoveCursor(50, row);
  PrintAtCursor("(1 - %d)", count);
  SetTextColor(kLightRed);
  MoveCursor(41, row);
  SetTextColor(kLightGray);
  // The player counts from 1, the arrays from 0. An answer of 0 becomes -1, for which
  // ShowHighscoreEntryLog gives its notice and DeleteHighscoreEntry refuses.
  const int index = static_cast<int>(ReadNumber(0, count, 0)) - 1;
  MoveCursor(0, row);
  ClearToEndOfLineAndRefresh();
  std::string text;
  if (!ShowHighscoreEntryLog(index, &text)) {
    text = "Sorry, there is no game log available for this highscore.\n";
  }
  // While the log is on screen the flag is off, so that its pager does not offer to view a log
  // again. It is set back for the list's own pager, which is still running.
  SetHighscoreListShown(false);
  PagerReaction reaction =
      ShowTextPager("Game Log", SplitHighscoreLog(text), IsGameRunningForWindows(), '#', -1, -1,
                    true, kLightGray, kNoPagerEvent, kNoPagerEvent, "", 'D', "Delete");
  SetHighscoreListShown(true);
  if (reaction.end == PagerEnd::Ok && DeleteHighscoreEntry(index)) return 1;
  return 0;
}

bool DeleteHighscoreEntry(int index) {
  if (!list_loaded || index < 0 || index >= CountShownHighscores()) return false;
  const std::string id = shown_ids[static_cast<size_t>(index)];
  // Without an id the entry could not be found again in the fresh read.
  if (id.empty()) return false;
  if (!AskReally("delete this highscore", 0)) return false;
  if (LockHighscore(1) == 0) return false;
  // The list may have changed since it was shown: read it again and find
  // the entry by its id.
  LoadHighscores();
  bool deleted = false;
  for (int i = 0; i < kHighscoreEntryCount; ++i) {
    const std::string* entry_id = JsonGetString(HighscoreEntryAt(i), "id");
    if (entry_id == nullptr || *entry_id != id) continue;
    JsonAppendElement(DeletedHighscoreIds(), JsonNewString(id));
    // Moves the later entries up from the top down, so each is copied before it is overwritten:
    // deleting index 3 copies 4 to 3, then 5 to 4. The last place is left as a double and is
    // cleared afterwards.
    for (int j = i; j + 1 < kHighscoreEntryCount; ++j) {
      CopyHighscoreEntry(HighscoreEntryAt(j + 1), HighscoreEntryAt(j));
    }
    ClearHighscoreEntry(HighscoreEntryAt(kHighscoreEntryCount - 1));
    // Stays false when the id is no longer in the list or the file could not be saved.
    deleted = SaveHighscores();
    break;
  }
  FreeHighscores();
  UnlockHighscore();
  return deleted;
}

void ChooseHighscoreList() {
  NotifyGameEvent(kHighscoreListChooserEvent);
  for (;;) {
    ClearScreen();
    PrintScreenText("\n\n\tSelect the highscore to display:\n");
    PrintScreenText("\n\t\x03\xc6[\x03\xceS\x03\xc6] Standard game highscores\n");
    PrintScreenText("\t\x03\xc6[\x03\xceR\x03\xc6] Roguelike game highscores\n");
    PrintScreenText("\t\x03\xc6[\x03\xceP\x03\xc6] Personalized game highscores\n");
    PrintScreenText("\t\x03\xc6[\x03\xceW\x03\xc6] Weekly challenge game highscores\n");
    PrintScreenText("\t\x03\xc6[\x03\xceN\x03\xc6] Network game highscores\n");
    PrintScreenText("\n\t\x03\xc6[\x03\xceZ\x03\xc6] Exit\n");
    PrintScreenText("\n\n\tYour choice:_");
    RefreshScreen();
    const char key = WaitForUpperKeyIn(" zZsSrRpPwWnN");
    int mode = -1;
    switch (key) {
      case 'S':
        mode = kGameModeStandard;
        break;
      case 'R':
        mode = kGameModeRoguelike;
        break;
      case 'P':
        mode = kGameModeCustomized;
        break;
      case 'W':
        mode = kGameModeChallenge;
        break;
      case 'N':
        mode = kGameModeNetwork;
        break;
      // The blank and Z both end here.
      default:
        NotifyGameEvent(kHighscoreListChosenEvent);
        return;
    }
    // The file and the title are both chosen by the game mode, so it has to be set before the list
    // is shown.
    Game.GameMode = mode;
    ShowHighscores();
  }
}

}  // namespace varn
