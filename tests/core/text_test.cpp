/*
 * Calls the text helpers directly and compares exact results, from the '~' comma rule and line
 * wrapping to number parsing and similarity scores, then checks the animation delay, the bell and
 * the redraw rules. Much of this rests on state shared by the whole process: the indentation, a
 * configuration value and the registered hooks. Tests that change these put them back, so the next
 * one starts from a known state. Paths that end the program run in a child process with their
 * input and output redirected.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/plain_output.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

// A '~' turns into a comma when more words follow and disappears at the end or before a closing
// mark, even across a blank: "x~ !" gives "x !". The rule runs over the finished text, so markers
// inside arguments are settled too.
TEST(Format, TildeBecomesCommaOrIsDroppedAlsoInsideArguments) {
  EXPECT_EQ(Format("%s~ %s", "a", "b"), "a, b");
  EXPECT_EQ(Format("x~"), "x");
  EXPECT_EQ(Format("x~ !"), "x !");
  EXPECT_EQ(Format("%s", "a sword~ a shield~."), "a sword, a shield.");
  EXPECT_EQ(Format("%s", "gold~\n"), "gold\n");
}

// Turns a plain argument list into the va_list that the tested function takes. The text is
// complete before va_end, after which the arguments may not be read.
std::string OwnTildes(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatOwnTildesV(kFormatLimit, format, arguments);
  va_end(arguments);
  return text;
}

// A text that more text follows keeps a marker at its very end, for the
// whole to settle.
TEST(FormatContinued, KeepsOnlyTheMarkerAtTheEnd) {
  // Format would drop this last '~' because nothing follows it yet. Kept, it is settled when the
  // part is placed in a sentence: before " in the village" it becomes a comma, before "." it
  // disappears.
  const std::string killed = FormatContinued("was killed by %s", "Ok-Luth, the orc~");
  EXPECT_EQ(killed, "was killed by Ok-Luth, the orc~");
  EXPECT_EQ(Format("He %s in the village.", killed.c_str()),
            "He was killed by Ok-Luth, the orc, in the village.");
  EXPECT_EQ(Format("He %s.", killed.c_str()), "He was killed by Ok-Luth, the orc.");
  EXPECT_EQ(FormatContinued("%s~ %s", "a", "b"), "a, b");
  EXPECT_EQ(FormatContinued("was shot by %s", "a goblin"), "was shot by a goblin");
}

TEST(FormatOwnTildes, TheRuleReachesTheFormatButNotItsArguments) {
  // The format's own '~' looks past the arguments for its next character.
  EXPECT_EQ(OwnTildes("%s~ %s", "a", "b"), "a, b");
  // The character after the marker comes from the second argument. It is a period, so the '~' is
  // dropped instead of giving "a,. b".
  EXPECT_EQ(OwnTildes("%s~%s", "a", ". b"), "a. b");
  // A '~' in an argument is left as it is, so a mistyped option is shown just as it was entered.
  EXPECT_EQ(OwnTildes("Unknown option: '%s' (try 'varn -h').", "x~ y"),
            "Unknown option: 'x~ y' (try 'varn -h').");
  // The format's first '~' becomes a comma and its last one is dropped at the end of the text. The
  // two that came in as arguments stay, which gives "~, x~".
  EXPECT_EQ(OwnTildes("%s~ %s~", "~", "x~"), "~, x~");
  // An argument that is itself a '~' counts as ordinary text after the marker, so the marker still
  // becomes a comma.
  EXPECT_EQ(OwnTildes("%d~%c", 7, '~'), "7,~");
  // Without a '~' of its own the text is printed as it is.
  EXPECT_EQ(OwnTildes("%s", "a~ b"), "a~ b");
}

// Quoted words that end on their own mark end the sentence; a period is
// kept after any other closing quote.
TEST(EndQuotedSentence, LeavesOutThePeriodAfterWordsThatEndThemselves) {
  // The character just before the closing quote decides: '.', '!' or '?' makes the period after
  // the quote superfluous. In "HERETIC!*" that character is '*', so the period stays. A lone quote
  // and period has nothing before the quote and is returned unchanged.
  const struct {
    const char* sentence;
    const char* ended;
  } kCases[] = {
      {"Munxip mumbles: \"Take time to examine that.\".", "Munxip mumbles: \"Take time to examine that.\""},
      {"Munxip yells: \"Stop, ye thief!\".", "Munxip yells: \"Stop, ye thief!\""},
      {"Barnabas mumbles: \"I watch ye, hear me?\".", "Barnabas mumbles: \"I watch ye, hear me?\""},
      {"Ymir mumbles: \"Myrrh...\".", "Ymir mumbles: \"Myrrh...\""},
      {"The tombstone sports the following epitaph: \"R.I.P.\".",
       "The tombstone sports the following epitaph: \"R.I.P.\""},
      // Words without a mark of their own: the sentence keeps its period.
      {"A voice booms: \"*THANKS, HERETIC!*\".", "A voice booms: \"*THANKS, HERETIC!*\"."},
      {"It reads: \"Swift feet for a bent knee\".", "It reads: \"Swift feet for a bent knee\"."},
      // No period after the quote, or no quote at the end: nothing to settle.
      {"The child screams: \"Got any candy?\"", "The child screams: \"Got any candy?\""},
      {"You hear a voice: \"Go!\". Then silence.", "You hear a voice: \"Go!\". Then silence."},
      {"It is done.", "It is done."},
      {"\".", "\"."},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(EndQuotedSentence(c.sentence), c.ended) << c.sentence;
}

// Values out of range are clamped, not refused: 500 becomes the maximum and -4 becomes 0. The test
// ends with no indentation, so later tests are unaffected.
TEST(IndentText, PutsTheIndentationInFrontUntilReset) {
  SetIndent(3);
  EXPECT_EQ(IndentText("abc"), "   abc");
  SetIndent(0);
  EXPECT_EQ(IndentText("abc"), "abc");
  SetIndent(500);
  EXPECT_EQ(GetIndent(), kMaxIndentation);
  SetIndent(-4);
  EXPECT_EQ(GetIndent(), 0);
}

struct WrapCase {
  const char* name;
  std::string text;
  int width;
  // Blanks put in front of continuation lines only; the first line starts without them.
  int indentation;
  std::vector<std::string> lines;
};

std::vector<std::string> Wrap(const std::string& text, int width, int indentation) {
  std::vector<std::string> lines;
  // Has to be set before each call, because WrapText leaves the indentation at 0 when it is done.
  SetIndent(indentation);
  WrapText(text, width, [&](const std::string& line) { lines.push_back(line); });
  return lines;
}

// A word that is too long is cut one short of the width: fifteen letters at width 10 give nine and
// six. With indentation 2, "  three four" would take 12 columns, so "four" gets its own line. A
// single blank at a break is dropped, but all three in "one   two" survive, one at the end of the
// first line and two on the next.
TEST(WrapText, SplitsTextIntoLinesByTheWrapRules) {
  // An indentation of 20 is written in full even at width 6. Each line must still take at least
  // one character, or wrapping would never end.
  const std::string kTwentyBlanks(20, ' ');
  const std::vector<WrapCase> cases = {
      {"hard cut one short of the width", "aaaaaaaaaaaaaaa", 10, 0, {"aaaaaaaaa", "aaaaaa"}},
      {"continuation lines indented", "one two three four", 10, 2,
       {"one two", "  three", "  four"}},
      {"fits on one line", "short", 10, 0, {"short"}},
      {"empty text gives nothing", "", 10, 0, {}},
      {"newline ends a line", "ab\ncd", 10, 0, {"ab", "cd"}},
      {"one trailing newline gives no empty line", "ab\n", 10, 0, {"ab"}},
      {"two trailing newlines give one", "ab\n\n", 10, 0, {"ab", ""}},
      {"each further newline gives an empty line", "ab\n\n\ncd", 10, 0, {"ab", "", "", "cd"}},
      {"one blank after a break is skipped", "one two", 5, 0, {"one", "two"}},
      {"several blanks after a break stay", "one   two", 5, 0, {"one ", "  two"}},
      {"a tilde reads the same on every line", "x~y one~two", 6, 2, {"x~y", "  one", "  ~two"}},
      {"width too small still progresses", "abc", 0, 0, {"a", "bc"}},
      {"indentation beyond the width still progresses", "abcd efgh", 6, 20,
       {"abcd", kTwentyBlanks + "e", kTwentyBlanks + "f", kTwentyBlanks + "gh"}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(Wrap(c.text, c.width, c.indentation), c.lines) << c.name;
    // The indentation applies to one text only and is cleared even when the text was empty or fit
    // on one line.
    EXPECT_EQ(GetIndent(), 0) << c.name;
  }
}

TEST(CaseHelpers, ChangeOnlyWhatTheyPromise) {
  EXPECT_EQ(LowercaseString("The Orc KING 12"), "the orc king 12");
  EXPECT_EQ(CapitalizeString("orc king"), "Orc king");
  EXPECT_EQ(CapitalizeFirst("orc"), "Orc");
  EXPECT_EQ(LowercaseFirst("ORC"), "oRC");
  EXPECT_EQ(CapitalizeFirst(""), "");
  EXPECT_EQ(LowercaseFirst(""), "");
  // Bytes beyond ASCII are never touched, whatever the user's locale.
  EXPECT_EQ(LowercaseString("\xC4X"), "\xC4x");
}

// The starting case is random, so both results are accepted and several rounds are run. Blanks and
// hyphens do not advance the alternation: in "Ab C-d" the c is the third letter and is upper case
// like the first.
TEST(CaseHelpers, RandomCaseAlternatesOverLettersOnly) {
  for (int i = 0; i < 8; ++i) {
    std::string result = RandomCaseString("ab c-d");
    EXPECT_TRUE(result == "Ab C-d" || result == "aB c-D") << result;
  }
  EXPECT_EQ(RandomCaseString(""), "");
}

// Either case of the letter counts, 'y' is treated as a consonant, and an empty word gets "a".
TEST(Articles, FollowTheFirstLetter) {
  EXPECT_EQ(IndefiniteArticle("orc"), "an");
  EXPECT_EQ(IndefiniteArticle("Umber hulk"), "an");
  EXPECT_EQ(IndefiniteArticle("kobold"), "a");
  EXPECT_EQ(IndefiniteArticle(""), "a");
  EXPECT_EQ(CapitalIndefiniteArticle("elf"), "An");
  EXPECT_EQ(CapitalIndefiniteArticle("dwarf"), "A");
  EXPECT_TRUE(IsVowelStart("Ice"));
  EXPECT_FALSE(StartsWithVowel("yak"));
}

TEST(Comparisons, AnswerMissingAndEdgeInputsSafely) {
  // The cast picks the overload for C strings, the one that has to accept a null pointer.
  EXPECT_TRUE(IsEmptyString(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(IsEmptyString(""));
  EXPECT_TRUE(IsEmptyString(std::string()));
  EXPECT_FALSE(IsEmptyString("x"));

  EXPECT_TRUE(EndsWith("long sword", "sword"));
  EXPECT_TRUE(EndsWith("sword", ""));
  EXPECT_FALSE(EndsWith("sword", "long sword"));
  EXPECT_FALSE(EndsWith("sword", "Sword"));

  EXPECT_TRUE(ContainsIgnoreCase("Potion of Healing", "HEAL"));
  EXPECT_FALSE(ContainsIgnoreCase("Potion", "scroll"));

  // The start position is included in the search: from 3 the second 'a' is found, from 4 it is
  // missed. A negative start means the beginning, and one at or past the end finds nothing.
  EXPECT_TRUE(ContainsCharFrom("abcabc", 3, 'a'));
  EXPECT_FALSE(ContainsCharFrom("abcabc", 4, 'a'));
  EXPECT_TRUE(ContainsCharFrom("abc", -2, 'a'));
  EXPECT_FALSE(ContainsCharFrom("abc", 3, 'c'));
  EXPECT_FALSE(ContainsCharFrom("abc", 99, 'c'));
}

TEST(TextCleaning, PrintableLengthStripAndUnderscores) {
  // Seven bytes, four of which count: a, b, 0x7f and c. So 0x7f is treated as printable here,
  // while 0x01, 0x80 and the tab are not. The literal is split so that b and c are not read as hex
  // digits.
  const std::string text = "a\x01" "b\x7f" "c\x80\t";
  EXPECT_EQ(PrintableLength(text), 4);
  EXPECT_EQ(StripControlCharacters(text), "ab\x7f" "c");

  // The colour code goes together with the byte that names the colour, and 0x02 goes alone.
  // Removing only 0x03 would leave 0xc8 in the text.
  EXPECT_EQ(UnderscoresToBlanks("\x03\xc8Hello_world\x02!"), "Hello world!");
  EXPECT_EQ(UnderscoresToBlanks("_Bleeding"), " Bleeding");
  // A colour code cut off at the end loses nothing else.
  EXPECT_EQ(UnderscoresToBlanks("ab\x03"), "ab");
}

// The number is the wanted total length, not the count of blanks to add. A negative length must
// change nothing; converted to an unsigned size it would ask for a huge string.
TEST(TextCleaning, PadWithBlanksOnlyLengthens) {
  std::string text = "ab";
  PadWithBlanks(text, 5);
  EXPECT_EQ(text, "ab   ");
  PadWithBlanks(text, 2);
  EXPECT_EQ(text, "ab   ");
  PadWithBlanks(text, -1);
  EXPECT_EQ(text, "ab   ");
}

TEST(RepeatCharacter, RepeatsWithinTheLimit) {
  EXPECT_EQ(RepeatCharacter('-', 1), "-");
  // The limit itself is allowed and equals 199, which makes 200 the first count that is refused.
  EXPECT_EQ(RepeatCharacter('=', kMaxRepeatCount), std::string(199, '='));
}

// The fatal path prints its story and asks for Enter: keep both off the
// test's console and give it a folder for its bug report.
void RepeatCharacterFatally(const std::string& folder, char c, int count) {
  // Set before the failing call, so that the bug report lands in the test's own folder.
  SetPathSlot(DataFolder, folder);
  std::FILE* no_input = std::fopen("/dev/null", "r");
  // Both standard input and the plain input stream read from /dev/null, so a wait for Enter meets
  // the end of the file at once and cannot hang the child.
  std::freopen("/dev/null", "r", stdin);
  SetPlainStreams(std::tmpfile(), no_input);
  RepeatCharacter(c, count);
}

TEST(RepeatCharacterDeathTest, StopsOnATooLargeCount) {
  // This style starts the test program anew for the child instead of only forking it, so the lines
  // before EXPECT_EXIT run there as well.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::TempHome home;
  EXPECT_EXIT(RepeatCharacterFatally(home.home(), '-', 200), testing::ExitedWithCode(1),
              "Excessive multiplier string \\('-', 200\\)\\.");
}

TEST(RepeatCharacterDeathTest, StopsOnACountOfZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::TempHome home;
  // Zero is refused with a message of its own, different from the one for a count that is too
  // large.
  EXPECT_EXIT(RepeatCharacterFatally(home.home(), '-', 0), testing::ExitedWithCode(1),
              "Invalid multiplier \\(0\\)\\.");
}

// The largest value that still fits is taken each time, with pairs such as CM and IV counting as
// values: 1994 is M, CM, XC and IV. Zero and negative numbers have no numeral and give an empty
// text.
TEST(RomanNumeral, WritesGreedyNumerals) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {90, "XC"},
      {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {-7, ""},
  };
  for (const auto& [number, numeral] : cases) EXPECT_EQ(RomanNumeral(number), numeral) << number;
}

// Only the form is checked: no leading zeros and a year of four digits. Comparing with today's
// date could fail when a run crosses midnight.
TEST(DateString, IsMonthDayYear) {
  EXPECT_TRUE(test::MatchesWhole(DateString(), "(1[0-2]|[1-9])/([1-9]|[12][0-9]|3[01])/[0-9]{4}"))
      << DateString();
}

// Leading blanks and a sign are accepted, and reading stops at the first character that is no
// digit. Text without a number gives 0, and numbers beyond 64 bits stop at the nearest limit
// instead of wrapping round.
TEST(ParseInteger, ReadsALeadingDecimalNumber) {
  const std::vector<std::pair<std::string, int64_t>> cases = {
      {"42", 42},
      {"  -17 apples", -17},
      {"+8", 8},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"99999999999", 99999999999LL},
      {"99999999999999999999999", INT64_MAX},
      {"-99999999999999999999999", INT64_MIN},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseInteger(text), value) << text;
}

// The fallback stands in only for a missing or empty text. A text of "0" is a real value and must
// not be replaced by 5.
TEST(ParseInteger, FallbackForAMissingOrEmptyText) {
  EXPECT_EQ(ParseIntegerOr(static_cast<const char*>(nullptr), 5), 5);
  EXPECT_EQ(ParseIntegerOr("", 5), 5);
  EXPECT_EQ(ParseIntegerOr(std::string(), -3), -3);
  EXPECT_EQ(ParseIntegerOr("0", 5), 0);
  EXPECT_EQ(ParseIntegerOr(std::string("77"), 5), 77);
}

// "sword" has three trigrams (swo, wor, ord) and "long sword" has eight. The score is twice the
// matches over the total, 6 * 100 / 11, rounded down to 54. Case is ignored, and texts too short
// for a trigram score 100 when equal and 0 otherwise.
TEST(StringSimilarity, ScoresTrigramOverlap) {
  EXPECT_EQ(CountTrigramMatches("ab", "abc"), 0);
  EXPECT_EQ(CountTrigramMatches("sword", "long sword"), 3);
  EXPECT_EQ(CountTrigramMatches("long sword", "sword"), 3);

  EXPECT_EQ(StringSimilarity("ab", "AB"), 100);
  EXPECT_EQ(StringSimilarity("ab", "abc"), 0);
  EXPECT_EQ(StringSimilarity("sword", "sword"), 100);
  EXPECT_EQ(StringSimilarity("Long Sword", "sword"), 6 * 100 / 11);
  EXPECT_EQ(StringSimilarity("axe", "bow"), 0);
}

// The texts differ only beyond the limit, so a full score shows that the tails are not compared.
TEST(StringSimilarity, ComparesOverlongTextsByTheirLeadingPart) {
  std::string a(kSimilarityTextLimit, 'q');
  std::string b = a;
  a += "tail one";
  b += "something else entirely";
  EXPECT_EQ(StringSimilarity(a, b), 100);
}

TEST(Integers, HandleTheExtremes) {
  EXPECT_EQ(MaxInt(3, -4), 3);
  EXPECT_EQ(MinInt(3, -4), -4);
  EXPECT_EQ(Min64(INT64_MAX, INT64_MIN), INT64_MIN);
  EXPECT_EQ(Abs64(-5), 5);
  // The true magnitude is one more than the largest 64-bit value, so the result stops at that
  // value instead of overflowing.
  EXPECT_EQ(Abs64(INT64_MIN), INT64_MAX);
  EXPECT_EQ(Sign(-9), -1);
  EXPECT_EQ(Sign(0), 0);
  EXPECT_EQ(Sign(INT64_MAX), 1);
}

// An empty or unreadable value falls back to 10, while numbers are clamped to 0 to 100. "abc" must
// therefore not be read as 0, as ParseInteger would read it.
TEST(AnimationDelay, FollowsTheDelayFactorWithinItsRange) {
  SetConfigValue("Base_Delay_Factor", "", true);
  EXPECT_EQ(AnimationDelayHundredths(), 10);
  const std::vector<std::pair<std::string, int>> cases = {
      {"0", 0}, {"35", 35}, {"100", 100}, {"250", 100}, {"-3", 0}, {"abc", 10},
  };
  for (const auto& [value, hundredths] : cases) {
    SetConfigValue("Base_Delay_Factor", value, true);
    EXPECT_EQ(AnimationDelayHundredths(), hundredths) << value;
  }
  // A factor of 0 keeps the call below from slowing the test, and the empty value afterwards
  // brings the default back.
  SetConfigValue("Base_Delay_Factor", "0", true);
  AnimationDelay();  // returns at once
  SetConfigValue("Base_Delay_Factor", "", true);
}

int bell_rings = 0;

TEST(Beep, RingsTheRegisteredBell) {
  bell_rings = 0;
  SetBeepHook([] { ++bell_rings; });
  Beep();
  Beep();
  // The hook is removed before the check, so no later test can ring this counter.
  SetBeepHook(nullptr);
  EXPECT_EQ(bell_rings, 2);
}

int draws = 0;
bool covered = false;

class RedrawGameScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    draws = 0;
    covered = false;
    RedrawHooks hooks;
    hooks.is_screen_covered = [] { return covered; };
    hooks.draw_game_screen = [] { ++draws; };
    SetRedrawHooks(hooks);
    SetMapRedrawSuppressed(false);
  }
  void TearDown() override {
    SetRedrawHooks(RedrawHooks{});
    SetMapRedrawSuppressed(false);
  }
};

TEST_F(RedrawGameScreenTest, DrawsUnlessSuppressedOrCovered) {
  RedrawGameScreen();
  EXPECT_EQ(draws, 1);
  SetMapRedrawSuppressed(true);
  RedrawGameScreen();
  EXPECT_EQ(draws, 1);
  // Suppression is lifted before the screen is covered, so each condition is shown to hold back a
  // redraw alone.
  SetMapRedrawSuppressed(false);
  covered = true;
  RedrawGameScreen();
  EXPECT_EQ(draws, 1);
}

// Suppression and cover stay in force throughout. The first redraw uses up the forced request, so
// the second is held back again and the count stays at 1.
TEST_F(RedrawGameScreenTest, AForcedRedrawRunsOnceEvenWhenHeldBack) {
  SetMapRedrawSuppressed(true);
  covered = true;
  ForceNextRedraw();
  RedrawGameScreen();
  EXPECT_EQ(draws, 1);
  RedrawGameScreen();
  EXPECT_EQ(draws, 1);
}

// Even a forced redraw must cope with hooks that are not set, as they are before anything
// registers them.
TEST_F(RedrawGameScreenTest, WithoutHooksNothingHappens) {
  SetRedrawHooks(RedrawHooks{});
  ForceNextRedraw();
  RedrawGameScreen();
  RedrawGameScreen();
  EXPECT_EQ(draws, 0);
}

}  // namespace
}  // namespace varn
