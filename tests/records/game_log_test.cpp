// The game log's word wrap: line width, the indent of continuation lines,
// runs kept together, the '~' rule and text carried from one call to the
// next.
#include "records/game_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varn::test {
namespace {

// Checks the log's word wrap by comparing finished lines. The tests feed formatted text or whole
// lines to the log and read the result through GameLogLines. The log lives outside the fixture, so
// it is set up before a test and freed after it.
class GameLog : public testing::Test {
 protected:
  void SetUp() override { InitGameLog(); }
  void TearDown() override { FreeGameLog(); }
};

TEST_F(GameLog, LongTextWrapsAt76ColumnsWithIndentedContinuations) {
  SetGameLogIndent(15);
  std::string text;
  // Forty times five characters is 200, and 200 / 76 rounds up to the three lines asked for below.
  for (int i = 0; i < 40; ++i) text += "word ";
  AddGameLogText("%s\n", text.c_str());
  const std::vector<std::string>& lines = GameLogLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("word", 0), 0u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 76u) << i;
    if (i > 0) {
      EXPECT_EQ(lines[i].rfind(std::string(15, ' ') + "word", 0), 0u) << lines[i];
    }
  }
}

TEST_F(GameLog, TextRunsKeepTogetherAndTildesBecomeCommas) {
  // %7d pads 2 to six blanks and the digit; the \x01 marks vanish and the padding survives.
  AddGameLogText("\x01%7d %s\x01\n", 2, "goblins");
  // Before a full stop the '~' disappears instead of becoming a comma, and '#' becomes a blank.
  AddGameLogText("one~ two~. three#four\n");
  const std::vector<std::string> expected = {"      2 goblins", "one, two. three four"};
  EXPECT_EQ(GameLogLines(), expected);
}

TEST_F(GameLog, TextAfterTheLastLineEndWaitsForTheNextCall) {
  AddGameLogText("%s", "Linux ELF");
  AddGameLogText("Build: %s %s\n", "Jan 1 2030", "12:00:00");
  AddGameLogText("\n");
  AddGameLogLine("");
  const std::vector<std::string> expected = {"Linux ELF Build: Jan 1 2030 12:00:00", ""};
  EXPECT_EQ(GameLogLines(), expected);
}

TEST_F(GameLog, AShortFirstLineInsideTheIndentKeepsItsWordsApart) {
  SetGameLogIndent(15);
  AddGameLogText("Hi there\n");
  EXPECT_EQ(GameLogLines(), std::vector<std::string>{"Hi there"});
}

TEST_F(GameLog, ClearingEmptiesTheBuffer) {
  AddGameLogLine("a");
  ClearGameLog(1);
  EXPECT_TRUE(GameLogLines().empty());
}

}  // namespace
}  // namespace varn::test
