// Tools in the real game: a tutorial Fighter on the first dungeon level
// puts a torch into the tool slot and lights it with flint and tinder
// (Ctrl-u), which spends a charge of each and then offers to put it out;
// and the handle command on bare floor finds nothing, at no cost.
#include <gtest/gtest.h>

#include <cctype>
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

constexpr const char* kCtrlU = "\x15";

// The letter of the first selector line ("a - 4 torches") that names the
// item; empty when none does.
std::string LetterOf(const Terminal& term, const std::string& name) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string line = term.GetRowText(row);
    const size_t letter = line.find_first_not_of(' ');
    if (letter != std::string::npos && line.compare(letter + 1, 3, " - ") == 0 &&
        line.find(name) != std::string::npos) {
      return std::string(1, line[letter]);
    }
  }
  return "";
}

// The charges "(n)" that the row naming the item shows after the name; -1
// when no row names it.
int ChargesShown(const Terminal& term, const std::string& name) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string line = term.GetRowText(row);
    const size_t at = line.find(name);
    if (at == std::string::npos) continue;
    const size_t open = line.find('(', at + name.size());
    if (open == std::string::npos) return -1;
    return std::atoi(line.c_str() + open + 1);
  }
  return -1;
}

// The drop menu, narrowed to the tools, shows the charges of the flint
// and steel and of the tinderbox; it closes again without dropping.
::testing::AssertionResult ReadFireMakingCharges(Terminal& term, int* flint, int* tinder) {
  term.SendText("d");
  ::testing::AssertionResult opened = term.WaitForText("Items that can be dropped");
  if (!opened) return opened;
  term.SendText("]");
  // The narrowed list is drawn over the whole one row by row: a row may
  // still end in the old row's text. The charges are read once each row
  // shows its number in brackets and the menu waits for its key.
  const auto charges_shown = [&](const std::string& name) {
    for (int row = 0; row < term.rows(); ++row) {
      const std::string line = term.GetRowText(row);
      const size_t at = line.find(name + " (");
      if (at == std::string::npos) continue;
      size_t end = at + name.size() + 2;
      while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])) != 0) ++end;
      return end > at + name.size() + 2 && end < line.size() && line[end] == ')';
    }
    return false;
  };
  ::testing::AssertionResult narrowed = term.WaitFor(
      [&] {
        return Contains(term.GetScreenText(), "Filter: Tools") &&
               charges_shown("box with flint and steel") && charges_shown("tinderbox");
      },
      "the tools with their charges");
  if (!narrowed) return narrowed << term.DescribeScreen();
  if (auto drawn = term.WaitUntilAwaitingKey(); !drawn) return drawn;
  *flint = ChargesShown(term, "box with flint and steel");
  *tinder = ChargesShown(term, "tinderbox");
  term.SendText("z");
  ::testing::AssertionResult closed = term.WaitForTextGone("Items that can be dropped");
  if (!closed) return closed;
  return term.WaitFor([&] { return WaitsForACommand(term); }, "a command");
}

bool ShowsRowWith(const Terminal& term, const std::string& first, const std::string& second) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string line = term.GetRowText(row);
    if (Contains(line, first) && Contains(line, second)) return true;
  }
  return false;
}

// A new tutorial Fighter gone down to the first dungeon level, waiting for
// a command.
::testing::AssertionResult StartOnTheFirstLevel(Terminal& term) {
  ::testing::AssertionResult started = StartTutorialFighterCountingMoves(term, "Tester");
  if (!started) return started;
  return GoDownTheTunnel(term);
}

// Under the seed of the search: a new tutorial Fighter on the first level
// puts the torch of its kit into the tool slot and reads the charges of its
// flint and steel and its tinderbox. The kit draws them: a seed that gives
// fewer than two of either, which the lighting would use up, is passed over.
void ReadyTheTorch(SeedTry& attempt, int* flint, int* tinder) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(StartOnTheFirstLevel(term));
  term.SendText("i");
  ASSERT_TRUE(PassHintWindow(term));  // the tutorial's first inventory screen
  ASSERT_TRUE(term.WaitForText("Equip or remove item"));
  term.SendText("o");
  ASSERT_TRUE(PassHintWindow(term));  // and its first item menu
  ASSERT_TRUE(term.WaitFor([&] { return !LetterOf(term, "torch").empty(); }, "the torch offered"))
      << term.DescribeScreen();
  term.SendText(LetterOf(term, "torch"));
  ASSERT_TRUE(term.WaitFor([&] { return Contains(term.GetScreenText(), "Equip or remove item") &&
                                        ShowsRowWith(term, "Tool", "torch"); },
                           "the torch in the tool slot"))
      << term.DescribeScreen();
  term.SendText("Z");
  ASSERT_TRUE(PassHintWindow(term));  // the hint about the tool just equipped
  ASSERT_TRUE(term.WaitForTextGone("Equip or remove item"));
  // The turn the equipping took may bring a monster's attack (and the
  // tutorial's hint about it): such a seed is passed over.
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term) || ShowsHintWindow(term) || WaitsAtMore(term); },
                           "a command"));
  if (!WaitsForACommand(term)) {
    attempt.suits = false;
    attempt.drawn = "a monster that came up while the torch was readied";
    return;
  }
  ASSERT_TRUE(ReadFireMakingCharges(term, flint, tinder));
  if (*flint < 2 || *tinder < 2) {
    attempt.suits = false;
    attempt.drawn = "flint and steel with " + std::to_string(*flint) + " and a tinderbox with " +
                    std::to_string(*tinder) + " charges";
  }
}

TEST(Tools, ATorchInTheToolSlotIsLitWithFlintAndTinder) {
  int flint = -1;
  int tinder = -1;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame(
      {.what = "a tutorial kit with two charges at least of flint and steel and of tinder",
       .reach = [&](SeedTry& attempt) { ReadyTheTorch(attempt, &flint, &tinder); }},
      &game));
  Terminal& term = game.term();
  std::string messages;
  ASSERT_TRUE(PlayTurn(term, kCtrlU, ShownMoves(term), "Game over", &messages));
  EXPECT_TRUE(Contains(messages, "You light the torch.")) << messages;
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "a command"));
  int flint_after = -1;
  int tinder_after = -1;
  ASSERT_TRUE(ReadFireMakingCharges(term, &flint_after, &tinder_after));
  EXPECT_EQ(flint_after, flint - 1);
  EXPECT_EQ(tinder_after, tinder - 1);
  term.SendText(kCtrlU);
  ASSERT_TRUE(term.WaitForText("extinguish the torch")) << term.DescribeScreen();
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("extinguish the torch"));
}

TEST(Tools, HandlingBareFloorFindsNothingAtNoCost) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartOnTheFirstLevel(term));
  // Off the stairs first: one step to a floor square. A monster beside the
  // stairs takes the blow and the PC stays: the next way is tried.
  const ScreenPosition stairs = term.GetCursor();
  std::string messages;
  for (const char* step : {"6", "4", "2", "8"}) {
    ASSERT_TRUE(PlayTurn(term, step, ShownMoves(term), "Game over", &messages));
    ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "a command"));
    if (term.GetCursor() != stairs) break;
  }
  ASSERT_NE(term.GetCursor(), stairs) << term.DescribeScreen();
  const int before = ShownMoves(term);
  term.SendText("h");
  ASSERT_TRUE(term.WaitForText("You don't see anything specific to handle.")) << term.DescribeScreen();
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), before);
}

}  // namespace
}  // namespace varn::test
