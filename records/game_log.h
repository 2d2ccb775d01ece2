// The game log: one buffer of text lines in which screens and log files are
// built. A writer empties it, adds word-wrapped text or ready lines, and
// shows the buffer in the text pager.
#pragma once

#include <string>
#include <vector>

namespace varn {

inline constexpr int kGameLogLines = 11376;

void InitGameLog();
void FreeGameLog();
// With 1 marks the buffer empty and clears the highlight; with 0 frees the
// lines.
void ClearGameLog(int reset);
void FreeGameLogLines();
// Blanks in front of wrapped continuation lines of AddGameLogText.
void SetGameLogIndent(int indent);
// Appends one line; a full buffer drops it with a message.
void AddGameLogLine(const std::string& text);
// printf-style text, word-wrapped into lines of at most 76 characters. A
// 0x01 byte keeps the text up to the next one together ('#' for its blanks),
// '#' prints as a blank that never breaks, and text after the last line end
// waits for the next call.
void AddGameLogText(const char* format, ...) __attribute__((format(printf, 1, 2)));
const std::vector<std::string>& GameLogLines();
// Shows the buffer in the text pager; the title is framed with blanks when
// `blank_fill` is set, else with '#'. `result` gets the pager's close key
// (-1 for a normal exit).
void ShowGameLog(int* result, const std::string& title, int start, int blank_fill,
                 int close_key, int ok_key);
void ShowGameLogPage(int* result, const std::string& title, int start, int blank_fill);

// All lines joined, each ended by a newline (the high-score entry's log).
std::string GameLogAsText();

// The kinds of log file; the game log only fills the buffer.
inline constexpr int kShortLog = 0;
inline constexpr int kVerboseLog = 1;
inline constexpr int kScreenshotLog = 2;
inline constexpr int kFinalLog = 3;
inline constexpr int kHighscoreDumpLog = 4;
inline constexpr int kGameLogOnly = 5;

// The final character dump: the screenshot and the character's sections.
void WriteCharacterDump();
void WritePlayingTimeSection();
void WriteVersionSection();
// The character's name in lower case, letters and digits kept and '_' for
// the rest, cut to 8 characters, with the kind's extension; the dump's is
// "hiscore.doc".
std::string LogFileName(int kind);
// Writes the buffer (short, verbose and final logs first gain the playing
// time and version sections), or the given text, into a new file of the
// start-up folder: an existing name moves on to the name with 1, 2, ...
// before its extension. Returns the file's name, "" when none was written.
std::string WriteLogFile(int kind);
std::string WriteLogFile(int kind, const std::string& text);
// The name of the log file written last.
const std::string& LastLogFilePath();
// Fills the buffer with the sections of the format's letters and writes the
// short or verbose log; kGameLogOnly only fills it, other kinds make a
// screenshot.
void CreateLogFile(int kind, const std::string& format);
void ShortLogCommand();
void VerboseLogCommand();
void ScreenshotCommand();
// "Creating final log file..." and where the final log went.
void AnnounceFinalLog(const std::string& file_name);

}  // namespace varn
