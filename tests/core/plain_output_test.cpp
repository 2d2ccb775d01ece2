#include "core/plain_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/terminal.h"

namespace varn {
namespace {

// Plain output into a temporary file, with the Enter of a pause read from a
// text the test chooses.
class PlainOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 20;
    MapHeight = 25;
    output_ = std::tmpfile();
    ASSERT_NE(output_, nullptr);
    SetInput("\n\n\n\n");
  }

  void TearDown() override {
    SetPlainStreams(nullptr, nullptr);
    SetPlainLiteral(false);
    if (output_ != nullptr) std::fclose(output_);
    if (input_ != nullptr) std::fclose(input_);
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

  void SetInput(const std::string& text) {
    if (input_ != nullptr) std::fclose(input_);
    input_text_ = text;
    input_ = fmemopen(input_text_.data(), input_text_.size(), "r");
    ASSERT_NE(input_, nullptr);
    SetPlainStreams(output_, input_);
  }

  std::string Output() {
    std::fflush(output_);
    long size = std::ftell(output_);
    std::string text(static_cast<size_t>(size), '\0');
    std::rewind(output_);
    size_t read = std::fread(text.data(), 1, text.size(), output_);
    text.resize(read);
    std::fseek(output_, 0, SEEK_END);
    return text;
  }

  long InputConsumed() { return std::ftell(input_); }

  std::FILE* output_ = nullptr;
  std::FILE* input_ = nullptr;
  std::string input_text_;
  int saved_width_ = 0;
  int saved_height_ = 0;
};

TEST_F(PlainOutputTest, WrapsWordsBeforeTheLastColumn) {
  PrintPlain("aaaa bbbb cccc dddd eeee");
  EXPECT_EQ(Output(), "aaaa bbbb cccc\ndddd eeee");
}

TEST_F(PlainOutputTest, ContinuesTheLineAcrossCalls) {
  PrintPlain("aaaa");
  PrintPlain("bbbb");
  PrintPlain("%s", "cccc dddd");
  EXPECT_EQ(Output(), "aaaa bbbb cccc\ndddd");
}

TEST_F(PlainOutputTest, ZeroWidthWrapsAtEightyColumns) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "abcd ";
  std::string expected;
  for (int i = 0; i < 15; ++i) expected += i == 0 ? "abcd" : " abcd";
  expected += "\nabcd abcd abcd abcd abcd";

  MapWidth = 0;
  PrintPlain("%s", text.c_str());
  EXPECT_EQ(Output(), expected);
}

TEST_F(PlainOutputTest, IndentsContinuationLines) {
  // The first word ends on the indentation column and still gets its blank.
  SetPlainIndent(4);
  PrintPlain("aaaa bbbb cccc dddd eeee\nffff");
  EXPECT_EQ(Output(), "aaaa bbbb cccc\n    dddd eeee\n    ffff");
}

TEST_F(PlainOutputTest, TextAfterALabelEndingInHashStartsAtTheIndentation) {
  // The failure path's box: the message follows the label directly, and its
  // continuation lines stand under its first word.
  MapWidth = 40;
  PrintPlain("#* Problem Description:#");
  SetPlainIndent(24);
  PrintPlain("%s", "the folder is gone for good");
  SetPlainIndent(0);
  EXPECT_EQ(Output(), " * Problem Description: the folder is\n"
                      "                        gone for good");
}

TEST_F(PlainOutputTest, HashIsAnUnbreakableBlankUnlessLiteral) {
  PrintPlain("aaaa bbbb cc#dd#eeee");
  PrintPlain("\n");
  SetPlainLiteral(true);
  PrintPlain("x#y");
  EXPECT_EQ(Output(), "aaaa bbbb\ncc dd eeee\nx#y");
}

TEST_F(PlainOutputTest, KeepTogetherHoldsBlanksInsideTheWord) {
  MapWidth = 16;
  PrintPlain("aaaa bbbb \x01" "cc dd ee\x01");
  PrintPlain("\n");
  PrintPlain("aaaa bbbb cc dd ee");
  EXPECT_EQ(Output(), "aaaa bbbb\ncc dd ee\naaaa bbbb cc\ndd ee");
}

