// A running game grows hungry: a new human Fighter walking to and fro on
// the wilderness map (where an action costs some sixteen points of
// nutrition) is told of each stage of hunger, sees it among the conditions,
// and at last starves to death. The tutorial keeps its characters alive
// when starved (its hunger rule is the gentler one), so this is a
// roguelike game with the default rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

struct Stage {
  const char* message;
  const char* condition;  // on the status lines once the action is over
};

std::string StatusLines(const Terminal& term) {
  return term.GetRowText(22) + "\n" + term.GetRowText(23) + "\n" + term.GetRowText(24);
}

TEST(Hunger, AWalkerHungersStarvesAndDies) {
  const std::vector<Stage> stages = {
      {"You feel hungry.", "Hungry"},
      {"You feel very hungry! Your stomach is wracked by aching pains!", "Hungry!"},
      {"You are starving.", "Starving"},
      {"You die...", ""}};
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "0 moves"));

  size_t stage = 0;
  const char* awaited_condition = nullptr;
  for (int move = 1; move <= 130 && stage < stages.size(); ++move) {
    // Four steps west, four back: the walk never reaches the area's border.
    term.SendText((move - 1) % 8 < 4 ? "4" : "6");
    for (;;) {
      std::string screen;
      ASSERT_TRUE(term.WaitFor(
          [&] {
            screen = term.GetScreenText();
            // The counter moves on before the end of the turn: the step is
            // over once the game reads its next command.
            return (StatusLineMoves(screen) == move && WaitsForACommand(term)) || WaitsAtMore(term) ||
                   screen.find(stages[stage].message) != std::string::npos;
          },
          "move " + std::to_string(move) + " to end"));
      while (stage < stages.size() && screen.find(stages[stage].message) != std::string::npos) {
        awaited_condition = stages[stage].condition;
        for (size_t later = stage + 1; later < stages.size(); ++later) {
          EXPECT_EQ(screen.find(stages[later].message), std::string::npos) << term.DescribeScreen();
        }
        ++stage;
      }
      if (stage == stages.size()) break;
      if (WaitsAtMore(term)) {
        // The next line may stop at "(more)" again: wait for any change.
        term.SendText(" ");
        ASSERT_TRUE(term.WaitFor([&] { return term.GetScreenText() != screen; }, "the next line"));
        continue;
      }
      if (StatusLineMoves(screen) == move && WaitsForACommand(term)) break;
    }
    if (awaited_condition != nullptr && stage < stages.size()) {
      const std::string condition = awaited_condition;
      ASSERT_TRUE(term.WaitFor(
          [&] { return StatusLines(term).find(condition) != std::string::npos; },
          "the condition " + condition));
      awaited_condition = nullptr;
    }
  }
  EXPECT_EQ(stage, stages.size()) << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
