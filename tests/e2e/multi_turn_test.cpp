// Actions of several turns in a real terminal, with the game's own player's
// turn counting them down. Through the multi-turn driver
// (tests/drivers/multi_turn.cpp): the question after an interruption with
// its count of turns left, and the flags the action leaves for the answers
// given and for a PC that dies during it. Through the player-turn driver
// (tests/drivers/player_turn.cpp), whose game runs its own turn loop: the
// player's own long actions beside a giant rat that attacks every turn.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

const std::string kTwoLeft = "Do you want to study the runes on the gate (2 more turns)? [y/N]";
const std::string kOneLeft = "Do you want to study the runes on the gate (1 more turn)? [y/N]";

struct Step {
  std::string question;  // waited for, in the "Are you sure?" dialog
  std::string keys;      // then typed
};

struct MultiTurnCase {
  const char* name;
  const char* scene;
  std::vector<Step> steps;
  const char* result;
};

void PrintTo(const MultiTurnCase& c, std::ostream* out) { *out << c.name; }

class MultiTurn : public ::testing::TestWithParam<MultiTurnCase> {};

TEST_P(MultiTurn, AsksAfterEachInterruptionAndLeavesTheFlags) {
  const MultiTurnCase& c = GetParam();
  TempHome home;
  TerminalOptions options;
  options.program = DriverProgram("multi_turn");
  options.arguments = {c.scene};
  Terminal term(home, options);
  for (const Step& step : c.steps) {
    ASSERT_TRUE(term.WaitFor(
        [&] {
          std::string screen = term.GetScreenText();
          return Contains(screen, step.question) && Contains(screen, ">>  Are you sure?  <<");
        },
        "the question \"" + step.question + "\""));
    term.SendText(step.keys);
    ASSERT_TRUE(term.WaitForTextGone(step.question));
  }
  ASSERT_TRUE(term.WaitForText(c.result));
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MultiTurn,
    ::testing::Values(
        MultiTurnCase{"NoAfterTheFirstTurn", "interrupt", {{kTwoLeft, "n"}},
                      "turns 1 stopped 1 aborted 0 took 1"},
        MultiTurnCase{"YesThenNo", "interrupt", {{kTwoLeft, "y"}, {kOneLeft, "n"}},
                      "turns 2 stopped 1 aborted 0 took 1"},
        MultiTurnCase{"YesToBoth", "interrupt", {{kTwoLeft, "y"}, {kOneLeft, "y"}},
                      "turns 3 stopped 0 aborted 0 took 0"},
        MultiTurnCase{"EnterTakesTheDefault", "interrupt", {{kTwoLeft, "\r"}},
                      "turns 1 stopped 1 aborted 0 took 1"},
        MultiTurnCase{"DeathAborts", "die", {}, "turns 2 stopped 0 aborted 1 took 0"}),
    [](const ::testing::TestParamInfo<MultiTurnCase>& param_info) {
      return param_info.param.name;
    });

// ---- The player's own long actions beside a biting rat ---------------------------

// A giant rat (speed 110) next to the PC, out for her blood; her protection
// turns every bite, so no wound of hers breaks in on the action, only the
// rat's attack before each of her turns.
const std::vector<std::string> kBesideARat = {"monster=3,6,5,a,200", "hp=200", "pv=50"};

struct KeyStep {
  std::string shown;  // waited for ("" for nothing)
  std::string keys;   // then typed
};

void PlaySteps(Terminal& term, const std::vector<KeyStep>& steps) {
  for (const KeyStep& step : steps) {
    if (!step.shown.empty()) {
      ASSERT_TRUE(term.WaitForText(step.shown));
    }
    term.SendText(step.keys);
  }
}

// The turns left that the dialog asking `question` counts, or -1 while no
// such dialog stands.
int TurnsLeftAsked(const Terminal& term, const std::string& question) {
  const std::string screen = term.GetScreenText();
  if (!Contains(screen, ">>  Are you sure?  <<")) return -1;
  const std::string words = BoxWords(screen);
  const size_t at = words.find(question);
  if (at == std::string::npos) return -1;
  const size_t count_end = words.find(" more turn", at);
  const size_t count_start = words.rfind('(', count_end);
  if (count_end == std::string::npos || count_start == std::string::npos || count_start < at) {
    return -1;
  }
  return std::atoi(words.substr(count_start + 1, count_end - count_start - 1).c_str());
}

struct LongActionCase {
  const char* name;
  std::vector<std::string> arguments;  // besides the rat
  std::vector<KeyStep> start;          // the command that starts the action
  const char* question;                // "Do you want to continue to ..." (the item's
                                       // bonuses are drawn, and left out)
  const char* done;                    // the message of the finished action
  std::vector<KeyStep> end;            // back to the map, the action's result seen
  std::vector<KeyStep> product = {};   // from the next command: what the action made
};

void PrintTo(const LongActionCase& c, std::ostream* out) { *out << c.name; }

class LongActionBesideARat : public ::testing::TestWithParam<LongActionCase> {};

