/*
 * Turns formatted game messages into words on the message rows and moves finished rows into the
 * history. The Print functions feed EmitMessage, which may capture, recolour, replace, drop or
 * defer a text; what remains goes to PutMessageText, which splits it into words for PlaceWord. A
 * full row goes through EndMessageLine, which waits in ShowMorePrompt or goes straight to
 * FlushMessageLine. Modes 0 and 1 write on two rows at the top, mode 2 on the bottom row of a
 * history area. One shared state object carries the cursor, the row's text and the wait flags
 * between calls.
 */
#include "core/message_line.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <vector>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/interface_events.h"
#include "core/message_buffer.h"
#include "core/message_colors.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"

namespace varn {

namespace {

// Applied to the formatted text and again once a prefix stands before it.
constexpr int kMessageFormatLimit = 5000;
constexpr int kQuotedFormatLimit = 400;
constexpr int kDefaultColor = -1;

struct DeferredMessage {
  std::string text;
  int color = kDefaultColor;
  // The skip state at the time the message was held; it is put back in force when the message is
  // shown.
  bool enter_skip = false;
};

// While a row is being filled, column, row and line_text describe the same place: code that puts
// characters on the row must also add them to line_text and their printable count to column, or
// the word wrap and the history no longer match the screen.
struct MessageLineState {
  int buffer_mode = 0;
  int more_mode = 0;
  int column = 0;  // where the next word goes
  int row = 0;
  bool pending = false;  // text stands on the line and is not flushed
  std::string line_text;
  bool forced = false;
  bool enter_skip = false;
  bool unskippable = false;
  // Set while ShowMorePrompt runs; ClearScreen then leaves the line and its cursor alone, because
  // the prompt still has to flush them.
  bool in_prompt = false;
  bool monster_action = false;
  bool more_requested = false;
  // Rows counted by CheckMessageAreaFull since the last prompt or flush.
  int area_count = 0;
  bool deferral = false;
  std::vector<DeferredMessage> deferred;
  bool capture = false;
  std::string captured;
  bool low_hit_point_warning = false;
  // The text on the line ended with a '~' (a name's apposition marker) that
  // the next message decides: a comma when the sentence goes on.
  bool marker_held = false;
  MessageLineHooks hooks;
};

MessageLineState line;

// A hook that is not set counts as a no.
bool Ask(bool (*hook)()) { return hook != nullptr && hook(); }

// The rows of the game's screen: the size in use, also in a taller window,
// so that the status lines stay above the condition line (at the window's
// foot they would stand apart from it, or on it one or two rows down); never
// more rows than the terminal has.
int ScreenRows() { return IsScreenOpen() ? std::min(GetScreenHeight(), MapHeight) : MapHeight; }

bool IsAreaMode() { return line.buffer_mode == 2; }

int FirstRow() { return MessageLineRow(); }

void MoveToMessagePosition() { MoveCursor(line.column, line.row); }

void ClearRow(int y) {
  MoveCursor(0, y);
  ClearToEndOfLine();
}

void ClearMessageRows() {
  ClearRow(FirstRow());
  ClearRow(FirstRow() + 1);
}

// Hands the words of the row to the history and empties the row's text.
void CommitLineText() {
  if (line.line_text.empty()) return;
  // The text is taken out of the state before the history gets it: a new history row can lead
  // through CheckMessageAreaFull and ShowMorePrompt back to this function, which would otherwise
  // store the same row twice.
  std::string text = line.line_text;
  line.line_text.clear();
  AddToMessageBuffer(text);
}

// Writes the characters of a word: colour codes in it take effect while
// colour output is on, other control bytes are not shown.
void WriteWord(const std::string& word) {
  for (size_t i = 0; i < word.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    // A colour code is this byte and one more that holds the colour less 64 as a signed value:
    // byte 199 reads as -57 and gives colour 7. The second byte is skipped even when colours are
    // off, so it is not shown as a character.
    if (c == '\x03' && i + 1 < word.size()) {
      if (IsColoredText()) SetTextColor(static_cast<signed char>(word[i + 1]) + 64);
      ++i;
    } else if (c >= 32) {
      PutChar(c);
    }
  }
}

// The longest piece of a word that fits on an empty row beside " (more)".
int LongestPiece() { return MapWidth - 8 > 1 ? MapWidth - 8 : 1; }

// Wraps first when the piece does not fit, then writes it to the screen and to line_text alike.
// The word must not be empty, as its first character is looked at.
void PlaceWordPiece(const std::string& word, int color, bool glued) {
  const int width = MapWidth;
  int length = PrintableLength(word);
  int x = line.column;
  // One column is kept free at the end, and one more is counted for the blank before the word
  // unless the row is empty.
  int needed = x + 1 + length + (x > 0 ? 1 : 0);
  if (IsAreaMode() || line.row != FirstRow()) {
    // The last row must keep room for " (more)".
    if (needed >= width - 6) {
      if (IsAreaMode()) {
        CommitLineText();
        line.pending = false;
        DrawMessageHistory();
        // Drawing the history also fills the bottom row and puts the cursor back where it was, so
        // homing and clearing come after it to give the next word an empty row.
        HomeMessageCursor();
        ClearToEndOfLine();
      } else {
        // EndMessageLine does nothing unless the line is pending, and the flag is otherwise set
        // only at the end of PutMessageText. Afterwards the cursor is back at the start of the
        // first row.
        line.pending = true;
        EndMessageLine();
      }
    }
  } else if (needed >= width) {
    // The first row can run over to the second without a wait; its words go to the history as a
    // row of their own.
    line.column = 0;
    line.row = FirstRow() + 1;
    MoveToMessagePosition();
    CommitLineText();
  }
  MoveToMessagePosition();
  if (line.column > 0 && !glued && word[0] != ',') {
    PutChar(' ');
    line.line_text += ' ';
    ++line.column;
  }
  if (color == kDefaultColor) {
    WriteWord(word);
    line.line_text += word;
  } else {
    SetTextColor(color);
    WriteWord(word);
    // The history text carries the colour itself and returns to 7 after the word, so that what
    // follows in the same row is not tinted.
    line.line_text += ColorCode(color);
    line.line_text += word;
    line.line_text += ColorCode(7);
  }
  line.column += length;
}

// A word longer than a row is written in pieces that follow each other
// without a blank.
void PlaceWord(const std::string& word, int color) {
  // With a width of 80 the limit is 72, so a word of 150 plain characters is written as pieces of
  // 72, 72 and 6. A piece of 72 on an empty row needs 73 columns, just below the wrap limit of 74.
  const int limit = LongestPiece();
  size_t start = 0;
  bool glued = false;
  while (start < word.size()) {
    size_t end = start;
    int printable = 0;
    while (end < word.size() && printable < limit) {
      unsigned char c = static_cast<unsigned char>(word[end]);
      if (c == '\x03') {
        // Both bytes of a colour code are taken together, so a piece cannot end between them, and
        // they do not count towards the width.
        end += 2;
        continue;
      }
      if (c >= 32 && c <= 127) ++printable;
      ++end;
    }
    // A lone code byte at the very end of the word makes the step of two overshoot by one.
    if (end > word.size()) end = word.size();
    PlaceWordPiece(word.substr(start, end - start), color, glued);
    glued = true;
    start = end;
  }
}

// A newline in a message ends the row it stands on.
void EndRowAtNewline() {
  if (IsAreaMode()) {
    HomeMessageCursor();
    CommitLineText();
    DrawMessageHistory();
    MoveToMessagePosition();
    ClearToEndOfLine();
  } else if (line.row == FirstRow()) {
    line.column = 0;
    line.row = FirstRow() + 1;
    MoveToMessagePosition();
  } else {
    line.pending = true;
    EndMessageLine();
  }
  // Needed for the step from the first row to the second; on the other paths the text has been
  // committed by now and this does nothing.
  CommitLineText();
}

// Being noreturn, it lets the layout functions below end without a value after their switch.
// StoreMessageBufferMode refuses modes other than 0, 1 and 2.
[[noreturn]] void UnknownMode() {
  FatalError("Unknown message buffer mode: %d.", line.buffer_mode);
}

// The cast matters because isspace is undefined for negative values, which a plain char above 127
// can have.
bool IsMessageWhiteSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A message may end with a name whose sentence the next message finishes
// ("Ok-Luth, the orc~" and then "hits you."): the marker at its end is held
// back until the next message shows whether a comma belongs there.
std::string HoldFinalMarker(const std::string& text) {
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsMessageWhiteSpace);
  if (last == text.rend() || *last != '~') return text;
  line.marker_held = true;
  std::string rest = text;
  // The distance from the reverse iterator to rend is one more than the forward index: in "orc~ "
  // it is 4, so index 3 is erased and "orc " remains.
  rest.erase(static_cast<size_t>(text.rend() - last - 1), 1);
  return rest;
}

// The held marker becomes a comma after the word before it when this text
// goes on with the sentence; it is let go when the line was ended meanwhile.
void SettleHeldMarker(const std::string& text) {
  if (!line.marker_held) return;
  // Column 0 means that the row with the name is gone, so there is no word left for a comma to
  // follow.
  if (line.column == 0) {
    line.marker_held = false;
    return;
  }
  const auto first = std::find_if_not(text.begin(), text.end(), IsMessageWhiteSpace);
  if (first == text.end()) return;  // an empty text decides nothing
  line.marker_held = false;
  if (IsTildeDroppedBefore(*first)) return;
  MoveToMessagePosition();
  PutChar(',');
  line.line_text += ',';
  ++line.column;
}

// The order of steps matters: a captured text leaves before the colour rules are asked, so they
// neither recolour nor suppress it, and a deferred one is stored with its replacement and colour
// already settled.
void EmitMessage(const char* prefix, const char* format, va_list arguments,
                 bool ends_on_quote = false) {
  std::string text = FormatPlainV(kMessageFormatLimit, format, arguments);
  if (ends_on_quote) text = EndQuotedSentence(text);
  if (prefix != nullptr) {
    text = prefix + text;
    // The prefix can lengthen a text beyond the limit: 4998 characters after "You " make 5002 and
    // are cut to 5000.
    if (text.size() > static_cast<size_t>(kMessageFormatLimit)) text.resize(kMessageFormatLimit);
  }
  if (line.capture) {
    if (!line.captured.empty()) {
      char last = line.captured.back();
      // Captured sentences are joined with a blank only after an end mark: "Hello." and "Go." give
      // "Hello. Go.", while a text ending in a comma gets none.
      if (last == '.' || last == '!' || last == '?' || last == ':') line.captured += ' ';
    }
    line.captured += text;
    if (line.captured.size() > static_cast<size_t>(kCaptureLimit)) {
      line.captured.resize(kCaptureLimit);
    }
    return;
  }
  int color = kDefaultColor;
  if (ConfigIsTrue("Colored_Messages")) {
    // The format is looked up without the prefix but the finished text with it, so an exact rule
    // for a "You " message matches either the bare format or the full sentence.
    if (const MsgColor* rule = LookUpMessageColor(format, text)) {
      if (rule->suppress) return;
      if (rule->replacement) {
        if (rule->replacement->empty()) return;
        text = *rule->replacement;
      }
      color = rule->color;
      // A message that must be read makes its "(more)" wait again.
      line.enter_skip = !rule->no_skip;
    }
  }
  if (line.deferral) {
    // Once the list is full, further messages are dropped rather than shown early.
    if (static_cast<int>(line.deferred.size()) < kMaxDeferredMessages) {
      line.deferred.push_back({text, color, line.enter_skip});
    }
    return;
  }
  PutMessageText(text, color);
}

}  // namespace

