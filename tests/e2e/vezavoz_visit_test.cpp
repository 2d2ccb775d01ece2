// A new character's first walk in the real game: from the tunnel of the
// wilderness's north-east corner to the village of Vezavoz close by, into
// it among its folk, and back out over its edge onto the village's square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"
#include "tests/support/village_walk.h"

namespace varn::test {
namespace {

// The game reads commands with the cursor on the PC, whose '@' is the same
// as the villagers'.
ScreenPosition PCCell(const Terminal& term) { return term.GetCursor(); }

// The people in sight on the map rows: an '@' or a letter other than a tree
// ('T'), on any square but the PC's.
int ShownPeople(const Terminal& term) {
  const ScreenPosition pc = PCCell(term);
  int people = 0;
  for (int row = 1; row < term.rows() - 3; ++row) {
    const std::string text = term.GetRowText(row);
    for (int column = 0; column < static_cast<int>(text.size()); ++column) {
      const char c = text[column];
      const bool person = c == '@' || (std::isalpha(static_cast<unsigned char>(c)) && c != 'T');
      if (person && !(row == pc.row && column == pc.column)) ++people;
    }
  }
  return people;
}

TEST(VezavozVisit, ANewCharacterWalksFromTheTunnelIntoTheVillageAndBack) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Wenna"));
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the first command"));
  ASSERT_EQ(PCCell(term), kTunnel) << term.DescribeScreen();
  ASSERT_TRUE(ShowsPlace(term, "DrCh"));
  // A step onto the road west and back onto the square the PC started on.
  ASSERT_TRUE(Step(term, "4"));
  ASSERT_TRUE(Step(term, "6"));
  ASSERT_EQ(PCCell(term), kTunnel) << term.DescribeScreen();
  EXPECT_TRUE(Contains(term.GetScreenText(), "A foreboding tunnel leading into the depths of the world."))
      << term.DescribeScreen();

  // South-west onto the plains, then west along them to the village.
  for (const char* key : kTunnelToVillageSteps) ASSERT_TRUE(Step(term, key));
  ASSERT_EQ(PCCell(term), kVillageSquare) << term.DescribeScreen();
  EXPECT_TRUE(Contains(term.GetRawOutput(), "\"Vezavoz\", a tiny hamlet."));

  // Finding the village is the journey's first quest: its box waits for a key.
  term.SendText(">");
  // The box's frame and title come before its text: wait for the whole box.
  const std::vector<const char*> box_texts = {"Quest completed!", "You have completed the quest to",
                                              "find Vezavoz!", "Press 'q' to see all your quests.",
                                              "[+5 experience points]"};
  auto box_shown = [&] {
    const std::string box = BoxWords(term.GetScreenText());
    return std::all_of(box_texts.begin(), box_texts.end(),
                       [&](const char* text) { return Contains(box, text); });
  };
  ASSERT_TRUE(WaitPassingMore(term, box_shown, "the whole quest box")) << term.DescribeScreen();
  term.SendText(" ");
  // Closed, the box may stay over the village's map while the game waits
  // for the next command; that command's screen no longer has it.
  ASSERT_TRUE(WaitPassingMore(
      term, [&] { return ShowsPlace(term, "Vlge") && WaitsForACommand(term); }, "the village"));
  EXPECT_EQ(PCCell(term), kVillageArrival) << term.DescribeScreen();
  ASSERT_TRUE(Step(term, "."));
  ASSERT_TRUE(term.WaitFor([&] { return !Contains(term.GetScreenText(), "Quest completed!"); },
                           "the map without the box"))
      << term.DescribeScreen();
  // The village's folk walk about; the PC sees only the squares near it,
  // and one of them soon comes by.
  for (int turn = 0; turn < 50 && ShownPeople(term) == 0; ++turn) ASSERT_TRUE(Step(term, "."));
  EXPECT_GE(ShownPeople(term), 1) << term.DescribeScreen();

  // North up the lane to the village's edge, and out.
  for (int step = 0; step < 6 && !Contains(term.GetScreenText(), "leave the village?"); ++step) {
    const int moves = StatusLineMoves(term.GetScreenText());
    term.SendText("8");
    ASSERT_TRUE(WaitPassingMore(
        term,
        [&] {
          return Contains(term.GetScreenText(), "leave the village?") ||
                 (StatusLineMoves(term.GetScreenText()) > moves && WaitsForACommand(term));
        },
        "a step north"));
  }
  ASSERT_TRUE(term.WaitForText("leave the village?"));
  term.SendText("y");
  ASSERT_TRUE(WaitPassingMore(
      term, [&] { return ShowsPlace(term, "DrCh") && WaitsForACommand(term); }, "the wilderness"));
  EXPECT_EQ(PCCell(term), kVillageSquare) << term.DescribeScreen();
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
