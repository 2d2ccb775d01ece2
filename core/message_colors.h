// The message-colour rules of varn.msg: which messages are shown in which
// colour, which are replaced by another text and which are not shown at
// all. Rules match a message exactly or through a POSIX regular expression.
#pragma once

#include <regex.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace varn {

inline constexpr const char* kMessageColorsVersionLine =
    "# DO NOT CHANGE: [Colored messages file version 3]\n";
inline constexpr const char* kMessageColorsFileName = "varn.msg";

// Lines longer than this are reported and ignored.
inline constexpr int kMessageColorsLineLimit = 1022;
// A regular expression is matched against at most this many leading
// characters of a message, which bounds the work per message.
inline constexpr int kRegexSubjectLimit = 1000;
// The largest count a repetition \{m,n\} may ask for; larger ones make the
// compiled expression huge.
inline constexpr int kRegexRepeatLimit = 255;
// What all regular expressions of the file may take together: their number
// and the sum of their size estimates. A line beyond either is refused, and
// the later ones with it, so that the file cannot exhaust memory.
inline constexpr int kRegexRuleLimit = 100;
inline constexpr int kRegexSizeBudget = 20000;

// A compiled POSIX basic regular expression that only answers whether it
// matches (REG_NOSUB).
class RegexPattern {
 public:
  RegexPattern() = default;
  ~RegexPattern();
  RegexPattern(const RegexPattern&) = delete;
  RegexPattern& operator=(const RegexPattern&) = delete;

  // False when the pattern does not compile.
  bool Compile(const std::string& pattern);
  // Whether the expression matches anywhere in the text.
  bool Matches(const char* text) const;

 private:
  regex_t compiled_{};
  bool compiled_ok_ = false;
};

// One rule (one pattern line of the file).
struct MsgColor {
  int color = 7;
  bool no_skip = false;   // showing the message makes the next "(more)" wait
  bool suppress = false;  // the message is not shown
  std::optional<std::string> replacement;  // shown instead; an empty one suppresses
  std::unique_ptr<RegexPattern> regex;     // rules of the regular-expression map only
};

// h = h x 33 + byte (bytes signed), from 5381, in 32 bits.
uint32_t MessageKeyHash(const std::string& text);

// Start-up: makes both maps and reads varn.msg from the data folder,
// bringing it to the current version and writing the default when missing.
// Bad lines are skipped and listed together in one system message.
void LoadMessageColors();
void ReadMessageColorsFile();
// Writes the default text as varn.msg into the current folder, through a
// temporary file.
void WriteDefaultMessageColors();
const std::string& DefaultMessageColorsText();
// Shut-down: releases every rule and both maps.
void FreeMessageColors();

// The rule whose pattern equals the text, or nullptr.
const MsgColor* FindMessageColor(const std::string& text);
// The first regular-expression rule (in the map's walk order) that matches
// anywhere in the text, or nullptr.
const MsgColor* FindRegexMessageColor(const std::string& text);
// The look-up of messages and screen text: the exact rule of the format
// text, else the exact rule of the finished text, else the first regular
// expression that matches the finished text.
const MsgColor* LookUpMessageColor(const std::string& format, const std::string& text);

int MessageColorRuleCount();
int RegexMessageColorRuleCount();

// Why a regular expression would make matching too slow or too large
// (back-references, a repeated group that repeats inside, a huge count), or
// "" when it is safe to use.
std::string RegexRiskReason(const std::string& pattern);
// The size of the compiled expression, in units of about one character of
// a plain pattern: the matcher copies a repeated element once per count, so
// a short line can stand for a large expression.
long long RegexSizeEstimate(const std::string& pattern);

}  // namespace varn
