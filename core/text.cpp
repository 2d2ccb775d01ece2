#include "core/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace varn {

namespace {

bool SkipsCommaBefore(char c) {
  return c == '\0' || std::strchr("!()?[]{};:,.", c) != nullptr;
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string ApplyTildeRule(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '~') {
      result += text[i];
      continue;
    }
    size_t next = i + 1;
    while (next < text.size() && IsWhiteSpace(text[next])) ++next;
    char following = next < text.size() ? text[next] : '\0';
    if (!SkipsCommaBefore(following)) result += ',';
  }
  return result;
}

std::string FormatPlainV(int limit, const char* format, va_list arguments) {
  // Most texts fit the stack buffer; longer ones are measured and cut.
  char buffer[kFormatLimit + 1];
  va_list copy;
  va_copy(copy, arguments);
  int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (length < 0) return std::string();
  if (length <= kFormatLimit) return std::string(buffer, std::min(length, limit));
  std::vector<char> large(static_cast<size_t>(length) + 1);
  va_copy(copy, arguments);
  std::vsnprintf(large.data(), large.size(), format, copy);
  va_end(copy);
  return std::string(large.data(), static_cast<size_t>(std::min(length, limit)));
}

std::string FormatV(const char* format, va_list arguments) {
  return ApplyTildeRule(FormatPlainV(kFormatLimit, format, arguments));
}

std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string result = FormatV(format, arguments);
  va_end(arguments);
  return result;
}

}  // namespace varn
