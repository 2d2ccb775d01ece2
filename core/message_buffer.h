// The message history: every row the message line finishes is kept here,
// a row equal to the newest one only raises that row's repeat count. It is
// shown on the "Message Buffer" screen and, in message-buffer mode 2, below
// the map. This module also switches the message-buffer mode.
#pragma once

#include <string>
#include <vector>

namespace varn {

inline constexpr int kDefaultMessageBufferSize = 100;
// Display rows are cut to this length.
inline constexpr int kMessageRowLimit = 300;

// Start-up (the first module) and between games: the capacity comes from
// the option Message_Buffer_Size (100 when unset); a value outside 50..10000
// stops the program with a message that names it.
void InitMessageBuffer();
// Shut-down and between games: the history is forgotten.
void FreeMessageBuffer();
int MessageBufferCapacity();

void AddToMessageBuffer(const std::string& text);
// Replaces the newest row (count 1); on an empty history a non-empty text
// is added instead.
void ReplaceNewestMessage(const std::string& text);
void RemoveNewestMessage();
// The newest row, "" when the history is empty.
std::string NewestMessage();
bool IsMessageBufferUsed();
int MessageBufferLineCount();
// Row i (0 is the oldest) and how often it came in a row.
const std::string& MessageBufferRow(int i);
int MessageBufferRepeatCount(int i);
// Row i as it is shown: cut to 300 characters, followed by " (x%d)" with its
// count when it came more than once.
std::string MessageBufferDisplayLine(int i);
// Every display line, oldest first.
std::vector<std::string> MessageBufferLines();
// Row i as the "Message Buffer" screen shows it on `width` columns: its
// display line when that fits; else the row, cut into lines of the width,
// with the count "(x%d)" after it on the last line when it fits there and
// on a line of its own below otherwise, so that the count is read whole.
std::vector<std::string> MessageBufferPageLines(int i, int width);

// Whether row i continues the row before it: it does not begin with '"',
// '-', an upper-case letter or '[' (colour codes in front are skipped).
bool IsContinuationLine(int i);
// Whether the text ends with '?', ']' or ':', looking past colour codes,
// white space and '_' at its end.
bool EndsWithQuestion(const std::string& text);
// The look command turns recording off while it prints its descriptions.
void SetMessageRecording(bool on);
// Flushes the message line, adds c to the newest row and echoes it.
void AppendCharToNewestMessageAndShow(char c);

// The "Message Buffer" screen: pages with '+' and '-', leaves on SPACE or Z.
// A page shows whole rows (MessageBufferPageLines), as many as fit in its
// lines, and the next page begins with its last row. An empty history
// gives a message instead (which is not recorded).
void ShowMessageBuffer();
// The order of the screen's rows: oldest first when the option
// Reverse_Message_Order is on (the default), else newest first with the
// rows of one message kept in reading order. Every row once, as indices.
std::vector<int> MessageBufferListingOrder(bool oldest_first);

// Sets the mode and applies it: tells the front end, homes the message
// cursor, redraws the game screen and writes the configuration file.
void SetMessageBufferMode(int mode);
void ApplyMessageBufferMode();
// After a saved game has been read: mode 0 for the display modes ASCII (1)
// and the two mini-tile modes (5, 6), mode 2 for any other.
void ChooseMessageBufferMode(int display_mode);

}  // namespace varn
