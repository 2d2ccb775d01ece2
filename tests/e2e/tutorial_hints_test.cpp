// The tutorial's numbered hints on the player-turn driver's small level
// (tests/drivers/player_turn.cpp), through the game's own turn loop in a
// tutorial game: a situation shows its hint in the "Tutorial" window at the
// start of a turn, every hint once, several of one turn numbered in the
// order of the sequence, and the hint about the PC's data only in a turn
// that brings no other; the window leaves the message rows behind as they
// were, and neither it nor anything else scrolls rows of the terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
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

// Every sequence in a program's output that moves rows of the terminal:
// scrolling up or down (ESC [ n S, ESC [ n T, ESC M, ESC D), inserting or
// deleting lines (ESC [ n L, ESC [ n M), and a scrolling region smaller than
// the screen of `rows` rows (ESC [ top ; bottom r).
std::vector<std::string> RowMovingSequences(const std::string& raw, int rows) {
  std::vector<std::string> found;
  for (size_t at = raw.find('\x1b'); at != std::string::npos; at = raw.find('\x1b', at + 1)) {
    if (at + 1 >= raw.size()) break;
    if (raw[at + 1] == 'M' || raw[at + 1] == 'D') {
      found.push_back(std::string("ESC ") + raw[at + 1]);
      continue;
    }
    if (raw[at + 1] != '[') continue;
    size_t end = at + 2;
    while (end < raw.size() && ((raw[end] >= '0' && raw[end] <= '9') || raw[end] == ';')) ++end;
    if (end >= raw.size()) break;
    const std::string parameters = raw.substr(at + 2, end - at - 2);
    const char final = raw[end];
    const bool whole_screen = parameters.empty() || parameters == "1;" + std::to_string(rows);
    if (final == 'S' || final == 'T' || final == 'L' || final == 'M' ||
        (final == 'r' && !whole_screen)) {
      found.push_back("ESC [" + parameters + final);
    }
  }
  return found;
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

// The real game's tutorial: the welcome hint covers the map beside the
// quick hints, the descent brings more. A terminal that scrolls a region
// otherwise than the library expects showed the map two rows off while such
// a window was open: the game draws every row in place instead.
TEST(TutorialHints, WindowsOverTheMapScrollNoRowsOfTheTerminal) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  std::string hints;
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .hint_screens = &hints}));
  EXPECT_TRUE(Contains(hints, "Tutorial")) << hints;
  ASSERT_TRUE(GoDownTheTunnel(term));
  const std::vector<std::string> moving = RowMovingSequences(term.GetRawOutput(), term.rows());
  EXPECT_TRUE(moving.empty()) << moving.size() << " such, the first " << moving.front();
  ASSERT_TRUE(QuitGameToMainMenu(term));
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
