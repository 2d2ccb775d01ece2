/*
 * Builds, wraps, compares and converts the game's texts, and holds the hooks for the bell and the
 * screen redraw. The formatting functions all print through FormatPlainV and differ in which '~'
 * they then settle: every one, only those of the format, or every one but the last. Wrapping and
 * indenting share one indentation value, which is set before a text and falls back to 0 once
 * WrapText has run. The redraw part keeps two flags and a pair of callbacks that RedrawGameScreen
 * consults, so the callbacks have to be registered before a redraw can draw anything.
 */
#include "core/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/configuration.h"
#include "core/failure.h"
#include "core/platform.h"
#include "core/random.h"

namespace varn {

namespace {

bool SkipsCommaBefore(char c) {
  return c == '\0' || std::strchr("!()?[]{};:,.", c) != nullptr;
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The '~' rule on the tildes at the marked places (on every '~' without
// marks); any other '~' is kept.
std::string ApplyTildeRuleAt(const std::string& text, const std::vector<bool>* marked) {
  // The rule never lengthens a text: each '~' becomes one ',' or nothing, so the reserved size is
  // enough.
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '~' || (marked != nullptr && !(*marked)[i])) {
      result += text[i];
      continue;
    }
    // The look-ahead passes over white space without consuming it, so the blanks are still copied:
    // "Stop~  Tom" becomes "Stop,  Tom" and "Stop~ !" becomes "Stop !". In "a~~" the first '~'
    // sees the second and turns into ',', while the second sees the end and is dropped, which
    // gives "a,".
    size_t next = i + 1;
    while (next < text.size() && IsWhiteSpace(text[next])) ++next;
    char following = next < text.size() ? text[next] : '\0';
    if (!SkipsCommaBefore(following)) result += ',';
  }
  return result;
}

std::string FormatCopy(int limit, const std::string& format, va_list arguments) {
  va_list copy;
  va_copy(copy, arguments);
  std::string text = FormatPlainV(limit, format.c_str(), copy);
  va_end(copy);
  return text;
}

}  // namespace

std::string ApplyTildeRule(const std::string& text) { return ApplyTildeRuleAt(text, nullptr); }

bool IsTildeDroppedBefore(char next) { return SkipsCommaBefore(next); }

std::string EndQuotedSentence(const std::string& sentence) {
  const size_t size = sentence.size();
  // The size test comes first because the compare and the look at size - 3 need three characters
  // to exist.
  if (size < 3 || sentence.compare(size - 2, 2, "\".") != 0) return sentence;
  const char last_word_end = sentence[size - 3];
  if (last_word_end != '.' && last_word_end != '!' && last_word_end != '?') return sentence;
  return sentence.substr(0, size - 1);
}

// Example: the format "%s~ %s" with the arguments "a~b" and "c" prints two texts that differ only
// at index 3. That place becomes ',' and the result is "a~b, c", with the argument's '~'
// untouched.
std::string FormatOwnTildesV(int limit, const char* format, va_list arguments) {
  if (std::strchr(format, '~') == nullptr) return FormatPlainV(limit, format, arguments);
  // The format is printed twice with its '~' standing in as two different
  // bytes; the results differ exactly where the format's own '~' landed, so
  // a '~' that an argument brought in is told apart from them.
  std::string first_format = format;
  std::string second_format = format;
  std::replace(first_format.begin(), first_format.end(), '~', '\x1e');
  std::replace(second_format.begin(), second_format.end(), '~', '\x1f');
  std::string text = FormatCopy(limit, first_format, arguments);
  const std::string second = FormatCopy(limit, second_format, arguments);
  std::vector<bool> own(text.size(), false);
  for (size_t i = 0; i < text.size() && i < second.size(); ++i) {
    if (text[i] == second[i]) continue;
    text[i] = '~';
    own[i] = true;
  }
  return ApplyTildeRuleAt(text, &own);
}

std::string FormatPlainV(int limit, const char* format, va_list arguments) {
  // Most texts fit the stack buffer; longer ones are measured and cut.
  char buffer[kFormatLimit + 1];
  va_list copy;
  // vsnprintf leaves the list it reads indeterminate, so each pass gets a fresh copy. The caller's
  // own list stays unread, which lets FormatOwnTildesV print twice from the same arguments.
  va_copy(copy, arguments);
  int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  // A negative length means that the text could not be formatted; the buffer is then not used.
  if (length < 0) return std::string();
  // The length leaves out the closing zero byte, so a text of exactly kFormatLimit characters
  // still fits the buffer. From one character more the buffer holds a cut text, and the second
  // pass prints into a block of the measured size.
  if (length <= kFormatLimit) return std::string(buffer, std::min(length, limit));
  std::vector<char> large(static_cast<size_t>(length) + 1);
  va_copy(copy, arguments);
  std::vsnprintf(large.data(), large.size(), format, copy);
  va_end(copy);
  return std::string(large.data(), static_cast<size_t>(std::min(length, limit)));
}

std::string FormatV(const char* format, va_list arguments) {
  // The cut comes before the '~' rule, so a '~' that the cut leaves as the last character counts
  // as standing at the end and is dropped.
  return ApplyTildeRule(FormatPlainV(kFormatLimit, format, arguments));
}

std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string result = FormatV(format, arguments);
  va_end(arguments);
  return result;
}

