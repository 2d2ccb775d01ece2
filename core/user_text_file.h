// The user's text files (varn.cfg, varn.kbd, varn.msg and any later one):
// every one is read by the same rules, without trusting it. A file is read
// whole, but only up to a generous bound, so that junk or a huge file
// cannot exhaust memory; one that is there but cannot be used stops the
// start with a message that says what to do, and is never replaced. Files
// written on another system (a byte-order mark, CR before the line ends)
// read like our own. A file is replaced only once the new text is complete.
#pragma once

#include <string>
#include <string_view>

#include "core/folders.h"

namespace varn {

// Far above any file a player edits by hand.
inline constexpr long long kUserTextFileLimit = 1024 * 1024;

// Reads a user's text file (a name in the current folder, or an absolute
// path) into `text`, without a leading UTF-8 byte-order mark. False when
// nothing is there. `what` names the file in messages ("keymap file"). A
// file that cannot be used (not a plain file, larger than `limit`,
// unreadable) stops through AbortForExternalProblem and stays as it is.
bool ReadUserTextFile(const std::string& path, const char* what, std::string& text,
                      long long limit = kUserTextFileLimit);
// Why ReadUserTextFile would stop for this file, in its words; "" when the
// file can be read or is missing.
std::string UserTextFileProblem(const std::string& path, const char* what,
                                long long limit = kUserTextFileLimit);

// Walks the lines of a text without copying them. A line is given without
// its "\n" and without one CR before it; a last line without a line end
// counts, an empty text has no line.
class TextLineCursor {
 public:
  explicit TextLineCursor(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line);

 private:
  std::string_view text_;
  size_t at_ = 0;
};

// Whether the first line of the text is the version line (given with its
// "\n"), also when it ends in "\r\n".
bool StartsWithVersionLine(std::string_view text, std::string_view version_line);

// Whether a byte may stand in a line of a user's text file: printable text,
// bytes above 127 and the white-space controls tab, CR, VT and FF.
bool IsAllowedTextByte(unsigned char byte);

// The first byte of `text` that IsAllowedTextByte refuses, or -1.
int FindDisallowedTextByte(std::string_view text);

bool IsWhiteSpaceByte(char byte);

using TextWriteResult = FileWriteResult;
// Writes the text to a temporary file of this process and renames it over
// `path` once it is complete (ReplaceWholeFile), so that programs writing
// the file at the same moment never mix their texts; on failure `path` is
// untouched, the partial copy removed, and `error_number` gets the reason.
TextWriteResult ReplaceTextFile(const std::string& path, const std::string& text,
                                int* error_number = nullptr);

}  // namespace varn