// ---- Screen layouts -------------------------------------------------------------

int GetMessageBufferMode() { return line.buffer_mode; }

bool StoreMessageBufferMode(int mode) {
  if (mode < 0 || mode > 2) return false;
  line.buffer_mode = mode;
  return true;
}

int GetMoreMode() { return line.more_mode; }

bool SetMoreMode(int mode) {
  if (mode < 0 || mode > 3) return false;
  line.more_mode = mode;
  return true;
}

// The layout functions build on each other, in a different order for each mode, so a changed case
// must not close a circle. Mode 1 counts down from the top: messages 0, status 2, condition 4, map
// 5. In mode 2 the status line is row 0 and the map starts at row 1, which puts the message area
// at MapHeight - 4.
int MessageLineRow() {
  switch (line.buffer_mode) {
    case 0:
    case 1:
      return 0;
    case 2:
      return MapTopRow() + MapHeight - 5;
  }
  UnknownMode();
}

int MapTopRow() {
  switch (line.buffer_mode) {
    case 0:
      return 2;
    case 1:
      return ConditionLineRow() + 1;
    case 2:
      return StatusLineRow() + 1;
  }
  UnknownMode();
}

int StatusLineRow() {
  switch (line.buffer_mode) {
    case 0:
      return ScreenRows() - 3;
    case 1:
      return MessageLineRow() + 2;
    case 2:
      return 0;
  }
  UnknownMode();
}

