// Mindcraft in the real game: Ctrl-i (the terminal's Tab code) on the
// wilderness and on the first level, the Mental Powers tab and a confusion
// blast paid for in power points; and Ctrl-i for a profession without
// mindcraft. The second status line shows the power points ("P: "), the
// moves counter ("M: ") whether time passed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kCtrlI = "\t";

int ShownNumberAfter(const Terminal& term, const char* label) {
  const std::string text = term.GetScreenText();
  const size_t at = text.rfind(label);
  if (at == std::string::npos) return -1;
  return std::atoi(text.c_str() + at + std::string(label).size());
}

// The row of the screen that holds the text, empty when none does.
std::string RowWith(const Terminal& term, const std::string& text) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string line = term.GetRowText(row);
    if (line.find(text) != std::string::npos) return line;
  }
  return "";
}

void Quit(Terminal& term) {
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(Mindcraft, AMindcrafterOpensItsPowersAndPaysForAConfusionBlast) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.race = "Human", .profession = "Mindcrafter",
                                        .name = "Ysolde"}));
  ASSERT_TRUE(term.WaitForText("Sp: "));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownNumberAfter(term, "M: ") == 0; }, "0 moves"));

  term.SendText(kCtrlI);
  ASSERT_TRUE(term.WaitForText("Not while in the wilderness."));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Not while in the wilderness."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownNumberAfter(term, "M: "), 0) << term.DescribeScreen();

  ASSERT_TRUE(GoDownTheTunnel(term));
  const int power = ShownNumberAfter(term, "P: ");
  ASSERT_GE(power, 0) << term.DescribeScreen();

  term.SendText(kCtrlI);
  ASSERT_TRUE(term.WaitForTexts({"[PP: ", "Teleport Control", "Confusion Blast",
                                 "Quick-mark mental power"}));
  EXPECT_NE(RowWith(term, "Teleport Control").find("[*]"), std::string::npos)
      << term.DescribeScreen();
  const std::string blast = RowWith(term, "Confusion Blast");
  EXPECT_EQ(std::atoi(blast.c_str() + 54), 8) << blast;
  EXPECT_EQ(RowWith(term, "Confusion Wave"), "") << term.DescribeScreen();

  // The new character's power points are drawn: it may have too few.
  const size_t drawn_before = term.GetRawOutput().size();
  term.SendText("b");
  if (power < 8) {
    // The message stands until the map is drawn again over the closed menu.
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return !Contains(term.GetScreenText(), "Quick-mark mental power") && WaitsForACommand(term);
        },
        "the menu closed"));
    bool told = false;
    for (const std::string& row : RowHistory(term.GetRawOutput().substr(drawn_before), term.rows(),
                                             term.columns(), 0)) {
      told = told || Contains(row, "You lack the strength to activate this power.");
    }
    EXPECT_TRUE(told) << term.DescribeScreen();
    EXPECT_EQ(ShownNumberAfter(term, "M: "), 0) << term.DescribeScreen();
  } else {
    ASSERT_TRUE(term.WaitForText("Emit a confusion blast"));
    term.SendText("6");
    ASSERT_TRUE(term.WaitFor([&] { return ShownNumberAfter(term, "P: ") == power - 8; },
                             "the power points fallen by 8"));
  }
  Quit(term);
}

TEST(Mindcraft, AFighterIsToldThatMindcraftIsNotForItAtNoCost) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Borin"));
  term.SendText(kCtrlI);
  ASSERT_TRUE(term.WaitForText("You must be a mindcrafter to do so."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(StatusLineMoves(term.GetScreenText()), 0) << term.DescribeScreen();
  Quit(term);
}

}  // namespace
}  // namespace varn::test
