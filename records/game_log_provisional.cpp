// For now: the in-memory buffer with its writers and its pager; the
// character dump is empty, and log files are not written yet: asking for
// one says so.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "core/message_line.h"
#include "core/pager.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "records/game_log.h"

namespace varn {

namespace {

// With 60 characters pending, a word of 15 gives 60 + 15 + 1 + 1 = 77 and still fits; one of 16
// wraps.
constexpr int kLogLineWidth = 77;  // a line holds 76 characters and its break
constexpr size_t kLogTextLimit = 5000;
constexpr int kLightGray = 7;

// `pending` is not part of `lines`: it is neither shown nor counted until a newline or a wrap
// moves it over.
struct GameLogBuffer {
  std::vector<std::string> lines;
  int highlight_start = -1;
  int highlight_end = -1;
  int indent = 0;
  std::string pending;  // the line being filled; it outlives a call
};

GameLogBuffer Log;

// An indent alone is not text, so it causes no wrap.
bool HasText(const std::string& line) { return line.find_first_not_of(' ') != std::string::npos; }

// A '~' becomes ',' unless ',' or '.' follows, where it goes.
std::string ApplyTildeRule(const std::string& word) {
  // "gold~," becomes "gold,", and a tilde at the end of the word becomes a comma.
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '~') {
      out += word[i];
    } else if (i + 1 >= word.size() || (word[i + 1] != ',' && word[i + 1] != '.')) {
      out += ',';
    }
  }
  return out;
}

// Wraps before adding the word if it would not fit. A word longer than a line stays whole on its
// own line.
void AppendWord(const std::string& raw, bool keep_together) {
  std::string word = ApplyTildeRule(raw);
  if (word.empty()) return;
  const size_t indent = static_cast<size_t>(Log.indent);
  size_t length = Log.pending.size();
  if (HasText(Log.pending) &&
      length + word.size() + 1 + (length != indent ? 1 : 0) > kLogLineWidth) {
    AddGameLogLine(Log.pending);
    Log.pending.assign(indent, ' ');
    length = indent;
  }
  // A kept-together stretch carries its blanks as '#', so it gets no separator.
  if (!keep_together) {
    // A short first line within the indent still keeps its words apart.
    if (length > indent || (length < indent && HasText(Log.pending))) {
      Log.pending += ' ';
    } else if (length == indent) {
      word.erase(0, std::min(word.find_first_not_of(' '), word.size()));
    }
  }
  // Done last, so that a '#' is measured and trimmed as a letter, not as a blank.
  for (char c : word) Log.pending += c == '#' ? ' ' : c;
}

}  // namespace

void InitGameLog() {
  Log = GameLogBuffer();
  Log.lines.reserve(256);
}

void FreeGameLog() { Log = GameLogBuffer(); }

void FreeGameLogLines() { Log.lines.clear(); }

// Pending text and the indent outlive the clearing, whatever the argument.
void ClearGameLog(int reset) {
  Log.lines.clear();
  if (reset != 0) {
    Log.highlight_start = -1;
    Log.highlight_end = -1;
  }
}

// A negative indent would become a huge size_t in AppendWord; 60 leaves 16 characters for text.
void SetGameLogIndent(int indent) { Log.indent = std::max(0, std::min(indent, 60)); }

void AddGameLogLine(const std::string& text) {
  if (static_cast<int>(Log.lines.size()) >= kGameLogLines) {
    PrintMessage("The logging buffer is full.");
    PrintMessage("Please tell the Halvane team how you managed to fill it.");
    EndMessageLine();
    return;
  }
  Log.lines.push_back(text);
}

// Splits the formatted text into words for AppendWord. What follows the last newline stays pending
// and is continued by the next call, with a blank between.
void AddGameLogText(const char* format, ...) {
  char buffer[kLogTextLimit + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string word;
  bool keep_together = false;
  for (const char* p = buffer; *p != '\0'; ++p) {
    const char c = *p;
    if (c == '\x01') {
      keep_together = !keep_together;
    } else if (c == '\r' || c == '\v' || c == '\f') {
      continue;
    } else if (c == '\n') {
      // Lets a word made of blanks produce a line, while a newline with nothing before it adds
      // none.
      const bool gathered = !word.empty();
      AppendWord(word, keep_together);
      word.clear();
      if (HasText(Log.pending) || gathered) AddGameLogLine(Log.pending);
      Log.pending.clear();
    } else if (keep_together && (c == ' ' || c == '\t')) {
      // These '#' hold the stretch together as one word until AppendWord turns them into blanks.
      word.append(c == ' ' ? 1 : 8, '#');
    } else if (c == '\t') {
      word += ' ';
    } else if (c == ' ') {
      AppendWord(word, false);
      word.clear();
    } else {
      word += c;
    }
  }
  AppendWord(word, keep_together);
}

const std::vector<std::string>& GameLogLines() { return Log.lines; }

// Both key parameters are ignored. `result` may be null when the caller does not need the closing
// key.
void ShowGameLog(int* result, const std::string& title, int start, int blank_fill, int, int) {
  PagerReaction reaction =
      ShowTextPager(title, Log.lines, IsGameRunningForWindows(), blank_fill != 0 ? ' ' : '#',
                    Log.highlight_start, Log.highlight_end, start != 0, kLightGray,
                    kNoPagerEvent, kNoPagerEvent);
  if (result != nullptr) *result = reaction.end == PagerEnd::Closed ? -1 : reaction.key;
}

void ShowGameLogPage(int* result, const std::string& title, int start, int blank_fill) {
  ShowGameLog(result, title, start, blank_fill, 159, 160);
}

// Pending text is left out until a newline ends its line.
std::string GameLogAsText() {
  std::string text;
  for (const std::string& line : Log.lines) text += line + "\n";
  return text;
}

// Leaves the buffer untouched, so lines added earlier stay in it.
void WriteCharacterDump() {}

// The empty name tells the caller that no file was written.
std::string WriteLogFile(int, const std::string&) {
  ShowScreenNotice("Log files", "Log files are not available in this version yet.");
  return std::string();
}

// No log file is written yet, so there is none to announce.
void AnnounceFinalLog(const std::string&) {}

}  // namespace varn
