// The zap command in the real game: a Wizard zaps the wand of its starting
// kit on the first dungeon level (under a seed whose bolt spares it) and it
// has a charge fewer; on the
// wilderness map the command is refused, and a tutorial Fighter without
// wands is told so, both without losing the turn.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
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

constexpr const char* kZapPrompt = "Select an item to zap";
constexpr const char* kMenuKeys = "Select item -- [Zz ] Exit";
constexpr const char* kNotAvailable = "Not available in this version yet";

// The first wand the zap menu lists ("a - a wand of light (3 charges)").
struct WandLine {
  char letter = 0;
  int charges = -1;
};

WandLine ReadWandLine(const Terminal& term) {
  std::istringstream lines(term.GetScreenText());
  std::string line;
  while (std::getline(lines, line)) {
    const size_t dash = line.find(" - ");
    if (dash == std::string::npos || dash == 0 || line.find("wand") == std::string::npos) continue;
    const char letter = line[dash - 1];
    if (!std::islower(static_cast<unsigned char>(letter))) continue;
    WandLine wand;
    wand.letter = letter;
    const size_t open = line.find('(', dash);
    if (open != std::string::npos && line.find(" charge", open) != std::string::npos) {
      wand.charges = std::atoi(line.c_str() + open + 1);
    }
    return wand;
  }
  return {};
}

// Under the seed of the search: a new Wizard is refused the zap command on
// the wilderness map, goes down the tunnel and zaps the first wand of its
// kit north. A bolt may come back off a wall and kill the wizard: such a
// seed is passed over.
void ZapTheWandNorth(SeedTry& attempt, WandLine* before) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.profession = "Wizard"}));
  ASSERT_TRUE(ShowMovesCounter(term));

  // The wilderness map refuses the command before anything is chosen.
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("Not while in the wilderness."));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return !Contains(term.GetScreenText(), "Not while in the wilderness.") && ShownMoves(term) >= 0;
      },
      "the box closed and the status line drawn again"));
  ASSERT_EQ(ShownMoves(term), 0) << term.DescribeScreen();

  ASSERT_TRUE(GoDownTheTunnel(term));
  const int moves = ShownMoves(term);

  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({kZapPrompt, kMenuKeys}));
  *before = ReadWandLine(term);
  ASSERT_NE(before->letter, 0) << term.DescribeScreen();
  ASSERT_GT(before->charges, 0) << term.DescribeScreen();
  term.SendText(std::string(1, before->letter));
  ASSERT_TRUE(term.WaitForTextGone(kZapPrompt));
  // The wand's direction is north; whatever it does, the turn passes, and
  // every "(more)" is answered.
  for (;;) {
    std::string screen;
    ASSERT_TRUE(term.WaitFor(
        [&] {
          screen = term.GetScreenText();
          // The counter moves on before the monsters' turn, which may still
          // bring a "(more)": the turn is over once the game reads a command.
          return (ShownMoves(term) > moves && WaitsForACommand(term)) || Contains(screen, "(more)") ||
                 Contains(screen, "Which direction") || Contains(screen, "Game Summary for") ||
                 Contains(screen, "You are dead");
        },
        "the turn to pass"));
    ASSERT_FALSE(Contains(screen, kNotAvailable)) << screen;
    if (Contains(screen, "Game Summary for") || Contains(screen, "You are dead")) {
      attempt.suits = false;
      attempt.drawn = "a bolt that came back and killed the wizard";
      return;
    }
    if (Contains(screen, "Which direction")) {
      term.SendText("8");
      ASSERT_TRUE(term.WaitForTextGone("Which direction"));
    } else if (Contains(screen, "(more)")) {
      term.SendText(" ");
      ASSERT_TRUE(term.WaitFor([&] { return term.GetScreenText() != screen; }, "the next line"));
    } else {
      // The cursor also rests on the PC between a bolt's flight and what it
      // does on its way back: the turn is over once nothing more is drawn.
      ASSERT_TRUE(term.WaitUntilAwaitingKey());
      if (ShownMoves(term) > moves && WaitsForACommand(term) && !WaitsAtMore(term)) break;
    }
  }
}

TEST(Zapping, AWizardZapsItsWandAndItHasAChargeFewer) {
  WandLine before;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame({.what = "a first level where the wizard's wand north spares the wizard",
                               .reach = [&](SeedTry& attempt) { ZapTheWandNorth(attempt, &before); }},
                              &game));
  Terminal& term = game.term();
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({kZapPrompt, kMenuKeys}));
  const WandLine after = ReadWandLine(term);
  EXPECT_EQ(after.letter, before.letter) << term.DescribeScreen();
  EXPECT_EQ(after.charges, before.charges - 1) << term.DescribeScreen();
}

TEST(Zapping, NoWandCostsNoTime) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Tester"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("You don't own any wands (or other charged items for that)."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), 0) << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
