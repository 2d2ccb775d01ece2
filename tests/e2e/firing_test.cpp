// The fire command in the real game: an Archer on the first dungeon level
// opens the target cursor, is refused the own square at no cost and shoots
// an arrow one square east, which takes the turn; a tutorial Fighter without
// missiles is told so, without losing the turn.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kTargetHelp = "[T] Target -";
constexpr const char* kSuicide = "You should look for a more original way to commit suicide.";

int Moves(const Terminal& term) { return StatusLineMoves(term.GetScreenText()); }

TEST(Firing, AnArcherShootsAnArrowAtTheSquareEast) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.profession = "Archer"}));
  ASSERT_TRUE(ShowMovesCounter(term));
  term.SendText(">");
  ASSERT_TRUE(term.WaitFor([&] { return Contains(term.GetRowText(term.rows() - 2), "D: 1"); },
                           "the first dungeon level"));
  const int moves = Moves(term);
  ASSERT_GE(moves, 0) << term.DescribeScreen();

  term.SendText("t");
  ASSERT_TRUE(term.WaitForText(kTargetHelp));
  term.SendText("T");
  ASSERT_TRUE(term.WaitForText(kSuicide));
  ASSERT_TRUE(term.WaitForQuiet());
  EXPECT_EQ(Moves(term), moves) << term.DescribeScreen();

  term.SendText("t");
  ASSERT_TRUE(term.WaitForText(kTargetHelp));
  term.SendText("6");
  term.SendText("T");
  std::string screen;
  ASSERT_TRUE(term.WaitFor(
      [&] {
        screen = term.GetScreenText();
        return Contains(screen, "The arrow doesn't hit anything.") ||
               Contains(screen, "The arrow thuds into an obstacle.");
      },
      "the arrow to land"))
      << screen;
  ASSERT_TRUE(term.WaitFor([&] { return Moves(term) > moves; }, "the shot to take the turn"));
}

TEST(Firing, AFighterWithoutMissilesIsToldSoAtNoCost) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Tester"));
  term.SendText("t");
  ASSERT_TRUE(term.WaitForText("You should find some missile weapon first."));
  ASSERT_TRUE(term.WaitForQuiet());
  EXPECT_EQ(Moves(term), 0) << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
