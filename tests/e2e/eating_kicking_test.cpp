// A hungry character eats from its pack, and on the first dungeon level the
// kick at its own square and a Fighter's missing special ability cost no
// time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

std::string StatusLines(const Terminal& term) {
  return term.GetRowText(22) + "\n" + term.GetRowText(23) + "\n" + term.GetRowText(24);
}

void ShowMoves(Terminal& term) {
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "0 moves"));
}

TEST(Eating, AHungryTutorialFighterEatsAnIronRation) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  ShowMoves(term);

  bool hungry = false;
  for (int move = 1; move <= 130 && !hungry; ++move) {
    // Four steps west, four back: the walk never reaches the area's border.
    // The tutorial's hints on the way (hunger's among them) are closed.
    std::string messages;
    ASSERT_TRUE(PlayTurn(term, (move - 1) % 8 < 4 ? "4" : "6", move - 1, kSummaryTitle, &messages));
    hungry = StatusLines(term).find("Hungry") != std::string::npos;
  }
  ASSERT_TRUE(hungry) << term.DescribeScreen();
  // The hunger's hints have come and gone: the message still stands.
  EXPECT_NE(term.GetRowText(0).find("You feel hungry."), std::string::npos)
      << term.DescribeScreen();

  term.SendText("e");
  // The tutorial's first item menu opens with the hint about the backpack.
  ASSERT_TRUE(term.WaitForTexts({"Select your next meal", kHintWindowTitle}));
  ASSERT_TRUE(CloseHintWindow(term));
  ASSERT_TRUE(term.WaitForTexts({"Select your next meal", "iron ration"}));
  const char letter = MenuLetterOf(term, "iron ration");
  ASSERT_NE(letter, 0) << term.DescribeScreen();
  term.SendText(std::string(1, letter));
  // The meal tastes as the ration's drawn status has it.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, "You consume the iron ration.") &&
               (Contains(screen, "Tasted good.") || Contains(screen, "Wow! That was a great meal.") ||
                Contains(screen, "Yuck! Bland rations."));
      },
      "the iron ration eaten"));
  ASSERT_TRUE(term.WaitFor([&] { return StatusLines(term).find("Hungry") == std::string::npos; },
                           "Hungry gone from the status lines"));
}

TEST(Kicking, TheOwnSquareAndAMissingAbilityCostNoTime) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ShowMoves(term);
  ASSERT_TRUE(GoDownTheTunnel(term));
  const int moves = ShownMoves(term);

  term.SendText("k");
  ASSERT_TRUE(term.WaitForText("Kick something"));
  term.SendText(".");
  ASSERT_TRUE(term.WaitForText("You wouldn't want to do that, would you?"));
  term.SendText("m");
  ASSERT_TRUE(
      term.WaitForText("You don't possess any special abilities which are not automatically on."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), moves) << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
