#include "core/user_text_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace varn {

bool ReadTextLine(std::FILE* stream, size_t keep_limit, TextLine& line) {
  line.text.clear();
  line.full_length = 0;
  line.ended_with_newline = false;
  int c = std::getc(stream);
  if (c == EOF) return false;
  while (c != EOF) {
    if (c == '\n') {
      line.ended_with_newline = true;
      break;
    }
    if (line.text.size() < keep_limit) line.text += static_cast<char>(c);
    ++line.full_length;
    c = std::getc(stream);
  }
  return true;
}

bool IsWhiteSpaceByte(char byte) {
  return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\v' || byte == '\f' ||
         byte == '\n';
}

bool IsAllowedTextByte(unsigned char byte) {
  if (byte >= 32 && byte != 127) return true;
  return byte == '\t' || byte == '\r' || byte == '\v' || byte == '\f';
}

int FindDisallowedTextByte(const std::string& text) {
  for (char c : text) {
    if (!IsAllowedTextByte(static_cast<unsigned char>(c))) return static_cast<unsigned char>(c);
  }
  return -1;
}

bool IsNonRegularFile(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return false;
  return !S_ISREG(status.st_mode);
}

bool IsMissingFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

TextWriteResult ReplaceTextFile(const std::string& path, const std::string& text) {
  std::string temporary = path + ".new";
  std::FILE* stream = std::fopen(temporary.c_str(), "w");
  if (stream == nullptr) return TextWriteResult::OpenFailed;
  bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  written = std::fflush(stream) == 0 && written;
  if (std::fclose(stream) != 0) {
    std::remove(temporary.c_str());
    return written ? TextWriteResult::CloseFailed : TextWriteResult::WriteFailed;
  }
  if (!written) {
    std::remove(temporary.c_str());
    return TextWriteResult::WriteFailed;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return TextWriteResult::RenameFailed;
  }
  return TextWriteResult::Done;
}

}  // namespace varn
