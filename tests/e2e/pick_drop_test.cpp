// The pick-up and drop menu in a real terminal, through the player-turn
// driver (tests/drivers/player_turn.cpp), which runs the game's own turn
// loop on a small lit room with the PC on (5, 5): picking from a pile of
// two, the type filter and the special filter dialog, the category drop,
// a Chaos Orb that will not leave the backpack, and a PC too laden to pick
// anything up. The moves counter ("M:") tells whether time passed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kDagger = "0";
constexpr const char* kIronRation = "21";
constexpr const char* kHugeRock = "580";

constexpr const char* kPickTitle = "Items that can be picked up";
constexpr const char* kDropTitle = "Items that can be dropped";

TerminalOptions Driver(const std::vector<std::string>& arguments) {
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments};
}

void QuitGame(Terminal& term) {
  term.SendText("Q");
  // A long message before may leave no room for the question: it waits.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return screen.find("quit the game?") != std::string::npos || screen.find("(more)") != std::string::npos;
      },
      "the question to quit, or a (more) before it"));
  if (term.GetScreenText().find("quit the game?") == std::string::npos) term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Game over: end state 3"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(PickDropMenu, PickingFromTwoItemsOpensTheMenuAgainWhileItemsRemain) {
  TempHome home;
  Terminal term(home, Driver({std::string("item=") + kDagger + ",5,5",
                              std::string("item=") + kIronRation + ",5,5"}));
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText("p");
  ASSERT_TRUE(term.WaitForText(kPickTitle));
  ASSERT_TRUE(term.WaitForText("dagger"));
  term.SendText("a");
  // The dagger is taken and the menu comes back with the ration alone.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return screen.find(kPickTitle) != std::string::npos && screen.find("dagger") == std::string::npos &&
               screen.find("iron ration") != std::string::npos;
      },
      "the menu again with only the iron ration"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone(kPickTitle));
  ASSERT_TRUE(WaitForMoves(term, 1));
  QuitGame(term);
}

TEST(PickDropMenu, TheTypeKeyFiltersAndTheSpecialDialogsAbortChangesNothing) {
  TempHome home;
  Terminal term(home, Driver({std::string("pack=") + kDagger, std::string("pack=") + kIronRation}));
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText("d");
  ASSERT_TRUE(term.WaitForText(kDropTitle));
  ASSERT_TRUE(term.WaitForText("Filter: All"));
  term.SendText("%");
  ASSERT_TRUE(term.WaitForText("Filter: Food"));
  ASSERT_TRUE(term.WaitForTextGone("dagger"));
  term.SendText("5");
  ASSERT_TRUE(term.WaitForText("Special filter selection"));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("Special filter selection"));
  ASSERT_TRUE(term.WaitForTexts({"Filter: Food", kDropTitle}, {"dagger"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone(kDropTitle));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), 0) << term.DescribeScreen();
  QuitGame(term);
}

TEST(PickDropMenu, TheCategoryDropOpensTheDialogAtOnceAndItsAbortEndsTheCommand) {
  TempHome home;
  Terminal term(home, Driver({std::string("pack=") + kDagger, std::string("pack=") + kIronRation}));
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText(":d");
  ASSERT_TRUE(term.WaitForText("Special filter selection"));
  ASSERT_TRUE(term.WaitForText("[%] Food"));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("Special filter selection"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(term.GetScreenText().find(kDropTitle), std::string::npos) << term.DescribeScreen();
  EXPECT_EQ(ShownMoves(term), 0);
  QuitGame(term);
}

TEST(PickDropMenu, AChaosOrbReturnsToTheBackpackOnAnOrdinaryLevel) {
  TempHome home;
  Terminal term(home, Driver({"pack=302", "level=1", "option=Repetitive_Drop=false"}));
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText("d");
  ASSERT_TRUE(term.WaitForText(kDropTitle));
  term.SendText("a");
  ASSERT_TRUE(term.WaitForText("returns to your backpack!"));
  // The attempt took its turn; the orb stays in the backpack.
  ASSERT_TRUE(WaitForMoves(term, 1));
  term.SendText("d");
  ASSERT_TRUE(term.WaitForTexts({kDropTitle, "Chaos Orb"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone(kDropTitle));
  QuitGame(term);
}

TEST(PickDropMenu, AnOverburdenedPCIsSentToTheDropColumn) {
  TempHome home;
  // Two huge rocks weigh 2000 against a capacity of 1000: overburdened.
  Terminal term(home, Driver({std::string("pack=") + kHugeRock + ",2", std::string("item=") + kDagger + ",5,5"}));
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText("p");
  ASSERT_TRUE(term.WaitForText("You are already carrying too much."));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText(kDropTitle));
  // The pick column cannot be reached until enough is dropped.
  term.SendText(">");
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(term.GetScreenText().find(kPickTitle), std::string::npos) << term.DescribeScreen();
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone(kDropTitle));
  QuitGame(term);
}

}  // namespace
}  // namespace varn::test