int ConditionLineRow() {
  switch (line.buffer_mode) {
    case 0:
      return MapTopRow() + MapHeight - 3;
    case 1:
      return StatusLineRow() + 2;
    case 2:
      return StatusLineRow() + 1;
  }
  UnknownMode();
}

// The numbers equal what MapTopRow works out for each mode and have to be changed together with
// it.
int WindowMapTopRow() {
  switch (line.buffer_mode) {
    case 0:
      return 2;
    case 1:
      return 5;
    case 2:
      return 1;
  }
  UnknownMode();
}

void MoveCursorToMap(int x, int y) { MoveCursor(x, y + MapTopRow()); }

// ---- Messages ---------------------------------------------------------------------

void PrintMessage(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  EmitMessage(nullptr, format, arguments);
  va_end(arguments);
}

void PrintYouMessage(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  EmitMessage("You ", format, arguments);
  va_end(arguments);
}

void PrintQuotingMessage(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  EmitMessage(nullptr, format, arguments, true);
  va_end(arguments);
}

void PrintYouQuotingMessage(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  EmitMessage("You ", format, arguments, true);
  va_end(arguments);
}

void PrintQuotedMessage(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatPlainV(kQuotedFormatLimit, format, arguments);
  va_end(arguments);
  // The text goes in as an argument, so a percent sign in it is not formatted again. Colour rules
  // see the same format, a quoted %s, for every message from here.
  PrintMessage("\"%s\"", text.c_str());
}

