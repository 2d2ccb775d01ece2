// Screen text without a terminal: control bytes, word placement and
// wrapping (laid out on a screen in memory), the screenshot lines and the
// number input rules.
#include "core/screen_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/death_test.h"

namespace varn {
namespace {

using Rows = std::vector<std::string>;

using test::QuietFailure;

// Each case pins exact rows, so an extra or missing empty row fails too. At width 10, "one two
// three" would need 13 columns and breaks after "one two", while "three four" fills exactly 10 and
// stays whole. The margin indents only the rows that wrapping starts, not the first one.
TEST(ScreenText, WordsAreLaidOutAsThePlayerSeesThem) {
  struct Case {
    const char* what;
    std::string text;
    int width;
    int margin;
    Rows expected;
  };
  // Some literals are split in two because a hex escape takes in every hex digit that follows:
  // without the split in "\x03\xcb" "b", the b would become part of the colour byte.
  const Case cases[] = {
      {"a colour code inside a word does not split it", "a\x03\xcb" "b", 20, 0, {"ab"}},
      {"an underscore is a blank that splits nothing", "x_y", 20, 0, {"x y"}},
      {"literal output keeps underscores", "\x04x_y\x04", 20, 0, {"x_y"}},
      {"a colour code after a blank keeps the blank",
       "--- \x03\xceP\x03\xc6lay the Game --- \x03\xce" "C\x03\xc6redits ---", 80, 0,
       {"--- Play the Game --- Credits ---"}},
      {"runs of blanks become one", "one   two", 20, 0, {"one two"}},
      {"words wrap at the width", "one two three four five six", 10, 0,
       {"one two", "three four", "five six"}},
      {"wrapped lines start at the margin", "alpha beta gamma delta epsilon zeta", 20, 4,
       {"alpha beta gamma", "    delta epsilon", "    zeta"}},
      {"kept-together blanks do not split", "xx \x01" "aaa bbb\x01", 8, 0, {"xx", "aaa bbb"}},
      {"a blank before kept-together text stays", "xx \x01" "aaa\x01", 20, 0, {"xx aaa"}},
      {"two leading newlines give two empty lines", "\n\nabc", 20, 0, {"", "", "abc"}},
      {"an empty line between paragraphs", "ab\n\ncd", 20, 0, {"ab", "", "cd"}},
      {"no empty line after a row that wrapped exactly", "abcde fghi \nxyz", 10, 0,
       {"abcde fghi", "xyz"}},
      {"the comma rule for '~'", "Hello~ world~.", 20, 0, {"Hello, world."}},
      {"a lone dropped '~' is no word", "a ~", 20, 0, {"a"}},
      {"literal output keeps '~'", "\x04" "a~b\x04", 20, 0, {"a~b"}},
      {"a word longer than a row starts where it is", "abcdefghijkl", 8, 0,
       {"abcdefgh", "ijkl"}},
  };
  for (const Case& c : cases) {
    // The case's description is printed on failure, since control bytes in the text itself are
    // hard to read in a log.
    EXPECT_EQ(LayOutScreenText(c.text, c.width, c.margin), c.expected) << c.what;
  }
}

// The input gives five pieces: "a", the colour, "b", the colour output toggle and "z    q". The
// second piece of text is marked as joined because only a colour code stands between it and "a",
// so the two still form one word.
TEST(ScreenText, ControlBytesBecomePieces) {
  bool literal = false;
  // The literal flag is passed by reference and outlives the call, so literal output switched on
  // in one text carries over into the next. The last argument is the tab width.
  std::vector<ScreenTextPiece> pieces = SplitScreenText("a\x03\xcb" "b\x02z\tq\x04", literal, 4);
  // An assertion that stops the test, because the lines below index into the pieces.
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[0].text, "a");
  EXPECT_EQ(pieces[1].kind, ScreenTextPiece::Kind::kColor);
  EXPECT_EQ(pieces[1].color, 11);
  EXPECT_EQ(pieces[2].text, "b");
  EXPECT_TRUE(pieces[2].joined);
  EXPECT_EQ(pieces[3].kind, ScreenTextPiece::Kind::kToggleColorOutput);
  EXPECT_EQ(pieces[4].text, "z    q");  // a tab is the tab width in blanks
  EXPECT_TRUE(literal);                 // the trailing 0x04 switched literal output on

  // A colour byte that names no colour changes nothing.
  literal = false;
  // The pair of bytes is consumed together: 0x41 is also 'A', yet no "A" may show up in the text,
  // only the "x" after it.
  pieces = SplitScreenText("\x03\x41x", literal, 4);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].text, "x");
}

// The statement runs in a child process that must end with code 1 and print the message. The comma
// expression makes QuietFailure run in that child before the call that fails.
TEST(ScreenTextDeathTest, ColourCodeAtTheEndIsAFatalError) {
  bool literal = false;
  EXPECT_EXIT((QuietFailure(), SplitScreenText("abc\x03", literal, 4)),
              testing::ExitedWithCode(1), "Missing color sequence in string\\.");
}

// Two rows become six lines: three for the heading, the two rows unchanged, and a closing line.
// The dashes stop two columns short of the width of 80.
TEST(ScreenText, ScreenshotIsFramedByDashedLines) {
  Rows lines = ScreenshotLines({"row one", "row two"}, 80);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::string(78, '-'));
  EXPECT_EQ(lines[1], std::string(33, ' ') + "Screenshot");
  EXPECT_EQ(lines[2], lines[0]);
  EXPECT_EQ(lines[3], "row one");
  EXPECT_EQ(lines[4], "row two");
  EXPECT_EQ(lines[5], lines[0]);
}

// Empty input takes the default 5, and other input is read as a leading number and held within 0
// to 300. The flag reports a value that had to be replaced, such as 999 to 300 or "abc" to 0, but
// not ignored trailing letters: "12x" gives 12 without it.
TEST(ScreenText, NumberInputIsClampedAndChangesAreTold) {
  struct Case {
    const char* input;
    int64_t expected;
    bool changed;
  };
  // ReadNumber(5, 300, ...)
  const Case cases[] = {
      {"", 5, false},   {"42", 42, false}, {" 7", 7, false},  {"300", 300, false},
      {"999", 300, true}, {"-3", 0, true},  {"0", 0, false},   {"abc", 0, true},
      {"12x", 12, false},
  };
  for (const Case& c : cases) {
    bool changed = false;
    EXPECT_EQ(InterpretNumberInput(c.input, 5, 300, changed), c.expected) << c.input;
    EXPECT_EQ(changed, c.changed) << c.input;
  }
}

TEST(ScreenText, NumberInputIsAsLongAsTheMaximumHasDigits) {
  EXPECT_EQ(CountDecimalDigits(0), 1);
  EXPECT_EQ(CountDecimalDigits(9), 1);
  EXPECT_EQ(CountDecimalDigits(128), 3);
  EXPECT_EQ(CountDecimalDigits(999999999), 9);
  EXPECT_EQ(CountDecimalDigits(INT64_MAX), 19);
  // The sign is not counted. This value has no positive counterpart in 64 bits, so simply negating
  // it before counting would overflow.
  EXPECT_EQ(CountDecimalDigits(INT64_MIN), 19);
}

}  // namespace
}  // namespace varn