std::string FormatContinued(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = FormatPlainV(kFormatLimit, format, arguments);
  va_end(arguments);
  // The last '~' may have white space after it: "killed~ " keeps both the '~' and the blank, and
  // only the part before them is settled now. Without this split the rule would take the end of
  // this part for the end of the text and drop the '~'.
  const size_t last = text.find_last_not_of(" \t\n\r\v\f");
  if (last == std::string::npos || text[last] != '~') return ApplyTildeRule(text);
  return ApplyTildeRule(text.substr(0, last)) + text.substr(last);
}

// --- Indentation and word wrap ---------------------------------------------

namespace {

// Shared by SetIndent, IndentText and WrapText. It stays within 0 to kMaxIndentation, so the casts
// to size_t never see a negative number.
int indentation = 0;

bool IsLineBreakChar(char c) { return c == ' ' || c == '\n'; }

}  // namespace

void SetIndent(int new_indentation) {
  indentation = std::clamp(new_indentation, 0, kMaxIndentation);
}

int GetIndent() { return indentation; }

std::string IndentText(const std::string& text) {
  if (indentation < 1) return text;
  // Going through Format means that an indented text has its '~' settled and is cut at
  // kFormatLimit, blanks included; with an indentation of 0 the text comes back untouched.
  return Format("%s%s", std::string(static_cast<size_t>(indentation), ' ').c_str(), text.c_str());
}

// Takes one line per turn from position p. With width 10 and no indentation, "hello brave world"
// breaks at the blank at index 5, then at index 11, and the rest fits: "hello", "brave", "world".
// The blanks are built once at the start, so a callback that changes the indentation does not
// affect the text being wrapped.
void WrapText(const std::string& text, int width,
              const std::function<void(const std::string&)>& line_callback) {
  // Continuation lines are indented with plain blanks rather than through
  // IndentText, so a '~' reads the same on every line of one text.
  const std::string blanks(static_cast<size_t>(indentation), ' ');
  auto hand_over = [&](const std::string& line, bool continuation) {
    if (line_callback) line_callback(continuation ? blanks + line : line);
  };
  // Every line must hold at least one character, or the text never ends.
  const int first_width = std::max(width, 2);
  // The lower bound of 2 matters because a forced cut takes one character less than the room
  // available; with room for 1 it would take none.
  const int continuation_width = std::max(width - indentation, 2);

  size_t p = 0;
  bool continuation = false;
  while (p < text.size()) {
    const size_t available =
        static_cast<size_t>(continuation ? continuation_width : first_width);
    const size_t length = text.size() - p;
    const size_t first_newline = text.find('\n', p);
    // Only this last piece can fill the whole width. Every other line ends before a break inside
    // the available room or is cut one short of it.
    if (length <= available && first_newline == std::string::npos) {
      hand_over(text.substr(p), continuation);
      break;
    }

    const size_t k = std::min(length, available) - 1;
    ptrdiff_t b = -1;
    // The search runs backwards to find the last break that fits. It needs a signed index, because
    // j has to pass below 0 to end the loop when there is no break.
    for (ptrdiff_t j = static_cast<ptrdiff_t>(k); j >= 0; --j) {
      if (IsLineBreakChar(text[p + static_cast<size_t>(j)])) {
        b = j;
        break;
      }
    }

    std::string line;
    if (b > 0) {
      if (text[p] != '\n') {
        size_t end = static_cast<size_t>(b);
        // A newline ends the line even when a later blank would fit as well: in "ab\ncd ef" the
        // line is "ab", although the last break found may be the blank.
        if (first_newline != std::string::npos && first_newline - p < end) end = first_newline - p;
        line = text.substr(p, end);
      }
    } else if (text[p] == '\n') {
      // A newline at p is the only break in reach, so it makes an empty line and is consumed here;
      // the skipping further down must not see it.
      hand_over(std::string(), false);
      ++p;
      continuation = true;
      continue;
    } else {
      // No break lies beyond the first character, so the word is cut by force. The room is at
      // least 2 and a single remaining character never gets here, so the line is never empty.
      line = text.substr(p, std::min(length, available) - 1);
    }

    hand_over(line, continuation);
    p += line.empty() ? 1 : line.size();
    // One blank at the break is swallowed, along with a newline right after it. If two or more
    // blanks follow the cut, they all stay and open the next line.
    if (p < text.size() && text[p] == ' ' && (p + 1 == text.size() || text[p + 1] != ' ')) {
      ++p;
      if (p < text.size() && text[p] == '\n') ++p;
    } else if (!line.empty() && p < text.size() && text[p] == '\n') {
      // Only the newline that ends a line is skipped: an empty line has
      // already consumed its own, and skipping another would lose a line.
      ++p;
    }
    continuation = true;
  }
  // The indentation holds for one text only; a caller has to set it again before the next.
  indentation = 0;
}