// Continues the pending row or starts a new one. White space separates words and runs of it shrink
// to one blank, because an empty word places nothing.
void PutMessageText(const std::string& text, int color) {
  if (IsAreaMode()) {
    // The column is kept, so that a sentence left open by the last message goes on in the same
    // row.
    line.row = ScreenRows() - 1;
  } else if (!line.pending) {
    // A new line starts on clean rows: what stood there (a line put back
    // after a window, a reset that did not clear) would show behind a
    // shorter message.
    line.column = 0;
    line.row = FirstRow();
    ClearMessageRows();
  }
  MoveToMessagePosition();
  // A new bottom line in mode 2 starts on a clean row.
  if (IsAreaMode() && line.column == 0) ClearToEndOfLine();
  SetInverseVideo(false);
  if (!IsColoredText()) SetTextColor(7);

  const bool literal = IsLiteralText();
  // The marker of the previous message must be settled first, because HoldFinalMarker may set the
  // same flag for this text.
  if (!literal) SettleHeldMarker(text);
  const std::string source = literal ? text : ApplyTildeRule(HoldFinalMarker(text));
  bool keep_together = false;
  std::string word;
  auto place_word = [&] {
    if (!word.empty()) PlaceWord(word, color);
    word.clear();
  };
  for (char c : source) {
    // This byte switches a stretch on and off in which white space becomes part of the word, so
    // the stretch wraps as one piece. A newline still ends the row inside it.
    if (c == '\x01') {
      keep_together = !keep_together;
    } else if (c == '\n') {
      place_word();
      EndRowAtNewline();
    } else if (IsMessageWhiteSpace(c)) {
      if (keep_together) {
        word += ' ';
      } else {
        place_word();
      }
    } else if (c == '_' && !keep_together && !literal) {
      word += ' ';  // a blank that does not split words
    } else {
      word += c;
    }
  }
  place_word();

  // In mode 2 a finished sentence goes to the history at once, while an open one stays on the
  // bottom row for the next message to complete.
  if (IsAreaMode() && !line.line_text.empty() && !IsSentenceOpen(line.line_text)) {
    bool question = EndsWithQuestion(line.line_text);
    CommitLineText();
    // A question stays on the bottom row with the cursor after it.
    if (!question) HomeMessageCursor();
    DrawMessageHistory();
  }
  RefreshScreen();
  // The row counts as well as the column: a text ending in a newline on the first row leaves
  // column 0 on the second and is still pending. In mode 2 the bottom row lies below the first one
  // if the area has several rows, so the line is pending even after its text was committed.
  line.pending = line.column > 0 || line.row > FirstRow();
}

