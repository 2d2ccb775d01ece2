// The item screens of a running game: a new human Fighter opens the
// equipment screen, views the backpack from it and leaves both, opens the
// backpack on its own and the identified-items page; none of it takes a
// turn, and the equipment and the backpack are tabs of the character view.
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

// The character view's bar, with the tabs of a new Fighter.
::testing::AssertionResult WaitForTabBar(Terminal& term) {
  return term.WaitFor(
      [&] { return term.GetRowText(0).starts_with(" @ Inventory Backpack Skills Combat"); },
      "the tab bar on row 0");
}

TEST(ItemScreens, EquipmentAndBackpackTakeNoTurn) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "0 moves"));

  // Both open as tabs of the character view.
  term.SendText("i");
  ASSERT_TRUE(term.WaitForTexts({"Total weight:", "Equip or remove item - [V]iew stuff",
                                 "[<>] Change menu - [Zz ] Exit"}));
  ASSERT_TRUE(WaitForTabBar(term));
  term.SendText("V");
  ASSERT_TRUE(WaitForSwitch(term, "Page down/up", "Equip or remove item"));
  ASSERT_TRUE(term.WaitForText("[<>] Change menu -- [Zz ] Exit"));
  term.SendText("z");
  ASSERT_TRUE(WaitForSwitch(term, "Equip or remove item", "Page down/up"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Total weight:"));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "still 0 moves"));

  term.SendText("I");
  ASSERT_TRUE(term.WaitForText("Page down/up"));
  ASSERT_TRUE(WaitForTabBar(term));
  // '<' goes on to the inventory's tab.
  term.SendText("<");
  ASSERT_TRUE(WaitForSwitch(term, "Equip or remove item", "Page down/up"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Total weight:"));

  term.SendText("/");
  ASSERT_TRUE(term.WaitForText("Identified Items"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Identified Items"));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "0 moves at the end"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