// --- Case, articles and comparisons ---------------------------------------

namespace {

// The game's texts are 8-bit; case changes touch ASCII letters only, so the
// user's locale cannot change what a byte becomes.
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string LowercaseString(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = ToLower(c);
  return result;
}

std::string CapitalizeFirst(const std::string& text) {
  std::string result = text;
  if (!result.empty()) result[0] = ToUpper(result[0]);
  return result;
}

std::string CapitalizeString(const std::string& text) { return CapitalizeFirst(text); }

std::string LowercaseFirst(const std::string& text) {
  std::string result = text;
  if (!result.empty()) result[0] = ToLower(result[0]);
  return result;
}

std::string RandomCaseString(const std::string& text) {
  std::string result = text;
  bool upper = Random(2) == 1;
  for (char& c : result) {
    // With upper case first, "it's me" becomes "It'S mE": the apostrophe and the blank leave the
    // alternation where it was.
    if (!IsLetter(c)) continue;
    c = upper ? ToUpper(c) : ToLower(c);
    upper = !upper;
  }
  return result;
}

bool StartsWithVowel(const std::string& text) {
  if (text.empty()) return false;
  char first = ToLower(text[0]);
  return first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
}

std::string IndefiniteArticle(const std::string& text) {
  return StartsWithVowel(text) ? "an" : "a";
}

std::string CapitalIndefiniteArticle(const std::string& text) {
  return StartsWithVowel(text) ? "An" : "A";
}

bool IsEmptyString(const char* text) { return text == nullptr || text[0] == '\0'; }

bool IsEmptyString(const std::string& text) { return text.empty(); }

bool EndsWith(const std::string& text, const std::string& suffix) {
  if (suffix.size() > text.size()) return false;
  return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ContainsIgnoreCase(const std::string& text, const std::string& part) {
  return LowercaseString(text).find(LowercaseString(part)) != std::string::npos;
}

bool ContainsCharFrom(const std::string& text, int offset, char c) {
  size_t start = static_cast<size_t>(std::max(offset, 0));
  if (start >= text.size()) return false;
  return text.find(c, start) != std::string::npos;
}

int PrintableLength(const std::string& text) {
  int count = 0;
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte <= 127) ++count;
  }
  return count;
}

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // For a text of blanks only, substr would throw on the position npos, so this case ends here.
  // Tabs and newlines are not trimmed.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string StripControlCharacters(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte <= 127) result += c;
  }
  return result;
}

std::string UnderscoresToBlanks(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The codes are removed before the '_' test, so a colour byte that happens to be '_'
    // disappears with its code instead of becoming a blank.
    if (c == '\x02') continue;
    if (c == '\x03') {
      ++i;  // the colour byte goes with its code; a code at the end has none
      continue;
    }
    result += c == '_' ? ' ' : c;
  }
  return result;
}

void PadWithBlanks(std::string& text, int length) {
  if (length > 0 && text.size() < static_cast<size_t>(length)) {
    text.append(static_cast<size_t>(length) - text.size(), ' ');
  }
}

std::string RepeatCharacter(char c, int count) {
  // Both limits are checked ahead of the cast, where a negative count would turn into an enormous
  // size.
  if (count > kMaxRepeatCount) FatalError("Excessive multiplier string ('%c', %d).", c, count);
  if (count < 1) FatalError("Invalid multiplier (%d).", count);
  return std::string(static_cast<size_t>(count), c);
}

