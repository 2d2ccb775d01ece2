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
// The character dump (the character's screens as text) into the log.
void WriteCharacterDump();
// Writes a log text as a numbered log file of the kind (3: the final log);
// returns the file's name, or "" when none was written.
std::string WriteLogFile(int kind, const std::string& text);
// "Creating final log file..." and where the final log went.
void AnnounceFinalLog(const std::string& file_name);

}  // namespace varn
