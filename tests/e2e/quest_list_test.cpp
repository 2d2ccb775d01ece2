// The quest list of a running game: a new tutorial Fighter presses q and
// reads his journey's first two goals, then closes the page and is back on
// the map with his status line.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kStatusName = "Gorm";

TEST(QuestList, ANewCharacterSeesHisJourneyAndReturnsToTheMap) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, kStatusName));
  term.SendText("q");
  // The page stands in the character view, whose bar takes the title's row.
  const std::string goals[] = {
      " @ Inventory Backpack Skills Combat Talents Quests History",
      "Your journey",
      "Find the village of Vezavoz to learn more about the Vuzirara Chain and current events.",
      "Talk to at least three important people in Vezavoz in order to learn more about what is "
      "going on.",
  };
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string page = Squeezed(term.GetScreenText());
        for (const std::string& goal : goals) {
          if (!Contains(page, goal)) return false;
        }
        return !Contains(page, "Venture to the western Vuzirara Chain");
      },
      "the quest list with the journey's first two goals"))
      << term.DescribeScreen();
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Your journey"));
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, "@") && Contains(screen, kStatusName) &&
               StatusLineMoves(screen) == 0;
      },
      "the map and the status line at 0 moves"))
      << term.DescribeScreen();
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
