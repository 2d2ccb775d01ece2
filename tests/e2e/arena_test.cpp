// Arena fights on the arena level the builder makes, through the arena
// driver (tests/drivers/arena.cpp): the fight starts as the arena master
// starts it, its opponent falls, and the game's own end of turn ends the
// fight with the teleport back and the master's reward.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/patterns.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

struct ArenaCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string opponent;     // a part of the "Opponent:" message
  std::string said;         // a part of the turn's messages
  std::string result;       // a part of the result row
};

void PrintTo(const ArenaCase& c, std::ostream* out) { *out << c.name; }

class ArenaFights : public ::testing::TestWithParam<ArenaCase> {};

// The messages of the turn that ends the fight, and the result row.
struct Outcome {
  std::string opponent;
  std::string messages;
  std::string result;
};

void Fight(const std::vector<std::string>& arguments, Outcome* outcome) {
  TempHome home;
  TerminalOptions options;
  options.program = DriverProgram("arena");
  options.arguments = arguments;
  // The arena's world: seed 5 under the standard test seed, another under any other.
  options.environment.emplace_back("VARN_TEST_SEED", std::to_string(DerivedTestSeed(5)));
  Terminal term(home, options);
  // The level's arrival texts come first. The opponent's line is read whole,
  // to its full stop: it comes with the level's screen, which reaches the
  // terminal in more than one piece.
  const auto opponent_told = [&] {
    const std::string rows = term.GetRowText(0) + " " + term.GetRowText(1);
    const size_t at = rows.find("Opponent: ");
    return at != std::string::npos && rows.find('.', at) != std::string::npos;
  };
  for (;;) {
    ASSERT_TRUE(term.WaitFor([&] { return opponent_told() || WaitsAtMore(term); },
                             "the opponent or a (more)"));
    if (opponent_told()) break;
    const std::string shown = term.GetScreenText();
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor([&] { return term.GetScreenText() != shown; }, "the next message"));
  }
  const std::string rows = term.GetRowText(0) + " " + term.GetRowText(1);
  const size_t at = rows.find("Opponent: ");
  outcome->opponent = rows.substr(at, rows.find('.', at) - at + 1);
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(PlayTurn(term, ".", 0, "Game over", &outcome->messages));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("won "));
  outcome->result = term.GetRowText(0);
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST_P(ArenaFights, EndWithTheTeleportBackAndTheReward) {
  const ArenaCase& c = GetParam();
  Outcome outcome;
  ASSERT_NO_FATAL_FAILURE(Fight(c.arguments, &outcome));
  EXPECT_TRUE(FindsMatch(outcome.opponent, c.opponent)) << outcome.opponent;
  EXPECT_TRUE(Contains(outcome.messages, "Suddenly you are teleported back to the entrance of the arena."))
      << outcome.messages;
  EXPECT_TRUE(Contains(outcome.messages, c.said)) << outcome.messages;
  EXPECT_TRUE(Contains(outcome.result, c.result)) << outcome.result;
}

INSTANTIATE_TEST_SUITE_P(
    Arena, ArenaFights,
    ::testing::Values(
        ArenaCase{"TheFirstWinPaysNothing", {"0"}, "Opponent: unnamed", "Very well. Ye survived.",
                  "won 1 running 0 gold 0 gladius 0"},
        // Fight 19 of the table: a champion under one of the five names.
        ArenaCase{"TheTwentiethWinMakesTheChampion",
                  {"19"},
                  "Opponent: (Ripclaw|Bonk|Spardakius|Li-Hon-Kay|Li-Han-Kay), male\\.",
                  "This makes ye the new champion!",
                  "won 20 running 0 gold 0 gladius 1 quest 0"},
        ArenaCase{"ADeafWinnerHearsAgain", {"0", "deaf"}, "Opponent: ", "Very well. Ye survived.",
                  "won 1 running 0 gold 0 gladius 0 quest 0 deaf 0"},
        ArenaCase{"AMonsterOnTheEntranceStepsAside", {"0", "entrance=taken"}, "Opponent: ",
                  "Very well. Ye survived.", "kills 0 goblin 0"},
        ArenaCase{"AMonsterWithoutRoomIsKilledToThePCsCredit", {"0", "entrance=boxed"}, "Opponent: ",
                  "For some seconds you feel an alien mindset entering your thoughts.",
                  "kills 1 goblin -1"}),
    [](const ::testing::TestParamInfo<ArenaCase>& param) { return std::string(param.param.name); });

// The second win pays at least 20 gold pieces, and the master names the
// sum within 5 of what lies on the floor.
TEST(Arena, TheSecondWinPaysGoldThatTheMasterNamesRoughly) {
  Outcome outcome;
  ASSERT_NO_FATAL_FAILURE(Fight({"1"}, &outcome));
  std::vector<std::string> spoken;
  ASSERT_TRUE(FindsMatch(outcome.messages, "earned (something like|about) ([0-9]+) gold pieces", &spoken))
      << outcome.messages;
  std::vector<std::string> paid;
  ASSERT_TRUE(FindsMatch(outcome.result, "won 2 running 0 gold ([0-9]+) ", &paid)) << outcome.result;
  const int named = std::atoi(spoken[2].c_str());
  const int gold = std::atoi(paid[1].c_str());
  EXPECT_GE(gold, 20);
  EXPECT_GE(named, 1);
  EXPECT_LE(std::abs(named - gold), 5) << outcome.messages << " / " << outcome.result;
}

}  // namespace
}  // namespace varn::test