// Each bite asks; each yes lets the next turn pass, so the next question
// counts fewer turns left on a later move, and the action ends when its
// turns are spent.
TEST_P(LongActionBesideARat, EveryYesGoesOnUntilTheTurnsAreSpent) {
  const LongActionCase& c = GetParam();
  TempHome home;
  std::vector<std::string> arguments = c.arguments;
  arguments.insert(arguments.end(), kBesideARat.begin(), kBesideARat.end());
  Terminal term(home, TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments});
  ASSERT_TRUE(WaitForMoves(term, 0));
  PlaySteps(term, c.start);
  int last_left = INT_MAX;
  int last_moves = 0;
  int whole_length = 0;
  int questions = 0;
  std::string transcript;
  for (;;) {
    ASSERT_TRUE(PassMoresUntil(
        term,
        [&] {
          const int left = TurnsLeftAsked(term, c.question);
          return (left >= 0 && left < last_left) || Contains(term.GetScreenText(), c.done);
        },
        "the question with fewer turns left, or the end of the action", &transcript));
    if (Contains(term.GetScreenText(), c.done)) break;
    const int left = TurnsLeftAsked(term, c.question);
    const int moves = ShownMoves(term);
    EXPECT_GT(moves, last_moves) << "no time passed before the question\n" << term.DescribeScreen();
    if (questions == 0) whole_length = moves + left;
    ASSERT_LT(++questions, whole_length) << term.DescribeScreen();
    last_left = left;
    last_moves = moves;
    term.SendText("y");
  }
  // The rat bites before every turn but the first: after a yes it asked again.
  EXPECT_GE(questions, 2);
  PlaySteps(term, c.end);
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) >= whole_length; },
                           "the moves counter at " + std::to_string(whole_length) + " or more"));
  if (!c.product.empty()) {
    ASSERT_TRUE(PassMessagesUntilACommand(term));
    PlaySteps(term, c.product);
  }
  QuitDriverGame(term);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, LongActionBesideARat,
    ::testing::Values(
        LongActionCase{"TakingOffBodyArmour",
                       {"ready=2,13"},
                       {{"", "i"}, {"c - Body", "c"}},
                       "Do you want to continue to remove the uncursed plate mail [",
                       "You have taken off the uncursed plate mail [",
                       {{"(more)", " "}, {"Body          : -", "z"}}},
        LongActionCase{"PuttingOnBodyArmour",
                       {"pack=13"},
                       {{"", "i"}, {"c - Body", "c"}, {"Armor ('[')", "a"}},
                       "Do you want to continue to put on the uncursed plate mail [",
                       "You are done putting on the uncursed plate mail [",
                       {{"(more)", " "}, {"Body          : uncursed plate mail", "z"}}},
        LongActionCase{"Eating",
                       {"pack=21"},
                       {{"", "e"}, {"Select your next meal", "a"}},
                       "Do you want to continue to eat the uncursed iron ration",
                       "You are done eating the uncursed iron ration.",
                       {}},
        // A Farmer of level 25 turns the corpse in her pack into a ration.
        LongActionCase{"TurningACorpseIntoAnIronRation",
                       {"class=13", "clevel=25", "corpse=3"},
                       {{"", "\x18"}, {"Select special power", "t"},
                        {"Select something to turn into an iron ration", "a"}},
                       "Do you want to continue to create an iron ration",
                       "You finish your iron ration.",
                       {},
                       {{"", "I"}, {"a - iron ration", "z"}}}),
    [](const ::testing::TestParamInfo<LongActionCase>& param_info) {
      return param_info.param.name;
    });

// A no keeps the armour on. Tried again at once, the action starts afresh:
// the bite that the no answered does not ask again, only the next one.
TEST(LongActionBesideARat, NoKeepsTheArmourOnAndATryAgainWaitsForTheNextBite) {
  TempHome home;
  std::vector<std::string> arguments = {"ready=2,13"};
  arguments.insert(arguments.end(), kBesideARat.begin(), kBesideARat.end());
  Terminal term(home, TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments});
  ASSERT_TRUE(WaitForMoves(term, 0));
  const std::string question = "Do you want to continue to remove the uncursed plate mail [";
  const auto asked = [&] { return TurnsLeftAsked(term, question) >= 0; };
  std::string transcript;
  PlaySteps(term, {{"", "i"}, {"c - Body", "c"}});
  ASSERT_TRUE(PassMoresUntil(term, asked, "the first question", &transcript));
  const int whole_length = ShownMoves(term) + TurnsLeftAsked(term, question);
  const int moves_at_no = ShownMoves(term);
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTexts({"c - Body          : uncursed plate mail", "[Zz ] Exit"}));
  term.SendText("c");
  ASSERT_TRUE(PassMoresUntil(term, asked, "the question of the second try", &transcript));
  EXPECT_GT(ShownMoves(term), moves_at_no) << term.DescribeScreen();
  EXPECT_LT(TurnsLeftAsked(term, question), whole_length) << term.DescribeScreen();
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTexts({"c - Body          : uncursed plate mail", "[Zz ] Exit"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("[Zz ] Exit"));
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
