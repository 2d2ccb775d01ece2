// A new Farmer brings a large dog: the companions screen lists it from the
// start, it arrives beside the PC on the first dungeon level, and a kick at
// it is asked about first; declining costs no time.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// The number-pad key from the PC's square to a 'd' next to it; empty when
// no 'd' stands next to the PC.
std::string KeyToNeighbouringDog(const Terminal& term) {
  static const char* const kKeys[3][3] = {{"7", "8", "9"}, {"4", "", "6"}, {"1", "2", "3"}};
  const auto [column, row] = PCScreenSquare(term);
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

// Under the seed of the search: a new Farmer is asked about companions and
// goes down to the first dungeon level. The dog arrives beside the PC, but
// on a dark level it is not seen there: such a seed is passed over.
void GoDownWithTheDog(SeedTry& attempt, std::string* key) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 'r', .gender = 'm', .race = "Human",
                                        .profession = "Farmer"}));

  term.SendText(":c");
  ASSERT_TRUE(term.WaitForTexts({"Companions", "a large dog"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "There are no companions accompanying you."));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTextGone("a large dog"));
  ASSERT_TRUE(ShowMovesCounter(term));

  // Going down takes no move.
  ASSERT_TRUE(GoDownTheTunnel(term));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  *key = KeyToNeighbouringDog(term);
  if (key->empty()) {
    attempt.suits = false;
    attempt.drawn = Contains(term.GetScreenText(), "It's dark here!") ? "a dark first level"
                                                                      : "no dog in sight beside the PC";
  }
}

TEST(StartingCompanion, AFarmersLargeDogFollowsAndIsNotKickedUnasked) {
  std::string key;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame({.what = "a first level where the dog is seen beside the PC",
                               .reach = [&](SeedTry& attempt) { GoDownWithTheDog(attempt, &key); }},
                              &game));
  Terminal& term = game.term();
  const int moves = ShownMoves(term);

  term.SendText("k");
  ASSERT_TRUE(term.WaitForText("Kick something"));
  term.SendText(key);
  ASSERT_TRUE(term.WaitForText("Really kick the large dog?"));
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("Really kick the large dog?"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), moves) << term.DescribeScreen();
  EXPECT_FALSE(Contains(term.GetScreenText(), "Not available")) << term.DescribeScreen();
  EXPECT_FALSE(KeyToNeighbouringDog(term).empty()) << "the dog stands unharmed";

  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
