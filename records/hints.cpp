/*
 * Keeps a per-character record of numbered hints and shows each one once in the "Tutorial" window.
 * An event passes the tutorial check in ReactToGameEventWithHint, is mapped to a hint and a text
 * by ShowEventHint, and goes through ShowHintOnce, which files it in HintTable and adds it to the
 * window. The window and its counter are cleared before a hint is added and shown afterwards, so
 * each display numbers its own hints from 1. ShowPreviousHints replays the history from HintTable,
 * and the chunk functions save that table and load it back.
 */
#include "records/hints.h"

#include <algorithm>
#include <cstdarg>
#include <iterator>
#include <string>
#include <vector>

#include "core/chunk_framing.h"
#include "core/colors.h"
#include "core/failure.h"
#include "core/interface_events.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "core/windows.h"
#include "data/hint_texts.h"
#include "records/game_log.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

// The numbers in history index texts directly when the previous hints are listed, so whatever
// fills history must keep its entries within 0..kHintCount-1.
HintRecord HintTable;

namespace {

constexpr char kHintsTag[] = "GHNT";

// A text is stored with its terminator, but only from two characters on.
constexpr int32_t kShortestStoredText = 2;

// The hint each game event that teaches something shows.
constexpr int kMorePromptHint = 49;
constexpr int kMorePassedWithEnterHint = 66;
constexpr int kItemDiscoveredHint = 50;
constexpr int kMonsterDiscoveredHint = 54;
constexpr int kLevelGainHint = 43;
constexpr int kDeathHint = 44;
constexpr int kToolEquippedHint = 63;
constexpr int kWalkInterruptedHint = 53;
constexpr int kNothingToExploreHint = 52;
constexpr int kDoorKickFailedHint = 65;

// The level-gain hint is meant for the very first level gained.
constexpr int kFirstGainedLevel = 2;
// On these levels items turn up all the time; discovering one teaches nothing.
constexpr int kLevelKindWithoutItemHint1 = 25;
constexpr int kLevelKindWithoutItemHint2 = 44;

// Taken off MapWidth to get the wrapping width of the previous-hints page: a MapWidth of 80 would
// give lines of up to 76 characters.
constexpr int kPreviousHintsMargin = 4;
constexpr int kMessageTextColor = 7;

// Hints added to the "Tutorial" window since it was last cleared.
int hint_window_count = 0;

// Wraps at half the screen's columns, so 80 columns give lines of 40; the lower bound of 2 keeps
// the width usable on a tiny screen. The caller has already made sure that TutorialWindow exists.
void AddWrappedToWindow(const std::string& text) {
  WrapText(text, std::max(2, WindowScreenColumns() / 2),
           [](const std::string& line) { AddWindowLine(TutorialWindow, line); });
}

std::string TitleRule(const std::string& title) { return std::string(title.size(), '-'); }

// Writes the length, then the bytes with their terminator: "Look" takes 4 bytes of length and 5 of
// text. An empty or one-character text is stored as its length alone and comes back empty, which
// LoadHintText relies on to stay in step with the file.
bool SaveHintText(ByteSink& file, const std::string& text) {
  const auto length = static_cast<int32_t>(text.size());
  if (!WriteLittleEndian(file, length)) return false;
  return length < kShortestStoredText || file.WriteBytes(text.c_str(), text.size() + 1);
}

bool LoadHintText(ByteSource& file, std::string& text, std::string* error) {
  int32_t length = 0;
  if (!ReadLittleEndian(file, length)) return RefuseChunk(error, "The file ends inside the hints.");
  // Checked before the buffer is sized from it, so a damaged length can neither turn negative nor
  // demand a huge allocation.
  if (length < 0 || length > kLongestHintText) {
    return RefuseChunk(error, Format("Found a hint text of %d characters.", length));
  }
  text.clear();
  if (length < kShortestStoredText) return true;
  std::string bytes(static_cast<size_t>(length) + 1, '\0');
  if (!file.ReadBytes(bytes.data(), bytes.size())) {
    return RefuseChunk(error, "The file ends inside the hints.");
  }
  if (bytes.back() != '\0') return RefuseChunk(error, "A hint text has no end.");
  text = bytes.c_str();
  return true;
}

// Key texts inside a hint are quoted one by one ('w'-'s').
class KeyTextSeparators {
 public:
  // Tied to a scope so that every way out switches the separators off again. The destructor sets
  // false rather than the earlier value, so an inner object would end the effect for an outer one.
  // Hint texts have to be built while the object lives.
  KeyTextSeparators() { SetKeyTextSeparators(true); }
  ~KeyTextSeparators() { SetKeyTextSeparators(false); }
  KeyTextSeparators(const KeyTextSeparators&) = delete;
  KeyTextSeparators& operator=(const KeyTextSeparators&) = delete;
};

// The finished text goes in as an argument, not as the format, so a percent sign in it is printed
// as it stands.
void ShowEventHintText(int hint, const std::string& text) { ShowHintOnce(hint, "%s", text.c_str()); }

// Closing the window draws the game screen again, which empties the message
// rows; the messages are put back, so that a prompt that waits at its
// "(more)" still shows what it waits on and the last turn's messages can
// still be read.
std::vector<std::string> ReadMessageRows() {
  std::vector<std::string> rows;
  for (int y = 0; y < MapTopRow(); ++y) {
    std::string row;
    for (int x = 0; x < GetScreenWidth(); ++x) {
      const int c = ScreenCharAt(x, y);
      // Anything outside printable ASCII is kept as a space, so each column still yields one
      // character and the text stays aligned.
      row += c >= ' ' && c < 0x7f ? static_cast<char>(c) : ' ';
    }
    // On a blank row the search returns npos, and adding 1 wraps it to 0, so the whole row is
    // erased. A row "Hit.  " finds position 3 and is cut from 4 on.
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

// All rows come back in one plain color without inverse video, since only their characters were
// read. The text color and the cursor are left changed; ShowEventHint restores both after the
// window closes.
void PutBackMessageRows(const std::vector<std::string>& rows) {
  SetInverseVideo(false);
  SetTextColor(kMessageTextColor);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    MoveCursor(0, y);
    ClearToEndOfLine();
    PrintAtCursor("%s", rows[static_cast<size_t>(y)].c_str());
  }
}

}  // namespace

// Emptying the window also resets its counter, so the first hint of the next game again appears
// without a title.
void InitHints() {
  for (std::string& text : HintTable.texts) text.clear();
  std::fill(std::begin(HintTable.shownCounts), std::end(HintTable.shownCounts), 0);
  std::fill(std::begin(HintTable.history), std::end(HintTable.history), 0);
  HintTable.historyCount = 0;
  ClearHintWindow();
  InitQuickHints();
}

void FreeHints() {
  ClearHintWindow();
  FreeQuickHints();
}

void ShowHintOnce(int hint, const char* format, ...) {
  if (hint < 0 || hint >= kHintCount) FatalError("Undefined hint: %d", hint);
  if (HintTable.shownCounts[hint] > 0) return;
  // The shown count lets a hint in only once, but a loaded table may hold any counts and history,
  // so the bound keeps the append inside the array.
  if (HintTable.historyCount < kHintCount) HintTable.history[HintTable.historyCount++] = hint;
  va_list arguments;
  va_start(arguments, format);
  HintTable.texts[hint] = FormatPlainV(kLongestHintText, format, arguments);
  va_end(arguments);
  AddHintToWindow(HintTable.texts[hint]);
  ++HintTable.shownCounts[hint];
}

// A lone hint has no title. When the second arrives, "Hint 1" and its rule are inserted above the
// text already there, then a blank line, "Hint 2" and its rule follow; later hints only append.
// Without a window nothing is counted.
void AddHintToWindow(const std::string& text) {
  if (TutorialWindow == nullptr) return;
  const int count = ++hint_window_count;
  if (count == 1) {
    AddWrappedToWindow(text);
    return;
  }
  if (count == 2) {
    std::vector<std::string>& lines = TutorialWindow->lines;
    lines.insert(lines.begin(), {"Hint 1", TitleRule("Hint 1")});
  }
  const std::string title = Format("Hint %d", count);
  AddWindowLine(TutorialWindow, "");
  AddWindowLine(TutorialWindow, title);
  AddWindowLine(TutorialWindow, TitleRule(title));
  AddWrappedToWindow(text);
}

void ClearHintWindow() {
  if (TutorialWindow != nullptr) ClearWindow(TutorialWindow);
  hint_window_count = 0;
}

void ShowHintWindow() {
  if (TutorialWindow == nullptr) return;
  if (hint_window_count == 0) {
    ShowWindow(TutorialWindow);
    return;
  }
  // Has to happen before ShowWindow, because the rows are already empty once the window has
  // closed.
  const std::vector<std::string> message_rows = ReadMessageRows();
  ShowWindow(TutorialWindow);
  PutBackMessageRows(message_rows);
}

int HintWindowCount() { return hint_window_count; }

// The playing and tutorial checks are made here only; ShowEventHint repeats neither and also
// counts on the key separators set here.
void ReactToGameEventWithHint(int event_id) {
  if (!IsGamePlaying() || !IsTutorialGame()) return;
  KeyTextSeparators separators;
  ShowEventHint(event_id);
}

void ShowEventHint(int event_id) {
  int hint = -1;
  std::string text;
  switch (event_id) {
    case kMorePromptEvent:
      hint = kMorePromptHint;
      break;
    case kMorePassedWithEnterEvent: {
      // The hint names the key that passes the prompt, which depends on the mode: 1 and 3 give
      // "any other key", the rest 'SPACE'.
      const int more_mode = GetMoreMode();
      hint = kMorePassedWithEnterHint;
      text = HintTextOf(hint, {more_mode == 1 || more_mode == 3 ? "any other key" : "'SPACE'"});
      break;
    }
    case kItemDiscoveredEvent:
      // On the two excluded kinds the hint is not marked as shown, so a discovery on another level
      // can still bring it up.
      if (CurrentLevelKind() != kLevelKindWithoutItemHint1 &&
          CurrentLevelKind() != kLevelKindWithoutItemHint2) {
        hint = kItemDiscoveredHint;
      }
      break;
    case kMonsterThreatensEvent: hint = kMonsterDiscoveredHint; break;
    case kLevelGainedEvent:
      if (Game.Vitals.level == kFirstGainedLevel) hint = kLevelGainHint;
      break;
    case kPCDiedEvent: hint = kDeathHint; break;
    case kToolEquippedEvent: hint = kToolEquippedHint; break;
    case kWalkInterruptedEvent: hint = kWalkInterruptedHint; break;
    case kNothingToExploreEvent: hint = kNothingToExploreHint; break;
    case kDoorKickFailedEvent: hint = kDoorKickFailedHint; break;
    default: break;
  }
  // Most events teach nothing; they leave the screen and the window alone.
  if (hint < 0 || HintTable.shownCounts[hint] > 0) return;
  // Still empty for every hint except the one above that fills in a key name.
  if (text.empty()) text = HintTextOf(hint);

  // Showing the window and putting the message rows back move the cursor and change the color, so
  // the state is saved here for whatever was drawing when the event arrived.
  const int x = GetCursorX();
  const int y = GetCursorY();
  const int color = GetTextColor();
  const bool visible = IsCursorVisible();
  ClearHintWindow();
  ShowEventHintText(hint, text);
  ShowHintWindow();
  if (x >= 0 && y >= 0) MoveCursor(x, y);
  SetCursorVisible(visible);
  SetTextColor(color);
  SetHighlight(true);
}

// Marks the hint as shown without entering it in the history or keeping its text, so it does not
// count for HasShownHints.
bool ShowScreenHint(int hint) {
  if (hint != kInventoryScreenHint && hint != kBackpackScreenHint) {
    FatalError("Undefined spontaneous hint: %d", hint);
  }
  if (!IsTutorialGame() || HintTable.shownCounts[hint] > 0) return false;
  KeyTextSeparators separators;
  ClearHintWindow();
  AddHintToWindow(HintTextOf(hint));
  ShowHintWindow();
  ++HintTable.shownCounts[hint];
  return true;
}

// Numbers follow the order of showing, not the hint table: after three hints the page reads "Hint
// 3", "Hint 2", "Hint 1". A single hint stands without title. Log 1 serves as the page's buffer
// and is emptied before and after use.
void ShowPreviousHints() {
  ClearGameLog(1);
  const int count = HintTable.historyCount;
  if (count == 0) AddGameLogLine("No hints shown so far.");
  for (int i = count - 1; i >= 0; --i) {
    if (count > 1) {
      if (i != count - 1) {
        AddGameLogLine("");
        AddGameLogLine("");
      }
      const std::string title = Format("Hint %d", i + 1);
      AddGameLogLine(title);
      AddGameLogLine(TitleRule(title));
    }
    WrapText(HintTable.texts[HintTable.history[i]], std::max(2, MapWidth - kPreviousHintsMargin),
             [](const std::string& line) { AddGameLogLine(line); });
  }
  int result = -1;
  // The newest hint stands first: the list opens at its top.
  ShowGameLogPage(&result, "Previous Hints", 1, 0);
  ClearGameLog(1);
  RedrawGameScreen();
}

bool HasShownHints() { return HintTable.historyCount > 0; }

// The order of the fields is the file format and must match LoadHintsChunk. The leading count lets
// a build with more hints read the chunk.
bool SaveHintsChunk(ByteSink& file) {
  if (!WriteChunkHeader(kHintsTag, 1, file) || !WriteLittleEndian<int32_t>(file, kHintCount)) {
    return false;
  }
  for (const std::string& text : HintTable.texts) {
    if (!SaveHintText(file, text)) return false;
  }
  return WriteLittleEndian(file, HintTable.historyCount) &&
         WriteLittleEndianValues(file, HintTable.shownCounts, kHintCount) &&
         WriteLittleEndianValues(file, HintTable.history, kHintCount);
}

bool LoadHintsChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kHintsTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the hints.");
  // Fewer hints than this build knows are accepted: with 60 stored, hints 60 and up keep an empty
  // text and a zero count, so they can still be shown.
  if (count < 0 || count > kHintCount) {
    return RefuseChunk(error, Format("VARN %s only uses %d hints compared to the %d hints contained "
                                     "in the save file for this character.",
                                     kShortVersionText, kHintCount, count));
  }
  // Everything is read into a local record and copied to HintTable at the very end, so a refused
  // chunk leaves the current hints untouched.
  HintRecord read{};
  for (int hint = 0; hint < count; ++hint) {
    if (!LoadHintText(file, read.texts[hint], error)) return false;
  }
  int32_t history[kHintCount] = {};
  if (!ReadLittleEndian(file, read.historyCount) ||
      !ReadLittleEndianValues(file, read.shownCounts, static_cast<size_t>(count)) ||
      !ReadLittleEndianValues(file, history, static_cast<size_t>(count))) {
    return RefuseChunk(error, "The file ends inside the hints.");
  }
  if (read.historyCount < 0 || read.historyCount > kHintCount) {
    return RefuseChunk(error, Format("The hint history of this character claims %d entries, but "
                                     "there can be at most %d.",
                                     read.historyCount, kHintCount));
  }
  // Only the entries the file holds count, and only those that name a hint.
  const int entries = std::min<int>(read.historyCount, count);
  // Closes the gaps while keeping the order: four entries 49, -1, 50, 54 become 49, 50, 54 with a
  // count of 3.
  int kept = 0;
  for (int k = 0; k < entries; ++k) {
    if (history[k] >= 0 && history[k] < kHintCount) read.history[kept++] = history[k];
  }
  read.historyCount = static_cast<int16_t>(kept);
  HintTable = read;
  return true;
}

}  // namespace varn
