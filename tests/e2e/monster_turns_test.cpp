// Monsters taking their turns in the game's own turn loop, on the small
// fixed level of the player-turn driver (tests/drivers/player_turn.cpp),
// whose monster option puts awake monsters on it: a monster moves while
// the PC waits, two hundred turns of waiting among monsters pass without a
// fault, and the order command with no companion and with one. The first
// level of a new game holds no monster yet, so the driver's level stands in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kOrderKey = "\x0f";  // Ctrl-O

// The PC is armoured beyond what these monsters can pierce in a test's turns,
// since the hunters strike back.
TerminalOptions Level(const std::vector<std::string>& monsters) {
  std::vector<std::string> arguments = {"at=5,5", "hp=5000", "pv=1000"};
  for (const std::string& monster : monsters) arguments.push_back("monster=" + monster);
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments};
}

// The turns passed, from the status line's moves counter; -1 before it shows.
int TurnsPassed(const Terminal& term) {
  const std::string screen = term.GetScreenText();
  const size_t counter = screen.rfind("M: ");
  return counter == std::string::npos ? -1 : std::atoi(screen.c_str() + counter + 3);
}

::testing::AssertionResult WaitForTurns(Terminal& term, int turns) {
  return term.WaitFor([&] { return TurnsPassed(term) == turns; },
                      "the moves counter at " + std::to_string(turns));
}

// Where the map shows the glyph, as (column, row) of the screen; the
// status lines at the bottom are not searched.
std::vector<std::pair<int, int>> GlyphSquares(const Terminal& term, char glyph) {
  std::vector<std::pair<int, int>> squares;
  for (int row = 1; row < 22; ++row) {
    const std::string text = term.GetRowText(row);
    for (size_t column = 0; column < text.size(); ++column) {
      if (text[column] == glyph) squares.emplace_back(static_cast<int>(column), row);
    }
  }
  return squares;
}

TEST(MonstersInPlay, AMonsterChangesSquareWhileThePCWaits) {
  TempHome home;
  Terminal term(home, Level({"90,8,5,p"}));  // a peaceful big dog, idling in sight
  ASSERT_TRUE(WaitForTurns(term, 0));
  ASSERT_TRUE(term.WaitFor([&] { return GlyphSquares(term, 'd').size() == 1; }, "the dog drawn"));
  const std::pair<int, int> start = GlyphSquares(term, 'd').front();
  bool moved = false;
  for (int turn = 1; turn <= 30 && !moved; ++turn) {
    term.SendText(".");
    // The counter moves on before the monsters do: the map is read once the
    // game reads the next command.
    ASSERT_TRUE(term.WaitFor([&] { return TurnsPassed(term) == turn && WaitsForACommand(term); },
                             "turn " + std::to_string(turn) + " over"));
    const std::vector<std::pair<int, int>> now = GlyphSquares(term, 'd');
    moved = now.size() == 1 && now.front() != start;
  }
  EXPECT_TRUE(moved) << term.DescribeScreen();
  QuitDriverGame(term);
}

TEST(MonstersInPlay, TwoHundredTurnsOfWaitingAmongMonstersPassWithoutAFault) {
  TempHome home;
  // Hunters, idlers and a companion of several kinds share the room.
  Terminal term(home, Level({"1,20,3,a", "0,25,7,a", "23,28,2,a", "90,12,6,p", "7,18,8,s",
                             "34,22,5,s", "90,7,5,c", "188,26,4,s"}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  // A message that fills the line waits for a key, before the moves counter
  // moves on or after it (the monsters move after the counter): each turn
  // passes every "(more)" until the game reads the next command.
  std::string messages;
  for (int turns = 0; turns < 200; ++turns) {
    ASSERT_TRUE(PlayTurn(term, ".", turns, "Game over", &messages)) << "turn " << turns + 1;
    ASSERT_EQ(TurnsPassed(term), turns + 1) << term.DescribeScreen();
  }
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  const std::string seen = messages + "\n" + term.GetScreenText();
  EXPECT_FALSE(Contains(seen, "internal error")) << seen;
  EXPECT_FALSE(Contains(seen, "Fatal error")) << seen;
  QuitDriverGame(term);
}

TEST(MonstersInPlay, AnOrderWithNoCompanionInSightTakesNoTime) {
  TempHome home;
  Terminal term(home, Level({"0,25,7,p"}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  term.SendText(kOrderKey);
  ASSERT_TRUE(term.WaitForText("You don't see any of your companions."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(TurnsPassed(term), 0) << term.DescribeScreen();
  QuitDriverGame(term);
}

TEST(MonstersInPlay, TheOrderToTheOnlyCompanionAsksAtOnceAndZCostsNothing) {
  TempHome home;
  Terminal term(home, Level({"90,7,5,c"}));
  ASSERT_TRUE(WaitForTurns(term, 0));
  term.SendText(kOrderKey);
  ASSERT_TRUE(term.WaitForTexts({"Command the big dog to", "Your choice [AMWF, Z to abort]?"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "Select the companion"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Your choice [AMWF, Z to abort]?"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(TurnsPassed(term), 0) << term.DescribeScreen();
  term.SendText(kOrderKey);
  ASSERT_TRUE(term.WaitForText("Your choice [AMWF, Z to abort]?"));
  term.SendText("w");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, "You command the big dog to wait.") ||
               Contains(screen, "The big dog does not seem to care about your order.");
      },
      "the dog's answer"));
  ASSERT_TRUE(WaitForTurns(term, 1));
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
