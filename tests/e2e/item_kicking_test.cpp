// Kicking an item in the real game: a tutorial Fighter takes the tunnel
// down to the first dungeon level, drops its torch, steps off it and kicks
// it back the way it came.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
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

struct Step {
  const char* key;
  int dx;
  int dy;
  const char* back_key;
  const char* back_name;
};

constexpr std::array<Step, 8> kSteps = {{
    {"4", -1, 0, "6", "east"},
    {"6", 1, 0, "4", "west"},
    {"8", 0, -1, "2", "south"},
    {"2", 0, 1, "8", "north"},
    {"7", -1, -1, "3", "south east"},
    {"9", 1, -1, "1", "south west"},
    {"1", -1, 1, "9", "north east"},
    {"3", 1, 1, "7", "north west"},
}};

// Under the seed of the search: the torch dropped, a step off it, and the
// kick back at it. A monster that came onto the torch's square by then
// would take the kick instead: such a seed is passed over.
void DropStepAndKick(SeedTry& attempt) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Tester"));
  ASSERT_TRUE(GoDownTheTunnel(term));

  int moves = ShownMoves(term);
  term.SendText("d");
  ASSERT_TRUE(term.WaitForTexts({"Items that can be dropped", "torch"}));
  const char letter = MenuLetterOf(term, "torch");
  ASSERT_NE(letter, 0) << term.DescribeScreen();
  term.SendText(std::string(1, letter));
  ASSERT_TRUE(term.WaitForTexts({"You drop the", "torch"}));
  // The drop menu comes back for the next item after a "(more)"; Z leaves it.
  ASSERT_TRUE(term.WaitFor([&] { return WaitsAtMore(term) || ShownMoves(term) > moves; },
                           "the drop's line to wait or the turn to end"));
  if (WaitsAtMore(term)) {
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return Contains(term.GetScreenText(), "Items that can be dropped") || ShownMoves(term) > moves;
        },
        "the drop menu again or the turn's end"));
    if (Contains(term.GetScreenText(), "Items that can be dropped")) term.SendText("Z");
  }
  // The map is read once the turn is over and the game reads a command;
  // the tutorial tells of the torch on the ground before that command (a
  // step sent into its window would be lost).
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) > moves; }, "the drop's turn"));
  ASSERT_TRUE(PassMessagesUntilACommand(term));

  // A step onto a floor square next to the PC; the torch then lies the
  // other way.
  const std::pair<int, int> start = PCScreenSquare(term);
  ASSERT_NE(start.first, -1) << term.DescribeScreen();
  const Step* taken = nullptr;
  for (const Step& step : kSteps) {
    const int row = start.second + step.dy;
    const int column = start.first + step.dx;
    if (column < 0 || row < 1 || row >= term.rows() - 3) continue;
    if (term.GetCell(row, column).text == ".") {
      taken = &step;
      break;
    }
  }
  // On a dark level no floor around the PC shows.
  if (taken == nullptr) {
    attempt.suits = false;
    attempt.drawn = "no floor in sight around the PC";
    return;
  }
  moves = ShownMoves(term);
  std::string messages;
  ASSERT_TRUE(PlayTurn(term, taken->key, moves, kSummaryTitle, &messages)) << term.DescribeScreen();
  ASSERT_EQ(PCScreenSquare(term), (std::pair{start.first + taken->dx, start.second + taken->dy}))
      << term.DescribeScreen();

  // Monsters move after the PC: the one the map shows on the torch now is
  // there when the kick lands, and the kick is an attack on it (a hit, a
  // miss, a question before a peaceful one is kicked).
  const std::vector<std::pair<int, int>> monsters = MonsterSquaresNear(term, 1);
  if (std::find(monsters.begin(), monsters.end(), start) != monsters.end()) {
    attempt.suits = false;
    attempt.drawn = "a monster that came onto the torch";
    return;
  }

  moves = ShownMoves(term);
  term.SendText("k");
  ASSERT_TRUE(term.WaitForText("Kick something"));
  term.SendText(taken->back_key);
  // "The torch slides to the ..." or "The heap of 2 torches slides ...".
  const std::string slid = std::string(" slides to the ") + taken->back_name + ".";
  const auto answered = [&] {
    const std::string screen = term.GetScreenText();
    return (Contains(screen, "torch") && Contains(screen, slid)) ||
           Contains(screen, "That path is blocked.") || Contains(screen, "Not available");
  };
  // A kick that says none of these has ended its turn by the next prompt.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return answered() || (ShownMoves(term) > moves && WaitsForACommand(term)) ||
               WaitsAtMore(term) || ShowsHintWindow(term);
      },
      "the kick's answer"));
  ASSERT_TRUE(answered()) << term.DescribeScreen();
}

TEST(KickingItems, ATutorialFighterKicksItsDroppedTorch) {
  SeededGame game;
  ASSERT_TRUE(StartSeededGame({.what = "a first level where nobody comes between the PC and its torch",
                               .reach = DropStepAndKick},
                              &game));
  EXPECT_FALSE(Contains(game.term().GetScreenText(), "Not available")) << game.term().DescribeScreen();
}

}  // namespace
}  // namespace varn::test
