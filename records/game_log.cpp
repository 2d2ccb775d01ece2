// The game log buffer, its pager, and the log files written from it: the
// character logs, the screenshot, the final log and the high-score dump.
#include "records/game_log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "character/background.h"
#include "character/chaos_powers.h"
#include "character/skill_menus.h"
#include "character/weapon_skills.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/message_line.h"
#include "core/pager.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/version.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/item_menus.h"
#include "magic/spells.h"
#include "monsters/kill_credit.h"
#include "state/game_state.h"

namespace varn {

namespace {

// AppendWord counts a break character on top of the text. With 70 characters pending, a 5-letter
// word gives 70 + 5 + 1 + 1 = 77 and fits; a 6-letter word gives 78 and wraps.
constexpr int kLogLineWidth = 77;  // a line holds 76 characters and its break
// Formatted text beyond this many characters is cut off by vsnprintf in AddGameLogText.
constexpr size_t kGameLogTextLimit = 5000;

// Finished lines and the line being filled are kept apart: the pager, GameLogAsText and the file
// writer see `lines`, never `pending`. A highlight of -1 to -1 means none.
struct GameLogBuffer {
  std::vector<std::string> lines;
  int highlight_start = -1;
  int highlight_end = -1;
  int indent = 0;
  std::string pending;  // the line being filled; it outlives a call
  std::string path;     // the log file last written
};

// The one buffer all functions here share, so a screen that starts a new log replaces the lines of
// the one before.
GameLogBuffer Log;

// Blanks alone do not count as text, so a pending line that holds just its indent is not wrapped
// out as an empty line.
bool HasText(const std::string& line) { return line.find_first_not_of(' ') != std::string::npos; }

// A '~' becomes ',' unless ',' or '.' follows, where it goes.
std::string ApplyTildeRule(const std::string& word) {
  // "sword~" gives "sword," and "sword~." gives "sword.". The rule sees one gathered word at a
  // time, so a tilde at its end becomes a comma whatever the next word is.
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

// Adds one gathered word to the pending line, first moving a full line into the buffer.
// Continuation lines start with the indent; the first line of a paragraph does not.
void AppendWord(const std::string& raw, bool keep_together) {
  std::string word = ApplyTildeRule(raw);
  if (word.empty()) return;
  const size_t indent = static_cast<size_t>(Log.indent);
  size_t length = Log.pending.size();
  // The last term counts the blank put between words, which is not needed right after the indent.
  // A word too long for a whole line is not split: once the pending line has no text the test
  // fails, and the word runs past the width.
  if (HasText(Log.pending) &&
      length + word.size() + 1 + (length != indent ? 1 : 0) > kLogLineWidth) {
    AddGameLogLine(Log.pending);
    Log.pending.assign(indent, ' ');
    length = indent;
  }
  // Text inside a 0x01 pair brings its own blanks as '#', so no separator is added in front of it.
  if (!keep_together) {
    // A short first line within the indent still keeps its words apart.
    if (length > indent || (length < indent && HasText(Log.pending))) {
      Log.pending += ' ';
    } else if (length == indent) {
      // At the start of a line the blanks that a tab left in the word are dropped. For a word of
      // blanks alone the search returns npos, and min turns that into the word's length.
      word.erase(0, std::min(word.find_first_not_of(' '), word.size()));
    }
  }
  // '#' turns into a blank only now, after measuring and trimming, which is why it can neither
  // break a line nor be stripped from its start.
  for (char c : word) Log.pending += c == '#' ? ' ' : c;
}

}  // namespace

// Resets the indent, the pending text and the last file name along with the lines.
void InitGameLog() {
  Log = GameLogBuffer();
  Log.lines.reserve(256);
}

// Assigning a fresh buffer also forgets the last log file's name, so LastLogFilePath returns ""
// afterwards.
void FreeGameLog() { Log = GameLogBuffer(); }

void FreeGameLogLines() { Log.lines.clear(); }

// The lines go with either argument; `reset` decides about the highlight alone. The indent and any
// text still waiting in `pending` survive.
void ClearGameLog(int reset) {
  Log.lines.clear();
  if (reset != 0) {
    Log.highlight_start = -1;
    Log.highlight_end = -1;
  }
}

// The limit of 60 leaves at least 16 of the 76 characters for text, and the lower bound keeps the
// conversion to size_t in AppendWord from wrapping a negative number.
void SetGameLogIndent(int indent) { Log.indent = std::max(0, std::min(indent, 60)); }

// Stores the line as it is, without wrapping, and does not touch the pending text. Call it between
// finished paragraphs, or the line lands ahead of words still waiting.
void AddGameLogLine(const std::string& text) {
  if (static_cast<int>(Log.lines.size()) >= kGameLogLines) {
    PrintMessage("The logging buffer is full.");
    PrintMessage("Please report this as the README's \"Reporting a fault\" section describes.");
    EndMessageLine();
    return;
  }
  Log.lines.push_back(text);
}

// Formats into a fixed buffer, then gathers characters into words and hands each to AppendWord at
// a blank, a newline or the end of the text.
void AddGameLogText(const char* format, ...) {
  char buffer[kGameLogTextLimit + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string word;
  bool keep_together = false;
  for (const char* p = buffer; *p != '\0'; ++p) {
    const char c = *p;
    // The switch is local to the call, so a kept-together stretch cannot reach into the next one.
    if (c == '\x01') {
      keep_together = !keep_together;
    } else if (c == '\r' || c == '\v' || c == '\f') {
      continue;
    } else if (c == '\n') {
      // Remembered before the word is cleared: a word that shows as blanks still produces a line,
      // while a bare newline with nothing pending adds none. Empty lines therefore need
      // AddGameLogLine("").
      const bool gathered = !word.empty();
      AppendWord(word, keep_together);
      word.clear();
      if (HasText(Log.pending) || gathered) AddGameLogLine(Log.pending);
      Log.pending.clear();
    } else if (keep_together && (c == ' ' || c == '\t')) {
      // A kept tab becomes eight fixed blanks.
      word.append(c == ' ' ? 1 : 8, '#');
    } else if (c == '\t') {
      // Outside a kept stretch a tab does not end the word: its two sides are joined by one blank
      // and wrap as a unit.
      word += ' ';
    } else if (c == ' ') {
      AppendWord(word, false);
      word.clear();
    } else {
      word += c;
    }
  }
  // The last word moves to the pending line without ending it. A word split over two calls thus
  // comes out as two words with a blank between them.
  AppendWord(word, keep_together);
}

const std::vector<std::string>& GameLogLines() { return Log.lines; }

// The last two parameters are ignored; the pager is told that no extra events exist.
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

// Keeps trailing blanks, unlike the log files, and leaves out text still pending.
std::string GameLogAsText() {
  std::string text;
  for (const std::string& line : Log.lines) text += line + "\n";
  return text;
}

namespace {

// Indexed by the kind of log, so the order must follow kShortLog to kFinalLog (0 to 3).
constexpr const char* kLogExtensions[] = {".slg", ".vlg", ".ssh", ".flg"};
constexpr size_t kLogNameLength = 8;
constexpr int kLogRuleWidth = 76;
// Enough numbers for any folder a player keeps; the search stops there.
constexpr int kMaxLogFileNumber = 100000;

const char* PluralEnding(int count) { return count == 1 ? "" : "s"; }

// Titles bring their own leading blanks to stand near the middle of the rule. The lines bypass
// word wrapping, which would strip those blanks.
void AddLogHeading(const std::string& title) {
  const std::string rule(kLogRuleWidth, '-');
  AddGameLogLine(rule);
  AddGameLogLine(title);
  AddGameLogLine(rule);
  AddGameLogLine("");
}

void AddTwoEmptyLines() {
  AddGameLogLine("");
  AddGameLogLine("");
}

void WriteWeaponSkillsSection() {
  AddLogHeading("                               Weapon Skills");
  for (int skill = 0; skill < kWeaponSkillCount; ++skill) {
    const int level = GetWeaponSkillLevel(skill);
    AddGameLogLine(Format("%-24s %-14s (level %d, %d marks)", WeaponSkillName(skill).c_str(),
                          WeaponSkillLevelName(level).c_str(), level,
                          WeaponSkillTable[skill].marks));
  }
}

// Maps one letter of a log format to the writer of its section; the writers append to the shared
// buffer.
void AddLogSection(char letter) {
  switch (letter) {
    case 'a': WriteAchievementsLog(); break;
    case 'b': WriteBackgroundLog(); break;
    case 'c': LogKnownSpells(); break;
    case 'd': WriteCharacterInfoLog(); break;
    case 'e': WriteCorruptionsToLog(); break;
    case 'i': WriteInventoryText(); break;
    case 'k': WriteKilledMonstersSection(); break;
    case 'l': LogSkills(); break;
    case 'm': WriteBackpackText(); break;
    case 's': WriteScreenshot(); break;
    case 'w': WriteWeaponSkillsSection(); break;
    // A letter from the player's options may be wrong, so it leaves a visible note in the log and
    // the other sections still follow.
    default:
      AddGameLogLine("*************************************");
      AddGameLogLine(Format("***** Unknown log option: '%c'. *****", letter));
      AddGameLogLine("*************************************");
      break;
  }
}

// "fred.vlg" with 3 becomes "fred3.vlg". The name must contain a dot, or substr would throw; the
// names from LogFileName do.
std::string NumberedName(const std::string& name, int number) {
  if (number == 0) return name;
  const size_t dot = name.rfind('.');
  return name.substr(0, dot) + std::to_string(number) + name.substr(dot);
}

// Creates the first free numbered name in one step, so that a file of that
// name which appears meanwhile is never written over.
std::FILE* CreateFreshFile(const std::string& folder, const std::string& name,
                           std::string* used) {
  for (int number = 0; number < kMaxLogFileNumber; ++number) {
    *used = NumberedName(name, number);
    // The "x" mode makes fopen fail with EEXIST when the file exists, so checking and creating are
    // one step.
    std::FILE* file = std::fopen((folder + "/" + *used).c_str(), "wx");
    if (file != nullptr) return file;
    // Another error, such as a missing folder, would meet the next numbers too, so the search
    // ends.
    if (errno != EEXIST) break;
  }
  *used = name;
  return nullptr;
}

std::string TrimmedRight(const std::string& line) {
  const size_t end = line.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

void WriteOrDie(std::FILE* file, const std::string& text, const std::string& name) {
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    FatalError("Could not write to the log file '%s'.", name.c_str());
  }
}

// Writes the given text, or the buffer when `text` is null. A file that cannot be created is a
// minor error and yields ""; a failed write or close is fatal.
std::string WriteLogFileText(int kind, const std::string* text) {
  std::string name;
  std::FILE* file = CreateFreshFile(GetPathSlot(StartFolder), LogFileName(kind), &name);
  if (file == nullptr) {
    ReportMinorError(0, "Could not open the log file '%s'.", name.c_str());
    return std::string();
  }
  if (text != nullptr) {
    WriteOrDie(file, *text + "\n", name);
  } else {
    for (const std::string& line : Log.lines) WriteOrDie(file, TrimmedRight(line) + "\n", name);
  }
  // Buffered data may reach the disk only here, so a full disk can first show up as a failed
  // close.
  if (std::fclose(file) != 0) FatalError("Could not close the log file '%s'.", name.c_str());
  Log.path = name;
  return name;
}

}  // namespace

// Fills the buffer and writes no file. It starts by clearing the log, so sections added earlier
// are lost.
void WriteCharacterDump() {
  ClearGameLog(1);
  WriteScreenshot();
  for (char letter : std::string("bimwlce")) {
    AddTwoEmptyLines();
    AddLogSection(letter);
  }
  AddTwoEmptyLines();
}

void WritePlayingTimeSection() {
  AddTwoEmptyLines();
  AddLogHeading("                               Playing Time");
  // For 7384 seconds: 7384 / 3600 = 2 hours, 123 - 120 = 3 minutes, and 7384 % 60 = 4 seconds.
  const int seconds = std::max(0, Game.PlayingSeconds);
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 - 60 * hours;
  AddGameLogText("You played for %d hour%s, %d minute%s and %d second%s.\n", hours,
                 PluralEnding(hours), minutes, PluralEnding(minutes), seconds % 60,
                 PluralEnding(seconds % 60));
}

void WriteVersionSection() {
  AddTwoEmptyLines();
  AddLogHeading("                             Version Information");
  AddGameLogText("Halvane\n%s\n", "Version " VARN_VERSION);
  // Without a newline this text waits, and the build date of the next call joins it on the same
  // line.
  AddGameLogText("%s", "Linux ELF");
  AddGameLogText("Build: %s %s\n", __DATE__, __TIME__);
}

// "Bob the Brave" gives "bob_the_" before the extension.
std::string LogFileName(int kind) {
  if (kind == kHighscoreDumpLog) return "hiscore.doc";
  std::string stem;
  for (const char* c = Game.Identity.name; *c != '\0' && stem.size() < kLogNameLength; ++c) {
    // The casts keep bytes above 127 from reaching tolower as negative values, which is undefined;
    // such bytes then become '_', one for each byte.
    const unsigned char lower =
        static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(*c)));
    stem += lower < 0x80 && std::isalnum(lower) != 0 ? static_cast<char>(lower) : '_';
  }
  if (stem.empty()) stem = "_";
  // Kinds outside the extension table fall back to the screenshot's extension.
  const int index = kind >= kShortLog && kind <= kFinalLog ? kind : kScreenshotLog;
  return stem + kLogExtensions[index];
}

// The two sections are appended to the shared buffer itself, so a second call without clearing
// would repeat them.
std::string WriteLogFile(int kind) {
  if (kind == kShortLog || kind == kVerboseLog || kind == kFinalLog) {
    WritePlayingTimeSection();
    WriteVersionSection();
  }
  return WriteLogFileText(kind, nullptr);
}

std::string WriteLogFile(int kind, const std::string& text) { return WriteLogFileText(kind, &text); }

const std::string& LastLogFilePath() { return Log.path; }

namespace {

// The sections a log format option names; its table default while the
// options are not read (a program without a configuration).
std::string LogFormatOption(const char* key) {
  const std::string letters = ConfigValue(key);
  // An option the player set to nothing also gets the default.
  return letters.empty() ? OptionDefinitionTable[FindOption(key)].default_value : letters;
}

}  // namespace

// For the short and verbose logs the letters come from the player's options, and `format` is
// ignored.
void CreateLogFile(int kind, const std::string& format) {
  std::string letters = format;
  const char* label = "Game Log";
  if (kind == kShortLog) {
    letters = LogFormatOption("Short_Log_Format");
    label = "Short log";
  } else if (kind == kVerboseLog) {
    letters = LogFormatOption("Verbose_Log_Format");
    label = "Verbose log";
  } else if (kind != kGameLogOnly) {
    ScreenshotCommand();
    return;
  }
  ClearGameLog(1);
  for (char letter : letters) {
    AddLogSection(letter);
    AddTwoEmptyLines();
  }
  if (kind == kGameLogOnly) {
    FreeGameLogLines();
    return;
  }
  const std::string name = WriteLogFile(kind);
  FreeGameLogLines();
  // WriteLogFileText has already reported the failure, so no box claims success.
  if (name.empty()) return;
  ShowInfoBox("Creating log...", "%s written to '%s' in directory '%s'.", label, name.c_str(),
              GetPathSlot(StartFolder).c_str());
}

void ShortLogCommand() { CreateLogFile(kShortLog, ""); }
void VerboseLogCommand() { CreateLogFile(kVerboseLog, ""); }

void ScreenshotCommand() {
  ClearGameLog(1);
  WriteScreenshot();
  const std::string name = WriteLogFile(kScreenshotLog);
  FreeGameLogLines();
  if (name.empty()) return;
  ShowInfoBox("Creating screenshot...", "Screenshot written to '%s' in directory '%s'.",
              name.c_str(), GetPathSlot(StartFolder).c_str());
}

// With no file written, the screen is left as it is.
void AnnounceFinalLog(const std::string& file_name) {
  if (file_name.empty()) return;
  SetCursorVisible(false);
  ClearScreen();
  SetColoredText(true);
  SetTextColor(kLightGray);
  ShowInfoBox("Creating final log file...", "Final log written to '%s' in directory '%s'.",
              file_name.c_str(), GetPathSlot(StartFolder).c_str());
  PressSpaceToContinue();
}

}  // namespace varn
