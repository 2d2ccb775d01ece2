#include "core/message_buffer.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/interface_events.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"

namespace varn {

namespace {

constexpr const char* kEmptyHistoryMessage =
    "Sorry, but up to now there were no interesting messages.\n";
constexpr const char* kKeyLine =
    "[\x03\xce+\x03\xc6] Page down --- [\x03\xce-\x03\xc6] Page up --- [\x03\xceZ\x03\xc6] Exit";

struct StoredRow {
  std::string text;
  int count = 1;
};

struct MessageBufferState {
  int capacity = kDefaultMessageBufferSize;
  std::deque<StoredRow> rows;  // oldest first
  bool busy = false;
  bool armed = true;
  bool recording = true;
};

MessageBufferState buffer;

void RedrawHistoryInAreaMode() {
  if (GetMessageBufferMode() == 2) DrawMessageHistory();
}

// The position after colour codes at the start of a text.
size_t SkipLeadingColorCodes(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\x02') {
      ++i;
    } else if (text[i] == '\x03') {
      i += 2;
    } else {
      break;
    }
  }
  return i;
}

// Row i cut to the longest display row.
std::string CutRow(int i) {
  std::string line = MessageBufferRow(i).substr(0, kMessageRowLimit);
  // A cut must not leave a colour code without its colour.
  if (line.size() < MessageBufferRow(i).size() && !line.empty() && line.back() == '\x03') {
    line.pop_back();
  }
  return line;
}

// ---- The history screen ----------------------------------------------------

// The page shows whole rows: a row whose count goes on a line of its own
// takes two screen lines, and a page ends before a row that would not fit.
struct HistoryPage {
  std::vector<int> order;                     // row indices in listing order
  std::vector<std::vector<std::string>> lines;  // the screen lines of each listed row
  int page_length = 0;                        // screen lines for the rows of a page
  int top = 0;                                // the first listed row shown
};

// Fills in the lines of every listed row; the screen lines a page holds.
int LayOutHistoryPage(HistoryPage& page) {
  int total = 0;
  page.lines.clear();
  for (int row : page.order) {
    page.lines.push_back(MessageBufferPageLines(row, MapWidth));
    total += static_cast<int>(page.lines.back().size());
  }
  return std::max(1, std::min(GetScreenHeight() - 8, total));
}

int LinesOf(const HistoryPage& page, int listed) {
  return static_cast<int>(page.lines[static_cast<size_t>(listed)].size());
}

// How many listed rows the page shows from `top` on: as many as fit in its
// lines, and at least one.
int ShownRowCount(const HistoryPage& page, int top) {
  const int rows = static_cast<int>(page.order.size());
  int used = 0;
  int shown = 0;
  while (top + shown < rows) {
    used += LinesOf(page, top + shown);
    if (used > page.page_length && shown > 0) break;
    ++shown;
  }
  return shown;
}

// The first row of the page that ends with the last row.
int LastPageTop(const HistoryPage& page) {
  int top = static_cast<int>(page.order.size()) - 1;
  int used = LinesOf(page, top);
  while (top > 0 && used + LinesOf(page, top - 1) <= page.page_length) {
    --top;
    used += LinesOf(page, top);
  }
  return top;
}

// '+' and '-' keep one row of the page shown on the next, as a page of rows
// of one line each moves by its length less one.
int NextPageTop(const HistoryPage& page) {
  return page.top + std::max(1, ShownRowCount(page, page.top) - 1);
}

int PreviousPageTop(const HistoryPage& page) {
  if (page.top == 0) return 0;
  int top = page.top;
  int used = LinesOf(page, top);
  while (top > 0 && used + LinesOf(page, top - 1) <= page.page_length) {
    --top;
    used += LinesOf(page, top);
  }
  return std::min(top, page.top - 1);
}

void DrawTitle() {
  int dashes = (MapWidth - 16) / 2;
  MoveCursor(0, 0);
  if (dashes > 0) {
    std::string rule(static_cast<size_t>(dashes), '-');
    PrintAtCursor("%sMessage Buffer %s", rule.c_str(), rule.c_str());
  } else {
    PrintAtCursor("Message Buffer ");
  }
}

