// The useful actions in the real game: Enter lists what makes sense around
// a new tutorial Fighter, leaving it costs nothing, and a letter runs its
// command at once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kTitle = "Useful actions";

// The letter of the menu line that names the entry; 0 when none shows it.
char LetterOf(const Terminal& term, const std::string& entry) {
  std::istringstream lines(term.GetScreenText());
  std::string line;
  while (std::getline(lines, line)) {
    const size_t name = line.find(" - " + entry);
    if (name == std::string::npos || name == 0) continue;
    return line[name - 1];
  }
  return 0;
}

TEST(UsefulActions, EnterListsTheUsefulActionsAndALetterRunsOne) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_EQ(ShownMoves(term), 0);

  term.SendText("\r");
  ASSERT_TRUE(term.WaitForTexts({kTitle, "[+-] Paging - [a-", "View all important PC data [v]",
                                 "Change tactic [T]", "Recall monster memory [&]"},
                                {"Move to the", "Walk to the", "Inventory"}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kTitle));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), 0) << term.DescribeScreen();

  term.SendText("\r");
  ASSERT_TRUE(term.WaitForText("Recall monster memory [&]"));
  const char letter = LetterOf(term, "Recall monster memory");
  ASSERT_NE(letter, 0) << term.DescribeScreen();
  term.SendText(std::string(1, letter));
  // The message runs over the first two rows.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(term.GetRowText(0) + " " + term.GetRowText(1),
                        "[You activated the command 'Recall monster memory' which also can be "
                        "accessed by pressing '&'.]");
      },
      "the activation message"));
  ASSERT_TRUE(term.WaitForText("What do you want to remember?"));
}

}  // namespace
}  // namespace varn::test
