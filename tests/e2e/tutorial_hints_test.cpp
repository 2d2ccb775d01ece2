// The tutorial's numbered hints on the player-turn driver's small level
// (tests/drivers/player_turn.cpp), through the game's own turn loop in a
// tutorial game: a situation shows its hint in the "Tutorial" window at the
// start of a turn, every hint once, several of one turn numbered in the
// order of the sequence, and the hint about the PC's data only in a turn
// that brings no other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kItemsHint = "You have found items on the ground.";
constexpr const char* kDoorHint = "You have found a closed door.";
constexpr const char* kExploreHint = "In order to efficiently explore a level";
constexpr const char* kPCDataHint = "You can access all information about";

TerminalOptions TutorialDriver(std::vector<std::string> arguments) {
  arguments.push_back("mode=0");
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments};
}

// The window is closed with its exit key, and the game goes on to read a
// command.
::testing::AssertionResult CloseHintsUntilACommand(Terminal& term) {
  if (auto closed = CloseHintWindow(term); !closed) return closed;
  return term.WaitFor([&] { return WaitsForACommand(term); }, "the command after the hints");
}

TEST(TutorialHints, ItemsAndADoorShowOnceNumberedInTheSequencesOrder) {
  TempHome home;
  Terminal term(home, TutorialDriver({"at=29,5", "item=0,29,5", "turns=1,1"}));
  ASSERT_TRUE(term.WaitForTexts({"Tutorial", "Hint 1", kItemsHint, "Hint 2", kDoorHint}));
  const std::string screen = term.GetScreenText();
  EXPECT_LT(screen.find(kItemsHint), screen.find(kDoorHint)) << screen;
  ASSERT_TRUE(CloseHintsUntilACommand(term));
  // A turn later the dagger and the door are still there: nothing is told
  // again.
  term.SendText(".");
  ASSERT_TRUE(WaitForMoves(term, 2));
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the next command"));
  EXPECT_EQ(term.GetScreenText().find("Tutorial"), std::string::npos) << term.DescribeScreen();
  QuitDriverGame(term);
}

// The window gives the message rows back when it closes; a shorter message
// afterwards leaves nothing of the longer one behind on its row.
TEST(TutorialHints, AShorterMessageAfterAHintClearsTheRestOfItsRow) {
  TempHome home;
  Terminal term(home, TutorialDriver({"at=27,5", "item=0,28,5", "turns=1,1"}));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForTexts({kItemsHint, "is lying here."}));
  ASSERT_TRUE(CloseHintsUntilACommand(term));
  ASSERT_TRUE(term.WaitForRow(0, "is lying here."));
  // Nothing to eat: a message and no window, which would clear the screen.
  term.SendText("e");
  EXPECT_TRUE(term.WaitForRowText(0, "You don't own anything edible!"));
  EXPECT_TRUE(term.WaitForRowText(1, ""));
  QuitDriverGame(term);
}

TEST(TutorialHints, TheHintOnThePCsDataWaitsForATurnWithoutAnotherHint) {
  TempHome home;
  // Long on this level: the exploration hint comes first and keeps the
  // other back for a turn.
  Terminal term(home, TutorialDriver({"turns=61,60"}));
  ASSERT_TRUE(term.WaitForTexts({"Tutorial", kExploreHint}, {"Hint 1"}));
  EXPECT_EQ(term.GetScreenText().find(kPCDataHint), std::string::npos) << term.DescribeScreen();
  ASSERT_TRUE(CloseHintsUntilACommand(term));
  term.SendText(".");
  ASSERT_TRUE(term.WaitForTexts({"Tutorial", kPCDataHint}, {kExploreHint, "Hint 1"}));
  ASSERT_TRUE(CloseHintsUntilACommand(term));
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
