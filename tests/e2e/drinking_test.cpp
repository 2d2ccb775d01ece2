// The drink command in the real game: a Wizard on the first dungeon level
// drinks one of the potions of the starting kit, and a tutorial Fighter who
// carries none is told so without losing the turn.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kDrinkPrompt = "Select a potion to drink";
// The menu's key line, drawn below its last entry.
constexpr const char* kMenuKeys = "Select item -- [Zz ] Exit";

void ShowMoves(Terminal& term) {
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "0 moves"));
}

// The drinks the menu lists ("a - 2 murky potions", "b - oil of rust
// removal"): their pieces in all, and the letter of the first line.
struct PotionMenu {
  int pieces = 0;
  char first_letter = 0;
};

PotionMenu ReadPotionMenu(const Terminal& term) {
  PotionMenu menu;
  std::istringstream lines(term.GetScreenText());
  std::string line;
  while (std::getline(lines, line)) {
    // An item's line: "   a - ...".
    const size_t dash = line.find(" - ");
    if (dash != 4 || line.compare(0, 3, "   ") != 0) continue;
    const char letter = line[dash - 1];
    if (!std::islower(static_cast<unsigned char>(letter))) continue;
    if (menu.first_letter == 0) menu.first_letter = letter;
    const char* count = line.c_str() + dash + 3;
    menu.pieces += std::isdigit(static_cast<unsigned char>(*count)) ? std::atoi(count) : 1;
  }
  return menu;
}

TEST(Drinking, AWizardDrinksOneOfItsPotions) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.profession = "Wizard"}));
  ShowMoves(term);
  ASSERT_TRUE(GoDownTheTunnel(term));
  const int moves = ShownMoves(term);

  term.SendText("D");
  ASSERT_TRUE(term.WaitForTexts({kDrinkPrompt, kMenuKeys}));
  const PotionMenu before = ReadPotionMenu(term);
  ASSERT_GT(before.pieces, 0) << term.DescribeScreen();
  term.SendText(std::string(1, before.first_letter));
  ASSERT_TRUE(term.WaitForTextGone(kDrinkPrompt));
  // Whatever the potion does, the turn passes; each "(more)" is answered.
  for (;;) {
    std::string screen;
    ASSERT_TRUE(term.WaitFor(
        [&] {
          screen = term.GetScreenText();
          // The counter moves on before the monsters' turn, which may still
          // bring a "(more)": the turn is over once the game reads a command.
          // A potion of blindness leaves the PC's square blank.
          const bool blind = Contains(term.GetRowText(term.rows() - 1), "Blind") && term.IsCursorVisible();
          return (ShownMoves(term) > moves && (WaitsForACommand(term) || blind)) || WaitsAtMore(term);
        },
        "the turn to pass"));
    if (!WaitsAtMore(term)) break;
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor([&] { return term.GetScreenText() != screen; }, "the next line"));
  }

  term.SendText("D");
  if (before.pieces == 1) {
    ASSERT_TRUE(term.WaitForText("You don't have anything to drink."));
  } else {
    ASSERT_TRUE(term.WaitForTexts({kDrinkPrompt, kMenuKeys}));
    EXPECT_EQ(ReadPotionMenu(term).pieces, before.pieces - 1) << term.DescribeScreen();
  }
}

TEST(Drinking, NothingToDrinkCostsNoTime) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  ShowMoves(term);
  term.SendText("D");
  ASSERT_TRUE(term.WaitForText("You don't have anything to drink."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), 0) << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