void EndMessageLine() {
  if (!line.pending) return;
  // Outside a monster's action a line waits in every mode. During one, modes 2 and 3 pass it by
  // unless the wait was forced, requested or demanded by the hook.
  bool wait = line.forced || Ask(line.hooks.must_wait_for_more) || line.more_requested ||
              !line.monster_action || line.more_mode <= 1;
  // Mode 2 does not prompt here; its waits come from CheckMessageAreaFull and from direct calls.
  if (IsAreaMode()) {
    CommitLineText();
    line.pending = false;
    HomeMessageCursor();
    return;
  }
  if (wait) {
    ShowMorePrompt();
    line.more_requested = false;
  } else {
    FlushMessageLine();
  }
}

// Shows the prompt, reads a key if a wait is due, then flushes the line. It expects a pending
// line: without one it neither waits nor flushes.
void ShowMorePrompt() {
  const int width = MapWidth;
  line.forced = false;
  line.area_count = 0;
  line.in_prompt = true;
  SetInverseVideo(false);
  if (!IsColoredText()) SetTextColor(7);
  if (IsAreaMode()) {
    if (line.column >= width - 7) line.column = 0;
    line.row = ScreenRows() - 1;
    MoveToMessagePosition();
    SetTextColor(15);
  } else {
    // With a width of 80, text that ends at column 73 or later sends the prompt to the second row.
    if (line.row == FirstRow() && line.column >= width - 7) {
      line.column = 0;
      line.row = FirstRow() + 1;
    }
    MoveToMessagePosition();
  }

  // A pending speech bubble takes the place of the prompt: the line is flushed without reading a
  // key, but the flushed event is still sent.
  if (IsSpeechBubblePending()) {
    FlushMessageLine();
    line.in_prompt = false;
    NotifyGameEvent(kMessageLineFlushedEvent);
    return;
  }

  PrintAtCursor("%s", line.column == 0 ? "(more)" : " (more)");
  if (IsAreaMode()) ClearToEndOfLine();
  RefreshScreen();

  // With Enter-skip on or a recording being replayed, the prompt is drawn but no key is read.
  if (line.pending && !line.enter_skip && !Ask(line.hooks.replaying_keys)) {
    NotifyGameEvent(kMorePromptEvent);
    // The cursor settings are saved here and put back after the key, so the prompt does not change
    // them for the caller.
    bool keep_hidden = GetKeepCursorHidden();
    bool visible = IsCursorVisible();
    SetKeepCursorHidden(false);
    if (line.hooks.pause_key_recording != nullptr) line.hooks.pause_key_recording(true);
    std::string key;
    for (;;) {
      key = ReadKeyString();
      // No key at all means the input is gone: waiting longer helps nobody.
      if (key.empty() || key == "\\S" || key == "\\n" || key == "\\Cj") break;
      // With bit 0 of the more mode set, whatever key came first ends the wait.
      if ((line.more_mode & 1) != 0) break;
    }
    if (line.hooks.pause_key_recording != nullptr) line.hooks.pause_key_recording(false);
    SetKeepCursorHidden(keep_hidden);
    if (IsCursorVisible() != visible) SetCursorVisible(visible);
    // Enter also turns off the later waits, except within an unskippable sequence; the skip lasts
    // until something clears it.
    if (!line.unskippable && (key == "\\n" || key == "\\Cj")) {
      line.enter_skip = true;
      NotifyGameEvent(kMorePassedWithEnterEvent);
    }
  }

  MoveToMessagePosition();
  FlushMessageLine();
  line.in_prompt = false;
  NotifyGameEvent(kMessageLineFlushedEvent);
}