void DrawHistoryPage(const HistoryPage& page) {
  const int rows = static_cast<int>(page.order.size());
  const int shown = ShownRowCount(page, page.top);
  ClearScreen();
  bool colored = ConfigIsTrue("Colored_Menus");
  SetColoredText(colored);
  SetTextColor(6);
  DrawTitle();
  int y = 2;
  SetTextColor(14);
  MoveCursor(0, y++);
  if (page.top > 0) PrintAtCursor("(more)");
  SetTextColor(7);
  BeginLiteralText();
  const int first_row_line = y;
  for (int i = page.top; i < page.top + shown; ++i) {
    SetTextColor(7);
    for (const std::string& line : page.lines[static_cast<size_t>(i)]) {
      MoveCursor(0, y++);
      PrintScreenText("%s", line.c_str());
    }
  }
  EndLiteralText();
  // A page that ends early, before a row of two lines, keeps the key line
  // where a full page has it.
  y = std::max(y, first_row_line + page.page_length);
  SetTextColor(14);
  MoveCursor(0, y++);
  if (page.top + shown < rows) PrintAtCursor("(more)");
  ++y;
  SetTextColor(6);
  // At the margin the key line gets no separating blank in front.
  int margin = GetLeftMargin();
  SetLeftMargin((MapWidth - 42) / 2);
  MoveCursor((MapWidth - 42) / 2, y);
  PrintScreenText("%s", kKeyLine);
  SetLeftMargin(margin);
  SetTextColor(7);
  RefreshScreen();
}

}  // namespace

void InitMessageBuffer() {
  // The option's own range: the load of varn.cfg has told the player of a
  // size outside it.
  const int capacity = OptionNumber("Message_Buffer_Size");
  buffer.rows.clear();
  buffer.capacity = capacity;
  buffer.busy = false;
  buffer.armed = true;
  buffer.recording = true;
}

void FreeMessageBuffer() {
  buffer.rows.clear();
  buffer.busy = false;
  NotifyGameEvent(kMessageBufferFreedEvent);
}

int MessageBufferCapacity() { return buffer.capacity; }

void AddToMessageBuffer(const std::string& text) {
  if (!buffer.armed) {
    buffer.armed = true;
    return;
  }
  size_t start = text.find_first_not_of(' ');
  if (!buffer.recording || start == std::string::npos || buffer.busy) return;
  buffer.busy = true;
  std::string row = text.substr(start);
  if (!buffer.rows.empty() && buffer.rows.back().text == row && !EndsWithQuestion(row)) {
    ++buffer.rows.back().count;
    NotifyGameEvent(kMessageBufferedEvent);
    RedrawHistoryInAreaMode();
    buffer.busy = false;
    return;
  }
  if (static_cast<int>(buffer.rows.size()) >= buffer.capacity) buffer.rows.pop_front();
  buffer.rows.push_back({std::move(row), 1});
  NotifyGameEvent(kMessageBufferedEvent);
  RedrawHistoryInAreaMode();
  CheckMessageAreaFull();
  buffer.busy = false;
}

void ReplaceNewestMessage(const std::string& text) {
  if (!buffer.recording) return;
  if (buffer.rows.empty()) {
    if (!text.empty()) AddToMessageBuffer(text);
    return;
  }
  buffer.rows.back() = {text, 1};
}

void RemoveNewestMessage() {
  if (!buffer.rows.empty()) buffer.rows.pop_back();
  NotifyGameEvent(kNewestMessageRemovedEvent);
  RedrawHistoryInAreaMode();
}

std::string NewestMessage() {
  return buffer.rows.empty() ? std::string() : buffer.rows.back().text;
}

bool IsMessageBufferUsed() { return !buffer.rows.empty(); }

int MessageBufferLineCount() { return static_cast<int>(buffer.rows.size()); }

const std::string& MessageBufferRow(int i) {
  static const std::string empty;
  if (i < 0 || i >= MessageBufferLineCount()) return empty;
  return buffer.rows[static_cast<size_t>(i)].text;
}

int MessageBufferRepeatCount(int i) {
  if (i < 0 || i >= MessageBufferLineCount()) return 0;
  return buffer.rows[static_cast<size_t>(i)].count;
}

std::string MessageBufferDisplayLine(int i) {
  std::string line = CutRow(i);
  int count = MessageBufferRepeatCount(i);
  if (count > 1) line += " (x" + std::to_string(count) + ")";
  return line;
}

std::vector<std::string> MessageBufferPageLines(int i, int width) {
  width = std::max(width, 1);
  const std::string row = CutRow(i);
  const int count = MessageBufferRepeatCount(i);
  const std::string count_text = count > 1 ? "(x" + std::to_string(count) + ")" : "";
  // The row cut into lines of the width; a colour code stays with the
  // character it colours.
  std::vector<std::string> lines(1);
  int column = 0;
  for (size_t at = 0; at < row.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(row[at]);
    if (c == '\x03' && at + 1 < row.size()) {
      lines.back() += row.substr(at, 2);
      ++at;
      continue;
    }
    const bool printable = c >= 32 && c <= 127;
    if (printable && column == width) {
      lines.emplace_back();
      column = 0;
    }
    lines.back() += row[at];
    if (printable) ++column;
  }
  if (count_text.empty()) return lines;
  if (column + 1 + static_cast<int>(count_text.size()) <= width) {
    lines.back() += " " + count_text;
  } else {
    lines.push_back(count_text);
  }
  return lines;
}