TEST_F(PlainOutputTest, TabsBecomeBlanks) {
  // Without a screen the tab width is -1, so a kept-together tab vanishes.
  PrintPlain("a\tb \x01" "c\td\x01");
  EXPECT_EQ(Output(), "a b cd");
}

TEST_F(PlainOutputTest, TildeRuleAppliesUnlessLiteral) {
  PrintPlain("a~ b~. c~");
  PrintPlain("\n");
  SetPlainLiteral(true);
  PrintPlain("a~ b~.");
  EXPECT_EQ(Output(), "a, b. c\na~ b~.");
}

TEST_F(PlainOutputTest, TextPassedAsAnArgumentKeepsItsTilde) {
  MapWidth = 80;
  PrintPlain("Unknown option: '%s' (try 'varn -h').", "x~ y");
  PrintPlain("\n%s~ %s~.", "a~", "b");
  EXPECT_EQ(Output(), "Unknown option: 'x~ y' (try 'varn -h').\na~, b.");
}

TEST_F(PlainOutputTest, PausesAfterAPageOfLines) {
  MapHeight = 4;
  SetInput("ok\nrest");
  PrintPlain("1\n2\n3\n4\n5\n");
  EXPECT_EQ(Output(), "1\n2\n3\n[PRESS ENTER TO CONTINUE]4\n5\n");
  EXPECT_EQ(InputConsumed(), 3);
}

TEST_F(PlainOutputTest, PressEnterWaitsOnlyAfterOutput) {
  PlainPressEnter();
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(InputConsumed(), 0);

  PrintPlain("abc");
  PlainPressEnter();
  PlainPressEnter();
  EXPECT_EQ(Output(), "abc[PRESS ENTER TO CONTINUE]");
  EXPECT_EQ(InputConsumed(), 1);
}

TEST_F(PlainOutputTest, PressEnterReadsTheWholeLineAndSurvivesEndOfInput) {
  SetInput(std::string(1500, 'y') + "\n");
  PrintPlain("abc");
  PlainPressEnter();
  EXPECT_EQ(InputConsumed(), 1501);
  PrintPlain("def");
  PlainPressEnter();  // end of input: goes on
  EXPECT_EQ(Output(), "abc[PRESS ENTER TO CONTINUE]def[PRESS ENTER TO CONTINUE]");
}

TEST_F(PlainOutputTest, AfterAnAnsweredPromptTheTextStartsALineAtFullWidth) {
  SetInput("typed\n");
  PrintPlain("[Press ENTER]");
  PlainWaitForEnter();
  EXPECT_EQ(InputConsumed(), 6);
  // The terminal echoed the Enter: no blank in front, the whole width free.
  PrintPlain("aaaa bbbb cccc dddd");
  EXPECT_EQ(Output(), "[Press ENTER]aaaa bbbb cccc\ndddd");
}

TEST_F(PlainOutputTest, ALongWordIsPrintedWholeInPieces) {
  MapWidth = 80;
  const std::string word(700, 'x');
  PrintPlain("ab %s cd", word.c_str());
  // The word fills eight rows and 60 columns of the ninth; cd follows it.
  EXPECT_EQ(Output(), "ab\n" + word + " cd");
}

TEST_F(PlainOutputTest, AWordTooLongForAnyLineStartsAtTheMargin) {
  MapWidth = 10;
  PrintPlain("abcdefghij k");
  // The word fills the row exactly; the terminal moves to the next row on
  // its own, so no newline is written.
  EXPECT_EQ(Output(), "abcdefghijk");
}

TEST_F(PlainOutputTest, ClearScreenPrintsAPageOfNewLinesAndStartsAtColumnZero) {
  MapHeight = 5;
  PrintPlain("abc");
  ClearPlainScreen();
  PrintPlain("def");
  EXPECT_EQ(Output(), "abc\n\n\n\n\ndef");
}

}  // namespace
}  // namespace varn
