/*
 * Reads the text files a user may edit, checks and splits their contents, and writes them back
 * whole. Reading goes through ReadBoundedFile, and one function turns its outcome into a message;
 * ReadUserTextFile stops with that message, while UserTextFileProblem hands it back to the caller.
 * TextLineCursor then walks through a text line by line, and the byte tests tell which characters
 * a line may hold.
 */
#include "core/user_text_file.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/failure.h"
#include "core/folders.h"
#include "core/text.h"

namespace varn {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "'varn.cfg' in '/home/me/.varn.data'", or the quoted path when it says
// the folder itself.
std::string FilePlace(const std::string& path) {
  // A path that does not begin with '/' depends on the current directory, so the message names
  // that too.
  if (!path.empty() && path[0] == '/') return "'" + path + "'";
  return "'" + path + "' in '" + CurrentDirectory() + "'";
}

// A message that quotes a path: what it quotes is kept as written.
std::string PlainMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string PlainMessage(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // Format would apply the '~' rule and so could alter a path with a '~' in it. The text is still
  // cut at kFormatLimit.
  std::string text = FormatPlainV(kFormatLimit, format, arguments);
  va_end(arguments);
  return text;
}

// Why a file that ReadBoundedFile met cannot be used, in the words the start
// stops with; "" when it was read or is missing.
std::string ProblemOf(const BoundedFile& file, const std::string& path, const char* what,
                      long long limit) {
  // The switch names its cases without a default, so a compiler can warn when a new result is left
  // out; the return after it covers any other value.
  switch (file.result) {
    case FileReadResult::kRead:
    case FileReadResult::kMissing:
      return std::string();
    case FileReadResult::kNotPlain:
      return PlainMessage("The %s %s is not a plain file. Please move it out of the way.", what,
                          FilePlace(path).c_str());
    case FileReadResult::kTooLarge:
      // The limit is only quoted here, so it has to be the one that was given to ReadBoundedFile.
      return PlainMessage(
          "The %s %s is %lld bytes long; VARN reads such files only up to %lld bytes. Please "
          "shorten it or move it out of the way.",
          what, FilePlace(path).c_str(), file.size, limit);
    case FileReadResult::kUnreadable:
      return PlainMessage(
          "Could not open the %s %s (%s). Please make it readable or move it out of the way; "
          "it has not been changed.",
          what, FilePlace(path).c_str(), std::strerror(file.error_number));
  }
  return std::string();
}

}  // namespace

bool ReadUserTextFile(const std::string& path, const char* what, std::string& text,
                      long long limit) {
  BoundedFile file = ReadBoundedFile(path, limit);
  const std::string problem = ProblemOf(file, path, what, limit);
  // The message is passed as an argument, not as the format, because a path may contain '%'.
  if (!problem.empty()) AbortForExternalProblem("%s", problem.c_str());
  // A missing file is no problem: the caller gets false and its text stays unchanged.
  if (file.result == FileReadResult::kMissing) return false;
  text = std::move(file.text);
  // The mark is removed so that the first line starts with its own first character; otherwise a
  // comparison such as StartsWithVersionLine would fail on it.
  if (std::string_view(text).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.erase(0, kByteOrderMark.size());
  }
  return true;
}

std::string UserTextFileProblem(const std::string& path, const char* what, long long limit) {
  return ProblemOf(ReadBoundedFile(path, limit), path, what, limit);
}

// A newline at the very end gives no extra empty line: "a\r\nb\n" yields "a", "b" and then false.
// A '\r' is removed only in front of a newline, so a last line without one keeps it.
bool TextLineCursor::Next(std::string_view& line) {
  if (at_ >= text_.size()) return false;
  size_t end = text_.find('\n', at_);
  if (end == std::string_view::npos) end = text_.size();
  line = text_.substr(at_, end - at_);
  if (end < text_.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  // This may land one past the size after an unended last line, which the >= test at the top
  // allows for.
  at_ = end + 1;
  return true;
}

bool StartsWithVersionLine(std::string_view text, std::string_view version_line) {
  std::string_view first;
  if (!TextLineCursor(text).Next(first)) return false;
  if (text.size() == first.size()) return false;  // the version line ends with its line end
  std::string_view wanted = version_line;
  // The text's line has already lost its line end, so the wanted line must lose its newline as
  // well. A file with "\r\n" line ends therefore matches too.
  if (!wanted.empty() && wanted.back() == '\n') wanted.remove_suffix(1);
  return first == wanted;
}

bool IsWhiteSpaceByte(char byte) {
  return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\v' || byte == '\f' ||
         byte == '\n';
}

// Bytes from 128 up are allowed, while '\n' is not: the test is meant for single lines that are
// already split.
bool IsAllowedTextByte(unsigned char byte) {
  if (byte >= 32 && byte != 127) return true;
  return byte == '\t' || byte == '\r' || byte == '\v' || byte == '\f';
}

int FindDisallowedTextByte(std::string_view text) {
  for (char c : text) {
    // The cast keeps the result in 0 to 255, apart from the -1 for none. A zero byte is reported
    // as 0, so callers have to compare with -1 and not test for zero.
    if (!IsAllowedTextByte(static_cast<unsigned char>(c))) return static_cast<unsigned char>(c);
  }
  return -1;
}

TextWriteResult ReplaceTextFile(const std::string& path, const std::string& text,
                                int* error_number) {
  return ReplaceWholeFile(path, text, 0666, false, error_number);
}

}  // namespace varn
