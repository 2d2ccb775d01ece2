// Text and number helpers: the game's formatter with its '~' rule, and the
// small text tools that messages, windows and files share.
#pragma once

#include <cstdarg>
#include <string>

namespace varn {

// Longest text Format produces; longer results are cut.
inline constexpr int kFormatLimit = 4095;

// printf-style formatting followed by the '~' rule: a '~' is dropped when the
// next character that is not white space is one of ! ( ) ? [ ] { } ; : , .
// or the end of the text, and becomes ',' otherwise.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list arguments);

// printf-style formatting without the '~' rule, bounded to `limit` characters.
std::string FormatPlainV(int limit, const char* format, va_list arguments);

// Applies the '~' rule to a finished text.
std::string ApplyTildeRule(const std::string& text);

}  // namespace varn