void MoreIfPending() {
  if (line.pending) ShowMorePrompt();
}

// Enter-skip has to go first, or the prompt would not wait. With nothing pending, the forced flag
// stays set for the next line.
void ForceMoreNow() {
  line.enter_skip = false;
  line.forced = true;
  if (line.pending) ShowMorePrompt();
}

void ForceMoreForNextMessage() {
  line.enter_skip = false;
  line.forced = true;
}

void ClearForcedMore() { line.forced = false; }

void ClearEnterSkip() { line.enter_skip = false; }

void RequestMoreAfterMessage() { line.more_requested = true; }

void BeginUnskippableMessages() { line.unskippable = true; }

void EndUnskippableMessages() { line.unskippable = false; }

void SetMonsterActionRunning(bool running) { line.monster_action = running; }

void FlushMessageLine() {
  if (!line.pending) return;
  if (IsAreaMode()) {
    line.column = 0;
    line.row = ScreenRows() - 1;
  } else {
    ClearMessageRows();
    line.column = 0;
    line.row = FirstRow();
  }
  MoveToMessagePosition();
  // The flag and the row count are reset before the commit, as adding the row may itself lead to a
  // new prompt that sets and uses them.
  line.pending = false;
  line.area_count = 0;
  CommitLineText();
  if (IsAreaMode()) DrawMessageHistory();
}

void ResetMessageLine() {
  FlushMessageLine();
  if (IsAreaMode()) {
    for (int y = MessageLineRow(); y < ScreenRows(); ++y) ClearRow(y);
  } else {
    ClearMessageRows();
  }
  // The flush returns early when nothing is pending, so text left on the row is dropped here
  // without reaching the history.
  line.line_text.clear();
  line.pending = false;
  line.area_count = 0;
  line.forced = false;
  line.column = 0;
  line.row = MessageLineRow();
  MoveToMessagePosition();
}

// Changes state only: nothing is drawn and nothing goes to the history.
void ResetMessageLineState() {
  line.low_hit_point_warning = false;
  line.column = 0;
  line.row = MessageLineRow();
  line.enter_skip = false;
  line.forced = false;
  line.more_requested = false;
}

bool IsLowHitPointWarningGiven() { return line.low_hit_point_warning; }

void SetLowHitPointWarningGiven(bool given) { line.low_hit_point_warning = given; }

void HomeMessageCursor() {
  line.column = 0;
  line.row = IsAreaMode() ? ScreenRows() - 1 : 0;
  MoveToMessagePosition();
}

void EmptyMessageLineText() { line.line_text.clear(); }

void ClearScreen() {
  SetInverseVideo(false);
  SetTextColor(7);
  // The commit comes before the wipe, and not during a prompt, which flushes its own line after
  // the key.
  if (!line.in_prompt && line.pending) {
    CommitLineText();
    line.pending = false;
    HomeMessageCursor();
  }
  ScreenClear(false);
  if (!line.in_prompt) {
    line.column = 0;
    line.row = MessageLineRow();
  }
}

void ClearAndRefreshScreen() {
  ClearScreen();
  RefreshScreen();
}

