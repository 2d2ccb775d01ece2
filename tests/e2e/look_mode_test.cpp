// The look command in the real game: on the first dungeon level 'l'
// describes the PC's square and then the square the cursor moves to, and
// leaving it costs no time; a blind PC (through the player-turn driver) is
// stopped at no cost; the keyboard controls' L looks too. The moves counter
// of the status line ("M:") tells whether time passed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

TEST(LookMode, DescribesTheSquareUnderTheCursorAndTakesNoTime) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(WaitForMoves(term, 0));
  ASSERT_TRUE(GoDownTheTunnel(term));
  const int moves = ShownMoves(term);

  // The description's title: on a dark level the PC looks hard.
  const auto titled = [&] {
    const std::string screen = term.GetScreenText();
    return Contains(screen, "You see...") || Contains(screen, "Looking hard...");
  };
  term.SendText("l");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return titled() && Contains(screen, "You.") && Contains(screen, "[123456789] Move -") &&
               Contains(screen, "[Z ] Abort");
      },
      "the PC's own square described"));
  // The square east of the PC is a wall or the floor, seen or in the dark.
  term.SendText("6");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return titled() && Contains(screen, "[123456789] Move -") && !Contains(screen, "You.");
      },
      "the square east described"));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitFor([&] { return !titled(); }, "the description closed"));
  ExpectNoTimePassed(term, moves);

  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(LookMode, ABlindPCIsStoppedAtNoCost) {
  TempHome home;
  Terminal term(home, TerminalOptions{.program = DriverProgram("player_turn"),
                                      .arguments = {"cond=blind"}});
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({"Stop!", "Not while blind."}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Not while blind."));
  ExpectNoTimePassed(term, 0);
  QuitDriverGame(term);
}

// The keyboard-controls screen's L closes it and starts the look command,
// which costs no time either.
TEST(LookMode, TheKeyboardControlsOpenItWithL) {
  TempHome home;
  Terminal term(home, TerminalOptions{.program = DriverProgram("player_turn")});
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText("?");
  ASSERT_TRUE(term.WaitForTexts({"KEYBOARD CONTROLS", "] Look"}));
  term.SendText("L");
  ASSERT_TRUE(term.WaitForTexts({"You see...", "You.", "[Z ] Abort"}, {"KEYBOARD CONTROLS"}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("You see..."));
  ExpectNoTimePassed(term, 0);
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