std::string RomanNumeral(int number) {
  struct Numeral {
    int value;
    const char* letters;
  };
  // The order from high to low, with the pairs such as 900 and 4 among the single letters, is what
  // makes the greedy loop right: 1994 gives M, CM, XC, IV. Without the pairs, 4 would come out as
  // "IIII".
  static constexpr Numeral kNumerals[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
  };
  std::string result;
  for (const Numeral& numeral : kNumerals) {
    while (number >= numeral.value) {
      result += numeral.letters;
      number -= numeral.value;
    }
  }
  return result;
}

std::string DateString() {
  int weekday = 0, day = 0, day_of_year = 0, month = 0, year = 0;
  GetLocalDate(weekday, day, day_of_year, month, year);
  return Format("%d/%d/%d", month, day, year);
}

int64_t ParseInteger(const std::string& text) {
  // strtoll reads a decimal prefix and clamps values beyond the 64-bit range.
  return static_cast<int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

int64_t ParseIntegerOr(const char* text, int64_t fallback) {
  // The fallback covers only a missing or empty text; "abc" is not empty and gives 0. The test
  // also keeps a null pointer from being made into a std::string.
  if (IsEmptyString(text)) return fallback;
  return ParseInteger(text);
}

int64_t ParseIntegerOr(const std::string& text, int64_t fallback) {
  if (text.empty()) return fallback;
  return ParseInteger(text);
}

// --- Similarity --------------------------------------------------------------

int CountTrigramMatches(const std::string& text, const std::string& other) {
  if (text.size() < 3) return 0;
  int matches = 0;
  // Positions are counted, not distinct triples: "aaaa" against "aaa" scores 2. The find overload
  // with a count compares three characters in place, without making a substring.
  for (size_t p = 0; p + 3 <= text.size(); ++p) {
    if (other.find(text.data() + p, 0, 3) != std::string::npos) ++matches;
  }
  return matches;
}

int StringSimilarity(const std::string& a, const std::string& b) {
  const std::string lower_a = LowercaseString(a.substr(0, kSimilarityTextLimit));
  const std::string lower_b = LowercaseString(b.substr(0, kSimilarityTextLimit));
  if (lower_a.size() < 3 || lower_b.size() < 3) return lower_a == lower_b ? 100 : 0;
  int matches = CountTrigramMatches(lower_a, lower_b) + CountTrigramMatches(lower_b, lower_a);
  // A text of n characters has n - 2 triples, so the two together have the sum of the sizes minus
  // 4, which is at least 2 here. "sword" and "swords" have 3 + 4 = 7 triples, of which 3 + 3
  // match, and 600 / 7 gives 85.
  int combined = static_cast<int>(lower_a.size() + lower_b.size()) - 4;
  return matches * 100 / combined;
}

// --- Pauses, bell and the game-screen redraw --------------------------------

namespace {


void (*beep_hook)() = nullptr;
RedrawHooks redraw_hooks;
bool redraw_forced = false;
bool map_redraw_suppressed = false;

}  // namespace

void Delay(int hundredths) {
  if (hundredths > 0) SleepHundredths(hundredths);
}

int AnimationDelayHundredths() {
  return OptionNumber("Base_Delay_Factor");
}

void AnimationDelay() { Delay(AnimationDelayHundredths()); }

void SetBeepHook(void (*ring_bell)()) { beep_hook = ring_bell; }

BeepHook GetBeepHook() { return beep_hook; }

void Beep() {
  if (beep_hook != nullptr) {
    beep_hook();
    return;
  }
  std::fputc('\a', stdout);
  // The bell character has no newline after it, so buffered output could hold it back; the flush
  // makes it sound now.
  std::fflush(stdout);
}

void SetRedrawHooks(const RedrawHooks& hooks) { redraw_hooks = hooks; }

// The reference shows the registered hooks themselves, so a later SetRedrawHooks changes what it
// refers to; copy the hooks to put them back afterwards.
const RedrawHooks& GetRedrawHooks() { return redraw_hooks; }

void ForceNextRedraw() { redraw_forced = true; }

void SetMapRedrawSuppressed(bool suppressed) { map_redraw_suppressed = suppressed; }

bool IsMapRedrawSuppressed() { return map_redraw_suppressed; }

void RedrawGameScreen() {
  // A forced redraw passes over both the suppression and the covered test. An ordinary one that is
  // turned away here is not remembered for later.
  if (!redraw_forced) {
    if (map_redraw_suppressed) return;
    if (redraw_hooks.is_screen_covered != nullptr && redraw_hooks.is_screen_covered()) return;
  }
  // The flag is cleared before the hook is called, so a ForceNextRedraw made while drawing still
  // counts for the next redraw.
  redraw_forced = false;
  if (redraw_hooks.draw_game_screen != nullptr) redraw_hooks.draw_game_screen();
}

}  // namespace varn
