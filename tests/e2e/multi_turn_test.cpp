// An action of several turns in a real terminal, through the multi-turn
// driver (tests/drivers/multi_turn.cpp): the question after an interruption
// with its count of turns left, and the flags the action leaves for the
// answers given and for a PC that dies during it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace varn::test
