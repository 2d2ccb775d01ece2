// The item screens of a running game: a new human Fighter opens the
// equipment screen, views the backpack from it and leaves both, opens the
// backpack on its own and the identified-items page; none of it takes a
// turn, and each list has its title line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

int ShownMoves(const std::string& screen) {
  const size_t at = screen.rfind("M: ");
  return at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + 3);
}

// Waits until `shown` is on the screen and `gone` is not.
::testing::AssertionResult WaitForSwitch(Terminal& term, const std::string& shown,
                                         const std::string& gone) {
  return term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, shown) && !Contains(screen, gone);
      },
      "\"" + shown + "\" in place of \"" + gone + "\"");
}

// The title line: dashes, the title and a blank, as many dashes again.
::testing::AssertionResult WaitForTitleLine(Terminal& term, const std::string& title, int dashes) {
  const std::string run(static_cast<size_t>(dashes), '-');
  const std::string line = run + title + " " + run;
  return term.WaitFor([&] { return term.GetRowText(0) == line; }, "the title line " + line);
}

TEST(ItemScreens, EquipmentAndBackpackTakeNoTurn) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  term.SendText(":t1");
  ASSERT_TRUE(term.WaitForText("The dynamic display now shows the number of game turns that"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term.GetScreenText()) == 0; }, "0 moves"));

  term.SendText("i");
  ASSERT_TRUE(term.WaitForText("PERSONAL EQUIPMENT"));
  ASSERT_TRUE(WaitForTitleLine(term, "PERSONAL EQUIPMENT", 30));
  ASSERT_TRUE(term.WaitForText("Total weight:"));
  ASSERT_TRUE(term.WaitForText("Equip or remove item - [V]iew stuff"));
  term.SendText("V");
  ASSERT_TRUE(WaitForSwitch(term, "MISCELLANEOUS STUFF", "PERSONAL EQUIPMENT"));
  ASSERT_TRUE(term.WaitForText("Edit item note"));
  term.SendText("z");
  ASSERT_TRUE(WaitForSwitch(term, "PERSONAL EQUIPMENT", "MISCELLANEOUS STUFF"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("PERSONAL EQUIPMENT"));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term.GetScreenText()) == 0; }, "still 0 moves"));

  term.SendText("I");
  ASSERT_TRUE(term.WaitForText("MISCELLANEOUS STUFF"));
  ASSERT_TRUE(WaitForTitleLine(term, "MISCELLANEOUS STUFF", 29));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("MISCELLANEOUS STUFF"));

  term.SendText("/");
  ASSERT_TRUE(term.WaitForText("Identified Items"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Identified Items"));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term.GetScreenText()) == 0; }, "0 moves at the end"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