std::vector<std::string> MessageBufferLines() {
  std::vector<std::string> lines;
  lines.reserve(buffer.rows.size());
  for (int i = 0; i < MessageBufferLineCount(); ++i) lines.push_back(MessageBufferDisplayLine(i));
  return lines;
}

bool IsContinuationLine(int i) {
  const std::string& row = MessageBufferRow(i);
  size_t start = SkipLeadingColorCodes(row);
  if (start >= row.size()) return true;
  char first = row[start];
  return first != '"' && first != '-' && !(first >= 'A' && first <= '[');
}

bool EndsWithQuestion(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text.size() - 1;
  while (i > 0) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsColorCode(c) || std::isspace(c) || c == '_') {
      --i;
    } else {
      break;
    }
  }
  char last = text[i];
  return last == '?' || last == ']' || last == ':';
}

void SetMessageRecording(bool on) { buffer.recording = on; }

void AppendCharToNewestMessageAndShow(char c) {
  FlushMessageLine();
  if (!buffer.rows.empty()) buffer.rows.back().text += c;
  PutCharAndRefresh(static_cast<unsigned char>(c));
  RedrawHistoryInAreaMode();
}

std::vector<int> MessageBufferListingOrder(bool oldest_first) {
  int rows = MessageBufferLineCount();
  std::vector<int> order;
  order.reserve(static_cast<size_t>(rows));
  if (oldest_first) {
    for (int i = 0; i < rows; ++i) order.push_back(i);
    return order;
  }
  // Newest message first, but each message's rows (a row and the
  // continuation rows after it) in reading order.
  std::vector<std::pair<int, int>> messages;  // first row, row count
  for (int i = 0; i < rows; ++i) {
    if (i > 0 && IsContinuationLine(i)) {
      ++messages.back().second;
    } else {
      messages.push_back({i, 1});
    }
  }
  for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
    for (int i = 0; i < message->second; ++i) order.push_back(message->first + i);
  }
  return order;
}

void ShowMessageBuffer() {
  int rows = MessageBufferLineCount();
  SetCursorVisible(false);
  if (rows == 0) {
    // The notice is shown but not kept as history.
    buffer.armed = false;
    PrintMessage("%s", kEmptyHistoryMessage);
    // Its newline has committed it; should a rule have hidden it, the next
    // message must still be kept.
    buffer.armed = true;
    SetCursorVisible(true);
    return;
  }
  HistoryPage page;
  page.order = MessageBufferListingOrder(!ConfigValueIs("Reverse_Message_Order", "false"));
  page.page_length = LayOutHistoryPage(page);
  int last_top = LastPageTop(page);
  page.top = !ConfigValueIs("Reverse_Message_Order", "false") ? last_top : 0;

  bool colored = IsColoredText();
  SetMapRedrawSuppressed(true);
  DrawHistoryPage(page);
  for (;;) {
    char key = WaitForUpperKeyIn("+-Z ");
    if (key == ' ' || key == 'Z' || key == 0) break;
    int top = key == '+' ? NextPageTop(page) : PreviousPageTop(page);
    top = std::clamp(top, 0, last_top);
    if (top != page.top) {
      page.top = top;
      DrawHistoryPage(page);
    }
  }
  SetColoredText(colored);
  SetMapRedrawSuppressed(false);
  RedrawGameScreen();
  SetCursorVisible(true);
}

void SetMessageBufferMode(int mode) {
  if (!StoreMessageBufferMode(mode)) FatalError("Unknown message buffer mode: %d.", mode);
  ApplyMessageBufferMode();
}

void ApplyMessageBufferMode() {
  switch (GetMessageBufferMode()) {
    case 0:
      NotifyGameEvent(kMessageBufferMode0Event);
      break;
    case 1:
      NotifyGameEvent(kMessageBufferMode1Event);
      break;
    case 2:
      NotifyGameEvent(kMessageBufferMode2Event);
      break;
    default:
      FatalError("Unknown message buffer mode: %d.", GetMessageBufferMode());
  }
  HomeMessageCursor();
  RedrawGameScreen();
  SaveConfigurationFile();
}

void ChooseMessageBufferMode(int display_mode) {
  bool ascii_or_mini_tiles = display_mode == 1 || display_mode == 5 || display_mode == 6;
  StoreMessageBufferMode(ascii_or_mini_tiles ? 0 : 2);
}

}  // namespace varn
