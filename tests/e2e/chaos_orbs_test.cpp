// The Chaos Orbs in a real terminal, through the player-turn driver
// (tests/drivers/player_turn.cpp): the orb of elemental fire thrown into
// its bonfire opens the lock, and the heat kills a rat nearby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

TerminalOptions Driver(const std::vector<std::string>& arguments) {
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments};
}

TEST(ChaosOrbs, TheFireOrbOpensTheBonfireAndItsHeatKillsARat) {
  TempHome home;
  Terminal term(home, Driver({"pack=304", "feature=26,5,5", "monster=3,8,6,s,1", "hp=100"}));
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "a command"));
  const int moves = StatusValue(term, "M: ");
  term.SendText("U");
  ASSERT_TRUE(term.WaitForText("Select an item to use"));
  term.SendText("a");
  ASSERT_TRUE(term.WaitForText("roaring bonfire?")) << term.DescribeScreen();
  std::string messages;
  ASSERT_TRUE(PlayTurn(term, "y", moves, "Game over", &messages));
  EXPECT_TRUE(Contains(messages, "For some seconds the whole level is filled with an immense heat."))
      << messages;
  EXPECT_TRUE(Contains(messages, "by the flames!")) << messages;
  EXPECT_TRUE(Contains(messages, "the bonfire is gone.")) << messages;
  EXPECT_LT(StatusValue(term, "H:"), 100) << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
