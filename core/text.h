// Text and number helpers: the game's formatter with its '~' rule, and the
// small text tools that messages, windows and files share.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <functional>
#include <string>

namespace varn {

// Longest text Format produces; longer results are cut.
inline constexpr int kFormatLimit = 4095;

// printf-style formatting followed by the '~' rule: a '~' is dropped when the
// next character that is not white space is one of ! ( ) ? [ ] { } ; : , .
// or the end of the text, and becomes ',' otherwise.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list arguments);
// Format for a text that more text follows later (a death's description,
// which the place is added to): a '~' at its very end is kept, for the whole
// to settle.
std::string FormatContinued(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf-style formatting without the '~' rule, bounded to `limit` characters.
std::string FormatPlainV(int limit, const char* format, va_list arguments);

// Applies the '~' rule to a finished text.
std::string ApplyTildeRule(const std::string& text);
// Whether a '~' is dropped (rather than made a ',') when `next` is the next
// character after it that is not white space; '\0' stands for the end.
bool IsTildeDroppedBefore(char next);

// A sentence that ends on quoted words ends on their own '.', '!' or '?':
// the period after the closing quote is then left out ("mumbles: \"Go!\"."
// becomes "mumbles: \"Go!\""); any other sentence is returned unchanged.
std::string EndQuotedSentence(const std::string& sentence);

// printf-style formatting bounded to `limit` characters, with the '~' rule
// applied to the format's own '~' only: a '~' that an argument brings in (a
// name or a file line the player typed) is kept as it is.
std::string FormatOwnTildesV(int limit, const char* format, va_list arguments);

// A std::string as the argument of a "%s".
inline const char* C(const std::string& text) { return text.c_str(); }

// --- Indentation and word wrap ---------------------------------------------

// Widest indentation IndentText and WrapText use.
inline constexpr int kMaxIndentation = 83;

// Sets the number of blanks IndentText puts in front of a text and by which
// WrapText indents its continuation lines (clamped to 0..kMaxIndentation).
void SetIndent(int indentation);
int GetIndent();
// Format("%s%s", indentation blanks, text) with an indentation of 1 or more,
// else the text itself.
std::string IndentText(const std::string& text);

// Splits a text into lines of at most `width` characters and hands each to
// `line_callback`, in order. Continuation lines start with the indentation
// blanks and hold at most `width` characters in all (a line always has room
// for at least two, so a tiny width still ends). Resets the indentation to 0
// when done. A text ending in one newline gives no empty last line; each
// further newline gives one empty line.
void WrapText(const std::string& text, int width,
              const std::function<void(const std::string&)>& line_callback);

// --- Case, articles and comparisons ---------------------------------------

std::string LowercaseString(const std::string& text);
// The first character upper-cased (CapitalizeString and CapitalizeFirst do
// the same; both names are in use).
std::string CapitalizeString(const std::string& text);
std::string CapitalizeFirst(const std::string& text);
std::string LowercaseFirst(const std::string& text);
// Letters alternate between upper and lower case, the first one's case
// chosen by Random(2); other characters keep their place and do not advance
// the alternation.
std::string RandomCaseString(const std::string& text);

// Whether the first character is a vowel (a, e, i, o, u in either case).
bool StartsWithVowel(const std::string& text);
inline bool IsVowelStart(const std::string& text) { return StartsWithVowel(text); }
// "an" before a vowel, else "a"; the capital form gives "An" or "A".
std::string IndefiniteArticle(const std::string& text);
std::string CapitalIndefiniteArticle(const std::string& text);
// The "s" after a count other than one ("%d turn%s").
inline const char* Plural(int64_t count) { return count == 1 ? "" : "s"; }

// True for no text or an empty text.
bool IsEmptyString(const char* text);
bool IsEmptyString(const std::string& text);
// False when the suffix is longer than the text.
bool EndsWith(const std::string& text, const std::string& suffix);
bool ContainsIgnoreCase(const std::string& text, const std::string& part);
// Whether c occurs in the text from `offset` on (a negative offset counts
// from the start, one past the end finds nothing).
bool ContainsCharFrom(const std::string& text, int offset, char c);

// The number of characters with codes 32 to 127.
int PrintableLength(const std::string& text);
// A copy without the characters below 32 and above 127.
std::string StripControlCharacters(const std::string& text);
// A copy without the leading and trailing blanks.
std::string TrimBlanks(const std::string& text);
// A copy with every '_' turned into a blank and the inline colour codes
// (0x02, and 0x03 with the colour byte after it) left out.
std::string UnderscoresToBlanks(const std::string& text);
// Appends blanks to `text` until it is `length` characters long.
void PadWithBlanks(std::string& text, int length);
// c repeated `count` times, count = 1..199; anything else is a fatal error.
inline constexpr int kMaxRepeatCount = 199;
std::string RepeatCharacter(char c, int count);
// Roman numerals, greedy from M down to I; 0 and negative numbers give "".
std::string RomanNumeral(int number);
// Today's local date as month/day/year.
std::string DateString();

// The decimal value of a text: leading white space and a sign are allowed,
// reading stops at the first other character; 0 when no digit comes first.
// Values beyond the 64-bit range are clamped to it.
int64_t ParseInteger(const std::string& text);
// The fallback for a missing or empty text, else ParseInteger.
int64_t ParseIntegerOr(const char* text, int64_t fallback);
int64_t ParseIntegerOr(const std::string& text, int64_t fallback);

// --- Similarity, used to match a typed wish against item names --------------

// Longest text StringSimilarity compares; longer texts are compared by this
// many leading characters.
inline constexpr int kSimilarityTextLimit = 499;

// 0 for a text shorter than 3 characters; else the number of positions whose
// three characters occur somewhere in `other`.
int CountTrigramMatches(const std::string& text, const std::string& other);
// 0..100: the trigram matches both ways over the combined length, case
// ignored. Texts shorter than 3 characters
// score 100 when equal and 0 when not.
int StringSimilarity(const std::string& a, const std::string& b);

// --- Integers ---------------------------------------------------------------

inline int MaxInt(int a, int b) { return a > b ? a : b; }
inline int MinInt(int a, int b) { return a < b ? a : b; }
inline int64_t Min64(int64_t a, int64_t b) { return a < b ? a : b; }
// The largest 64-bit value stands in for the one magnitude that has no
// positive counterpart.
inline int64_t Abs64(int64_t value) {
  if (value == INT64_MIN) return INT64_MAX;
  return value < 0 ? -value : value;
}
inline int Sign(int64_t value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// --- Pauses, bell and the game-screen redraw --------------------------------

// Sleeps `hundredths` hundredths of a second (nothing for 0 or less).
void Delay(int hundredths);
// The pause between animation frames: Base_Delay_Factor hundredths (10 when
// unset), clamped to 0..100.
void AnimationDelay();
// The hundredths AnimationDelay sleeps for the current option value.
int AnimationDelayHundredths();

// Rings the terminal bell. The terminal layer registers the bell; without it
// the bell character goes to standard output.
void Beep();
void SetBeepHook(void (*ring_bell)());
using BeepHook = void (*)();
BeepHook GetBeepHook();

// Redraws the whole game screen. Runs when a redraw was forced; otherwise
// does nothing while map redraws are suppressed or a full-screen view (the
// equipment screen, the character-information view) covers the screen.
// Clears the forced flag whenever it runs.
void RedrawGameScreen();
void ForceNextRedraw();
void SetMapRedrawSuppressed(bool suppressed);
bool IsMapRedrawSuppressed();

// The game screen is drawn by code core cannot see; the game registers it at
// start-up. Both hooks may be left empty.
struct RedrawHooks {
  // Whether a full-screen view covers the game screen.
  bool (*is_screen_covered)() = nullptr;
  // Colour text off, clear, map, every status field, the PC's square, the
  // cursor on the PC, the message history in mode 2, refresh.
  void (*draw_game_screen)() = nullptr;
};
void SetRedrawHooks(const RedrawHooks& hooks);
const RedrawHooks& GetRedrawHooks();

}  // namespace varn
