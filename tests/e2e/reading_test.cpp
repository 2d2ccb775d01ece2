// The read command in the real game: a Wizard on the first dungeon level
// reads the scroll of its starting kit, and the reading takes its turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kReadPrompt = "Select an item to read";
constexpr const char* kMenuKeys = "Select item -- [Zz ] Exit";
// The exit of the equipment screen, where a scroll of identify asks for its
// item.
constexpr const char* kScreenExit = "[Z] Exit";

// The message of a level too dark for reading.
constexpr const char* kTooDark = "You do not have enough light to read anything.";

// Under the seed of the search: a new Wizard goes down to the first level
// and asks to read. On a dark level nothing can be read: such a seed is
// passed over.
void AskToReadOnTheFirstLevel(SeedTry& attempt, int* moves) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.profession = "Wizard"}));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "0 moves"));
  ASSERT_TRUE(GoDownTheTunnel(term));
  *moves = ShownMoves(term);
  term.SendText("r");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, kTooDark) || (Contains(screen, kReadPrompt) && Contains(screen, kMenuKeys));
      },
      "the list of things to read"));
  if (Contains(term.GetScreenText(), kTooDark)) {
    attempt.suits = false;
    attempt.drawn = "a first level too dark to read on";
  }
}

TEST(Reading, AWizardReadsTheScrollOfItsKit) {
  int moves = 0;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame({.what = "a first level with light to read by",
                               .reach = [&](SeedTry& attempt) { AskToReadOnTheFirstLevel(attempt, &moves); }},
                              &game));
  Terminal& term = game.term();
  const char letter = MenuLetterOf(term, "scroll");
  ASSERT_NE(letter, 0) << term.DescribeScreen();
  term.SendText(std::string(1, letter));
  ASSERT_TRUE(term.WaitForTextGone(kReadPrompt));
  // Whatever the scroll the kit drew does, the turn passes: each "(more)"
  // is answered, a menu or screen that asks for an item is left and a
  // question answered no.
  for (;;) {
    std::string screen;
    ASSERT_TRUE(term.WaitFor(
        [&] {
          screen = term.GetScreenText();
          return ShownMoves(term) > moves || Contains(screen, "(more)") || Contains(screen, kMenuKeys) ||
                 Contains(screen, kScreenExit) || Contains(screen, "[yn]") || Contains(screen, "[y/n]");
        },
        "the turn to pass"));
    EXPECT_FALSE(Contains(screen, "Not available in this version yet: reading scrolls.")) << screen;
    if (ShownMoves(term) > moves && !Contains(screen, "(more)")) break;
    const bool menu = Contains(screen, kMenuKeys) || Contains(screen, kScreenExit);
    term.SendText(menu ? "Z" : Contains(screen, "(more)") ? " " : "n");
    ASSERT_TRUE(term.WaitFor([&] { return term.GetScreenText() != screen; }, "the next screen"));
  }
}

}  // namespace
}  // namespace varn::test
