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

// ---- The history screen ----------------------------------------------------

struct HistoryPage {
  std::vector<int> order;  // row indices in listing order
  int page_length = 0;
  int top = 0;
};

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
  int rows = static_cast<int>(page.order.size());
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
  for (int i = page.top; i < page.top + page.page_length && i < rows; ++i) {
    MoveCursor(0, y++);
    int row = page.order[i];
    SetTextColor(7);
    PrintScreenText("%s", MessageBufferDisplayLine(row).c_str());
  }
  EndLiteralText();
  SetTextColor(14);
  MoveCursor(0, y++);
  if (page.top + page.page_length < rows) PrintAtCursor("(more)");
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
  std::string line = MessageBufferRow(i).substr(0, kMessageRowLimit);
  // A cut must not leave a colour code without its colour.
  if (line.size() < MessageBufferRow(i).size() && !line.empty() && line.back() == '\x03') {
    line.pop_back();
  }
  int count = MessageBufferRepeatCount(i);
  if (count > 1) line += " (x" + std::to_string(count) + ")";
  return line;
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
  page.page_length = std::max(1, std::min(GetScreenHeight() - 8, rows));
  int last_top = std::max(0, rows - page.page_length);
  page.top = !ConfigValueIs("Reverse_Message_Order", "false") ? last_top : 0;

  bool colored = IsColoredText();
  SetMapRedrawSuppressed(true);
  DrawHistoryPage(page);
  for (;;) {
    char key = WaitForUpperKeyIn("+-Z ");
    if (key == ' ' || key == 'Z' || key == 0) break;
    int step = std::max(1, page.page_length - 1);
    int top = page.top + (key == '+' ? step : -step);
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
