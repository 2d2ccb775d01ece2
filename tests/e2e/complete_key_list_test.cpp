// The complete key list of the real game, reached through the help ('?',
// then the keyboard mapping and its complete list): the pause key, which
// no keymap binds, stands among the commands where its description falls.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// The row of the screen that holds `text`, or -1.
int RowHolding(const Terminal& term, const std::string& text) {
  for (int row = 0; row < term.rows(); ++row) {
    if (Contains(term.GetRowText(row), text)) return row;
  }
  return -1;
}

TEST(CompleteKeyList, NamesThePauseKeyBeforePickingUp) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Gorm"));
  term.SendText("?");
  ASSERT_TRUE(term.WaitForTexts({"KEYBOARD CONTROLS", "[K] Advanced keybindings"}));
  term.SendText("K");
  ASSERT_TRUE(term.WaitForTexts({"Keyboard Mapping Overview", "[Y] Display Complete List"}));
  // The pager draws a page from the top after clearing the screen, and
  // its key help last.
  auto page_drawn = [&] { return Contains(term.GetRowText(term.rows() - 1), "[Zz ] Exit"); };
  term.SendText("Y");
  ASSERT_TRUE(term.WaitFor(
      [&] { return Contains(term.GetRowText(1), "Activate trap") && page_drawn(); },
      "the first page of the list"));
  // Page on until the pause key's row and the one after it stand on the
  // screen, or the list ends.
  auto shown = [&] {
    const int row = RowHolding(term, "Pause menu");
    return row >= 0 && Contains(term.GetRowText(row + 1), "Pick up items");
  };
  while (!shown() && !Contains(term.GetScreenText(), "Zap wand, staff or other item")) {
    const std::string first = term.GetRowText(2);
    term.SendText("+");
    ASSERT_TRUE(
        term.WaitFor([&] { return term.GetRowText(2) != first && page_drawn(); }, "the next page"));
  }
  ASSERT_TRUE(shown()) << term.DescribeScreen();
  EXPECT_EQ(Squeezed(term.GetRowText(RowHolding(term, "Pause menu"))), " ~ Pause menu")
      << term.DescribeScreen();

  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({"Choose a letter:"}, {" Keyboard Mapping "}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Choose a letter:"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
