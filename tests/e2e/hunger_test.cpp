// A running game grows hungry: a new tutorial character walking to and fro
// on the wilderness map (where an action costs sixteen points of
// nutrition) is told of each stage of hunger, sees it among the
// conditions, and at last starves to death.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

int ShownMoves(const std::string& screen) {
  const size_t at = screen.rfind("M: ");
  return at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + 3);
}

struct Stage {
  const char* message;
  const char* condition;  // shown on the status lines with the message
};

TEST(Hunger, AWalkerHungersStarvesAndDies) {
  const std::vector<Stage> stages = {
      {"You feel hungry.", "Hungry"},
      {"You feel very hungry! Your stomach is wracked by aching pains!", "Hungry!"},
      {"You are starving.", "Starving"},
      {"You die...", ""}};
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  term.SendText(":t1");
  ASSERT_TRUE(term.WaitForText("The dynamic display now shows the number of game turns that"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term.GetScreenText()) == 0; }, "0 moves"));

  size_t stage = 0;
  for (int move = 1; move <= 130 && stage < stages.size(); ++move) {
    // Four steps west, four back: the walk never reaches the area's border.
    term.SendText((move - 1) % 8 < 4 ? "4" : "6");
    for (;;) {
      std::string screen;
      ASSERT_TRUE(term.WaitFor(
          [&] {
            screen = term.GetScreenText();
            return ShownMoves(screen) == move || screen.find("(more)") != std::string::npos ||
                   screen.find(stages[stage].message) != std::string::npos;
          },
          "move " + std::to_string(move) + " to end"));
      while (stage < stages.size() && screen.find(stages[stage].message) != std::string::npos) {
        EXPECT_NE(screen.find(stages[stage].condition), std::string::npos)
            << stages[stage].message << "\n" << term.DescribeScreen();
        for (size_t later = stage + 1; later < stages.size(); ++later) {
          EXPECT_EQ(screen.find(stages[later].message), std::string::npos) << term.DescribeScreen();
        }
        ++stage;
      }
      if (stage == stages.size()) break;
      if (screen.find("(more)") != std::string::npos) {
        // The next line may stop at "(more)" again: wait for any change.
        term.SendText(" ");
        ASSERT_TRUE(term.WaitFor([&] { return term.GetScreenText() != screen; }, "the next line"));
        continue;
      }
      if (ShownMoves(screen) == move) break;
    }
  }
  EXPECT_EQ(stage, stages.size()) << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
