// The repeat command in the real game: it plays the previous command's keys
// back a tenth of a second apart, and a key the player types meanwhile stops
// the replay and is read as usual.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kLooking = "You see...";
constexpr const char* kOnThePC = "You.";  // the look at the PC's own square

// The look ends and the game reads a command.
bool LookEnded(const Terminal& term) {
  return !Contains(term.GetScreenText(), kLooking) && !Contains(term.GetRowText(0), "Abort") &&
         WaitsForACommand(term);
}

// A look of 300 cursor steps takes half a minute to replay: far longer than
// any wait below, so only a replay that stops lets the look end in time.
TEST(RepeatCommand, AKeyTypedDuringTheReplayStopsItAndIsReadAsUsual) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  const int moves = ShownMoves(term);

  // The look begins on the PC; its cursor then steps east and goes up and
  // down beside the PC, coming back onto the PC only with the last step.
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({kLooking, kOnThePC}));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForTextGone(kOnThePC));
  std::string steps;
  for (int pair = 0; pair < 149; ++pair) steps += "82";
  term.SendText(steps + "4");
  ASSERT_TRUE(term.WaitForTexts({kLooking, kOnThePC}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitFor([&] { return LookEnded(term); }, "the end of the look"));

  term.SendText("'");
  ASSERT_TRUE(term.WaitForText(kLooking));
  // The look opened by the replay; the player's Z is read by it and ends it.
  term.SendText("Z");
  ASSERT_TRUE(term.WaitFor([&] { return LookEnded(term); }, "the end of the replayed look",
                           std::chrono::milliseconds(10000)));
  // Nothing more of the replay comes: the screen stays as it is, no step of
  // the look's keys moves the PC, and the game reads the next command.
  ExpectNoTimePassed(term, moves);
  EXPECT_TRUE(LookEnded(term)) << term.DescribeScreen();
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({kLooking, kOnThePC}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitFor([&] { return LookEnded(term); }, "the end of the last look"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
