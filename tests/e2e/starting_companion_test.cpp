// A new Farmer brings a large dog: the companions screen lists it from the
// start, it arrives beside the PC on the first dungeon level, and a kick at
// it is asked about first; declining costs no time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// The number-pad key from the PC's square to a 'd' next to it; empty when
// no 'd' stands next to the PC.
std::string KeyToNeighbouringDog(const Terminal& term) {
  static const char* const kKeys[3][3] = {{"7", "8", "9"}, {"4", "", "6"}, {"1", "2", "3"}};
  const auto [column, row] = GlyphSquare(term, '@');
  if (column < 0) return "";
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      // Row 0 holds the messages.
      if ((dx == 0 && dy == 0) || column + dx < 0 || row + dy < 1) continue;
      if (term.GetCell(row + dy, column + dx).text == "d") return kKeys[dy + 1][dx + 1];
    }
  }
  return "";
}

TEST(StartingCompanion, AFarmersLargeDogFollowsAndIsNotKickedUnasked) {
  TempHome home;
  Terminal term(home, {.environment = {{"VARN_TEST_SEED", std::getenv("PROBE_SEED")}}});
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 'r', .gender = 'm', .race = "Human",
                                        .profession = "Farmer"}));

  term.SendText(":c");
  ASSERT_TRUE(term.WaitForTexts({"Companions", "a large dog"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "There are no companions accompanying you."));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTextGone("a large dog"));
  ASSERT_TRUE(ShowMovesCounter(term));

  // Going down takes no move, so the arrival is over once the first level
  // shows with the cursor back on the '@'; a "(more)" on the way is passed.
  term.SendText(">");
  std::string key;
  for (;;) {
    ASSERT_TRUE(term.WaitFor(
        [&] {
          if (WaitsAtMore(term)) return true;
          const auto [column, row] = GlyphSquare(term, '@');
          const ScreenPosition cursor = term.GetCursor();
          key = KeyToNeighbouringDog(term);
          return Contains(term.GetRowText(term.rows() - 2), "D: 1") && term.IsCursorVisible() &&
                 cursor.row == row && cursor.column == column && !key.empty();
        },
        "a 'd' next to the '@' on the first dungeon level"));
    if (!WaitsAtMore(term)) break;
    const std::string line = term.GetRowText(0) + " " + term.GetRowText(1);
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor([&] { return term.GetRowText(0) + " " + term.GetRowText(1) != line; },
                             "the message after (more)"));
  }
  const int moves = ShownMoves(term);

  term.SendText("k");
  ASSERT_TRUE(term.WaitForText("Kick something"));
  term.SendText(key);
  ASSERT_TRUE(term.WaitForText("Really kick the large dog?"));
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("Really kick the large dog?"));
  ASSERT_TRUE(term.WaitForQuiet());
  EXPECT_EQ(ShownMoves(term), moves) << term.DescribeScreen();
  EXPECT_FALSE(Contains(term.GetScreenText(), "Not available")) << term.DescribeScreen();
  EXPECT_FALSE(KeyToNeighbouringDog(term).empty()) << "the dog stands unharmed";

  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