// Repaints the area from the bottom up and leaves the cursor where it found it, so callers can
// draw in the middle of a message.
void DrawMessageHistory() {
  if (!IsAreaMode()) return;
  const int rows = ScreenRows();
  const int first = MessageLineRow();
  const int area = rows - first;
  int cursor_x = GetCursorX();
  int cursor_y = GetCursorY();
  for (int y = first; y < rows; ++y) ClearRow(y);

  bool colored = IsColoredText();
  bool literal = IsLiteralText();
  // Colour output is switched on for the codes stored in the rows, and literal text keeps marks
  // such as '~' from being handled a second time. Both settings are restored below.
  SetColoredText(true);
  if (!literal) BeginLiteralText();
  int count = MessageBufferLineCount();
  for (int j = 0; j < area && j < count; ++j) {
    MoveCursor(0, rows - 1 - j);
    // Older rows get darker: in an area of 4 rows the newest is drawn in 15, the next in 7 and the
    // two above in 8.
    SetTextColor(j < area / 3 ? 15 : (j < 2 * area / 3 ? 7 : 8));
    PrintScreenText("%s", MessageBufferDisplayLine(count - 1 - j).c_str());
    ClearToEndOfLine();
  }
  if (!literal) EndLiteralText();
  SetColoredText(colored);
  if (!colored) SetTextColor(7);
  if (cursor_x >= 0 && cursor_y >= 0) MoveCursor(cursor_x, cursor_y);
}

void CheckMessageAreaFull() {
  if (!IsAreaMode()) return;
  ++line.area_count;
  // An area of 4 rows lets four new rows pass and prompts at the fifth. Where a monster's action
  // holds the prompt back, the count stays, so the first row after the action brings it.
  if (line.area_count <= ScreenRows() - MessageLineRow()) return;
  if (line.monster_action && line.more_mode >= 2) return;
  // ShowMorePrompt waits only for a pending line, and the column places the prompt behind the text
  // of the newest row.
  line.pending = true;
  line.column = PrintableLength(NewestMessage());
  ShowMorePrompt();
}

// ---- Deferral and capture -----------------------------------------------------------

void BeginMessageDeferral() { line.deferral = true; }

// Messages already held stay in the list until ShowDeferredMessages is called.
void EndMessageDeferral() { line.deferral = false; }

void ShowDeferredMessages() {
  if (line.deferred.empty()) return;
  std::vector<DeferredMessage> held;
  // The list is emptied before anything is shown, so messages deferred during a wait go into a
  // fresh list and do not disturb the loop.
  held.swap(line.deferred);
  int cursor_x = GetCursorX();
  int cursor_y = GetCursorY();
  bool enter_skip = line.enter_skip;
  for (const DeferredMessage& message : held) {
    line.enter_skip = message.enter_skip;
    PutMessageText(message.text, message.color);
  }
  // The skip state from before the loop returns, so neither the held messages nor an Enter pressed
  // at their prompts change it.
  line.enter_skip = enter_skip;
  if (cursor_x >= 0 && cursor_y >= 0) MoveCursor(cursor_x, cursor_y);
}

void SetMessageCapture(bool on) { line.capture = on; }

void ClearCapturedMessages() { line.captured.clear(); }

// The reference is to the live text, which later captures and ClearCapturedMessages change; copy
// it to keep it.
const std::string& GetCapturedMessages() { return line.captured; }

// Scans from the end to the first character that decides. "the orc" ends in a letter and is open,
// so in mode 2 "hits you." can follow on the same row; the full stop then closes it.
bool IsSentenceOpen(const std::string& text) {
  if (text.empty() || text[0] == '-' || text[0] == '[') return false;
  for (size_t i = text.size(); i > 0; --i) {
    unsigned char c = static_cast<unsigned char>(text[i - 1]);
    if (IsColorCode(c) || std::isspace(c)) continue;
    switch (c) {
      case '!':
      case '"':
      case '?':
      case ']':
      case '[':
      case ':':
      case '-':
      case '.':
        return false;
      default:
        return true;
    }
  }
  return false;
}

// ---- State --------------------------------------------------------------------------

bool IsMessagePending() { return line.pending; }
bool IsEnterSkipOn() { return line.enter_skip; }
bool IsForcedMore() { return line.forced; }
bool IsUnskippable() { return line.unskippable; }
bool IsMonsterActionRunning() { return line.monster_action; }
int MessageColumn() { return line.column; }
int MessageRow() { return line.row; }
const std::string& MessageLineText() { return line.line_text; }

// Replaces the whole set: a hook left null here is switched off even if it was set before.
void SetMessageLineHooks(const MessageLineHooks& hooks) { line.hooks = hooks; }

const MessageLineHooks& GetMessageLineHooks() { return line.hooks; }

}  // namespace varn
