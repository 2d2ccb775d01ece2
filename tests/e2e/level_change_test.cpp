// Level changes in the real game: from the wilderness tunnel down into the
// first level of the main dungeon, the refused descent without stairs, the
// way back up with the level kept in its temporary file, the same level on
// the next visit, and leaving the Vuzirara Chain over the area's edge. The
// moves counter of the status line ("M:") tells whether time passed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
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

void StartOnTheTunnel(Terminal& term) {
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(term.WaitForText("Sp: "));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(WaitForMoves(term, 0));
}

// The map rows of the screen (below the message line, above the status
// lines), with the PC and the monsters blanked out: hostile monsters next to
// the PC follow it up and down, so only the level itself must stay. The
// quick hints over the map (black on light gray) are left out too: they
// name what is useful at the moment, not the level.
std::vector<std::string> LevelRows(const Terminal& term) {
  std::vector<std::string> rows;
  for (int row = 1; row < term.rows() - 4; ++row) {
    std::string text = term.GetRowText(row);
    for (int column = 0; column < static_cast<int>(text.size()); ++column) {
      char& c = text[static_cast<size_t>(column)];
      if (c == '@' || std::isalpha(static_cast<unsigned char>(c)) ||
          term.GetCell(row, column).background == kQuickHintBackground) {
        c = ' ';
      }
    }
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  return rows;
}

// The status line names the place: "DrCh" on the wilderness map, "D: 1" on
// the first dungeon level.
bool ShowsPlace(const Terminal& term, const char* place) {
  return term.GetRowText(term.rows() - 2).find(place) != std::string::npos;
}

// Under the seed of the search: down the tunnel, a descent refused for
// want of stairs, and the climb back up. A monster beside the stairs below
// keeps the PC from climbing, or follows it up, so a seed that puts one
// there is passed over.
void DownAndBackUp(SeedTry& attempt, std::vector<std::string>* level_one) {
  Terminal& term = attempt.term;
  StartOnTheTunnel(term);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, "DrCh"); }, "the wilderness"));

  ASSERT_TRUE(GoDownTheTunnel(term));
  *level_one = LevelRows(term);
  EXPECT_EQ(ShownMoves(term), 0);

  term.SendText(">");
  ASSERT_TRUE(term.WaitForText("You don't see any stairway leading downwards."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), 0) << term.DescribeScreen();

  term.SendText("<");
  constexpr const char* kBlocked = "prevents you from ascending the stairs";
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return screen.find(kBlocked) != std::string::npos ||
               screen.find("You climb upwards... (more)") != std::string::npos;
      },
      "the climb"));
  if (term.GetScreenText().find(kBlocked) != std::string::npos) {
    attempt.suits = false;
    attempt.drawn = "a monster beside the stairs below";
    return;
  }
  term.SendText(" ");
  // A monster near the stairs may follow the PC up, and come down with it
  // again: the level would not be as it was left.
  constexpr const char* kFollows = "decides to follow you";
  ASSERT_TRUE(term.WaitFor(
      [&] { return ShowsPlace(term, "DrCh") || Contains(term.GetScreenText(), kFollows); },
      "the wilderness again"));
  if (Contains(term.GetScreenText(), kFollows)) {
    attempt.suits = false;
    attempt.drawn = "a monster that follows the PC up the stairs";
  }
}

TEST(LevelChange, StairsLeadDownAndBackAndTheLevelIsKept) {
  std::vector<std::string> level_one;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame(
      {.what = "a first dungeon level without a monster beside its stairs",
       .reach = [&](SeedTry& attempt) { DownAndBackUp(attempt, &level_one); }},
      &game));
  Terminal& term = game.term();
  const TempHome& home = game.home();
  struct stat info {};
  const std::string file =
      home.data() + "/tmpdat/" + std::to_string(term.pid()) + "/varn_tdl01_0";
  EXPECT_EQ(stat(file.c_str(), &info), 0) << file;

  term.SendText(">");
  ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, "D: 1") && LevelRows(term) == level_one; },
                           "level 1 as it was left"));
  EXPECT_EQ(ShownMoves(term), 0);
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(LevelChange, TheEdgeEastOfTheStartEndsTheGameWhenAnsweredYesTwice) {
  TempHome home;
  Terminal term(home);
  StartOnTheTunnel(term);
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("Do you want to leave the Vuzirara Chain?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("have not stopped the forces"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTexts({kSummaryTitle, "left the Vuzirara Chain never to come back"}));
  ASSERT_TRUE(LeaveGameEnd(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
