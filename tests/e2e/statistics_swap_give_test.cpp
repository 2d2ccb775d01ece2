// The statistics screens and the commands that act on a neighbour in the
// real game: an Archer reads its missile, weapon and kick figures without
// losing a turn, and the swap and give commands ask with whom and answer an
// empty square for free, on the wilderness map and in the dungeon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Types the keys, waits for every text of the box they open, closes it with
// SPACE and checks that no time passed.
void ExpectFreeBox(Terminal& term, const std::string& keys, const std::vector<std::string>& texts,
                      int moves) {
  SCOPED_TRACE(keys);
  term.SendText(keys);
  ASSERT_TRUE(term.WaitForTexts(texts));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitFor(
      [&] { return !Contains(term.GetScreenText(), texts.front()) && ShownMoves(term) >= 0; },
      "the answer gone and the status line drawn again"));
  EXPECT_EQ(ShownMoves(term), moves) << term.DescribeScreen();
}

TEST(Statistics, AnArcherReadsItsMissileWeaponAndKickFiguresForFree) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.profession = "Archer"}));
  ASSERT_TRUE(ShowMovesCounter(term));
  ExpectFreeBox(term, "M",
                   {"Missile statistics", "Ammunition: ", "base range: ", "bonus to hit,", "damage"},
                   0);
  ExpectFreeBox(term, "W", {"Weapon statistics", "Right hand: ", "bonus to hit,"}, 0);
  ExpectFreeBox(term, "K", {"Kick statistics", "Kick: ", "bonus to hit,"}, 0);
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

// Under the seed of the search: swapping and giving on the wilderness map,
// then down to the first dungeon level, where nobody may stand beside the
// PC: with one neighbour the give command would ask no direction.
void RefusedAboveAndDown(SeedTry& attempt) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(ShowMovesCounter(term));

  // On the wilderness map nothing is given; places could be swapped.
  ExpectFreeBox(term, "g", {"Not while in the wilderness."}, 0);
  term.SendText("\x13");
  ASSERT_TRUE(term.WaitForText("Swap position with someone else"));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("You don't see any monster in that direction."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), 0) << term.DescribeScreen();

  ASSERT_TRUE(GoDownTheTunnel(term));
  PassOverAMonsterNear(attempt, 2);
}

TEST(SwapAndGive, BothAskWithWhomAndAnEmptySquareCostsNothing) {
  SeededGame game;
  ASSERT_TRUE(StartSeededGame({.what = "a first dungeon level with nobody near its stairs",
                               .reach = RefusedAboveAndDown},
                              &game));
  Terminal& term = game.term();
  const int moves = ShownMoves(term);
  term.SendText("g");
  ASSERT_TRUE(term.WaitForText("Give item to someone else"));
  term.SendText("6");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, "You don't see anyone at that point.") ||
               Contains(screen, "There isn't anyone at that point.");
      },
      "the empty square answered"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), moves) << term.DescribeScreen();
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
