// The user's small text files (varn.cfg, varn.kbd): reading them line by
// line without trusting them (a line of any length is consumed whole, but
// only a bounded prefix is kept, so junk or a huge file cannot exhaust
// memory), and replacing them so that a failed write never leaves a
// half-written file behind.
#pragma once

#include <cstdio>
#include <string>

namespace varn {

struct TextLine {
  std::string text;        // without the line end; at most the kept limit
  size_t full_length = 0;  // bytes of the line before the newline
  bool ended_with_newline = false;
};

// Reads the next line; false at the end of the file (or on a read error,
// which the caller tells apart with ferror).
bool ReadTextLine(std::FILE* stream, size_t keep_limit, TextLine& line);

// Whether a byte may stand in a line of a user's text file: printable text,
// bytes above 127 and the white-space controls tab, CR, VT and FF.
bool IsAllowedTextByte(unsigned char byte);

// The first byte of `text` that IsAllowedTextByte refuses, or -1.
int FindDisallowedTextByte(const std::string& text);

bool IsWhiteSpaceByte(char byte);

// Whether the path names something that is not a plain file (a folder, a
// pipe, a device). False when nothing is there.
bool IsNonRegularFile(const std::string& path);
// Whether the path names nothing at all (as opposed to a file that cannot
// be opened).
bool IsMissingFile(const std::string& path);

enum class TextWriteResult { Done, OpenFailed, WriteFailed, CloseFailed, RenameFailed };
// Writes the text to path + ".new" and renames it over `path` once it is
// complete; on failure `path` is untouched and the partial copy removed.
TextWriteResult ReplaceTextFile(const std::string& path, const std::string& text);

}  // namespace varn
