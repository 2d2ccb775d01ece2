// Built levels as the map shows them, through the level driver
// (tests/drivers/level.cpp): ordinary main-dungeon levels with their rooms
// and staircases (one with a second way down), and the strange maze,
// without rooms, on one of its levels and at its centre, which has no way
// down. Each fits the 80 x 25 screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// The map of an 80 x 25 screen: rows 2 to 21, below the two message rows.
constexpr int kMapTop = 2;
constexpr int kMapRows = 20;

// The driver builds the first slot of the column, from `row` on, of the
// case's kind (and ways down, when the case names them): which slot that is
// depends on the world the seed lays out.
struct LevelCase {
  const char* name;
  int row;
  int column;
  uint32_t seed;  // the level's seed under the standard test seed
  int kind;
  int min_rooms;
  int max_rooms;
  int ways_down;  // '>': the staircases of slots 0 and 1; -1 for what the links give
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

int CountGlyphs(const Terminal& term, const std::string& glyph) {
  int count = 0;
  for (int row = kMapTop; row < kMapTop + kMapRows; ++row) {
    for (int column = 0; column < term.columns(); ++column) count += term.GetCell(row, column).text == glyph ? 1 : 0;
  }
  return count;
}

class BuiltLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(BuiltLevels, ShowTheirRoomsAndStaircasesOnTheScreen) {
  const LevelCase& c = GetParam();
  TempHome home;
  std::vector<std::string> arguments = {std::to_string(c.row), std::to_string(c.column),
                                        std::to_string(DerivedTestSeed(c.seed)), "kind=" + std::to_string(c.kind)};
  if (c.ways_down >= 0) arguments.push_back("down=" + std::to_string(c.ways_down));
  Terminal term(home, TerminalOptions{.program = DriverProgram("level"), .arguments = arguments});
  ASSERT_TRUE(term.WaitForText("; press q"));
  ASSERT_EQ(term.rows(), 25);
  ASSERT_EQ(term.columns(), 80);
  int row = 0;
  int column = 0;
  int kind = 0;
  unsigned seed = 0;
  int rooms = -1;
  int ways_down = -1;
  int ways_up = -1;
  const std::string status = term.GetRowText(term.rows() - 1);
  ASSERT_EQ(std::sscanf(status.c_str(), "Level %d/%d (kind %d), seed %u: %d rooms, %d down, %d up", &row, &column,
                        &kind, &seed, &rooms, &ways_down, &ways_up),
            7)
      << status;
  EXPECT_EQ(kind, c.kind);
  EXPECT_GE(rooms, c.min_rooms);
  EXPECT_LE(rooms, c.max_rooms);
  if (c.ways_down >= 0) {
    EXPECT_EQ(ways_down, c.ways_down);
  }
  EXPECT_EQ(CountGlyphs(term, "<"), ways_up) << status << "\n" << term.DescribeScreen();
  EXPECT_EQ(CountGlyphs(term, ">"), ways_down) << status << "\n" << term.DescribeScreen();
  // Room and maze floor alike are drawn as '.'; walls as '#'.
  EXPECT_GT(CountGlyphs(term, "."), 100);
  EXPECT_GT(CountGlyphs(term, "#"), 100);
  for (int message_row = 0; message_row < kMapTop; ++message_row) EXPECT_EQ(term.GetRowText(message_row), "");
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(Slots, BuiltLevels,
                         testing::Values(LevelCase{"OrdinaryLevelWithTwoWaysDown", 12, 0, 3, -1, 5, 40, 2},
                                         LevelCase{"DeepOrdinaryLevel", 20, 0, 4, -1, 5, 40, 1},
                                         LevelCase{"Maze", 5, 3, 2, 86, 0, 0, -1},
                                         LevelCase{"MazeCentre", 8, 3, 11, 87, 0, 0, 0}),
                         [](const testing::TestParamInfo<LevelCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace varn::test
