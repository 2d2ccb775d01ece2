// Item piles as the map shows them, through the item-pile driver
// (tests/drivers/item_piles.cpp): each pile in its glyph and colour, on an
// ordinary level and on the huge natural cave, where water glows light red.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Curses colours as the 8-colour terminal shows them; game colours 8..15
// are the same colours in bold.
constexpr int kTerminalRed = 1;
constexpr int kTerminalYellow = 3;  // brown, and yellow in bold
constexpr int kTerminalBlue = 4;

struct PileCase {
  const char* name;
  const char* level_kind;
  int water_colour;
  bool water_bold;
};

void PrintTo(const PileCase& c, std::ostream* out) { *out << c.name; }

class ItemPiles : public testing::TestWithParam<PileCase> {};

TEST_P(ItemPiles, ShowTheirGlyphInTheColourOfAffixKindMaterialAndWater) {
  const PileCase& c = GetParam();
  TempHome home;
  TerminalOptions options;
  options.program = DriverProgram("item_piles");
  options.arguments = {c.level_kind};
  Terminal term(home, options);
  ASSERT_TRUE(term.WaitForText(": press q"));
  int top = -1;
  ASSERT_EQ(std::sscanf(term.GetRowText(term.rows() - 1).c_str(), "Item piles from screen row %d", &top), 1);
  const int row = top + 1;

  struct Expected {
    const char* what;
    int column;
    const char* glyph;
    int colour;
    bool bold;
  };
  const Expected piles[] = {
      {"red dagger", 2, "(", kTerminalRed, false},
      {"white armour in its kind's colour", 4, "[", kTerminalYellow, false},
      {"yellow armour", 6, "[", kTerminalYellow, true},
      {"leather cap", 8, "[", kTerminalYellow, false},
      {"dagger in water", 10, "(", c.water_colour, c.water_bold},
      {"orc statue", 12, "o", -100, false},
  };
  for (const Expected& pile : piles) {
    SCOPED_TRACE(pile.what);
    const ScreenCell cell = term.GetCell(row, pile.column);
    EXPECT_EQ(cell.text, pile.glyph) << term.DescribeScreen();
    if (pile.colour == -100) continue;  // the statue keeps its kind's colour
    EXPECT_EQ(cell.foreground, pile.colour);
    EXPECT_EQ(cell.bold, pile.bold);
  }
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(Levels, ItemPiles,
                         testing::Values(PileCase{"OrdinaryLevel", "-1", kTerminalBlue, true},
                                         PileCase{"HugeNaturalCave", "37", kTerminalRed, true}),
                         [](const testing::TestParamInfo<PileCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace varn::test
