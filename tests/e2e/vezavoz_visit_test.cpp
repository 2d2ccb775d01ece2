// A new character's first walk in the real game: from the tunnel of the
// wilderness's north-east corner to the village of Vezavoz close by, into
// it among its folk, and back out over its edge onto the village's square;
// and the quest notice of the arrival, which stays whole over the village
// until the next command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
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
  // Closed, the box stays over the village's map, the PC's square too, while
  // the game waits for the next command; that command's screen no longer
  // has it.
  ASSERT_TRUE(WaitPassingMore(
      term, [&] { return ShowsPlace(term, "Vlge") && WaitsForACommandAfterANotice(term); },
      "the village"));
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

// The screen rows and columns of the box whose top row holds `title`, from
// that row down to its bottom edge; empty when there is none.
std::vector<std::string> BoxCells(const Terminal& term, const std::string& title) {
  std::vector<std::string> cells;
  int top = -1;
  for (int row = 0; row < term.rows() && top < 0; ++row) {
    if (Contains(term.GetRowText(row), title)) top = row;
  }
  if (top < 0) return cells;
  const std::string frame = term.GetRowText(top);
  const size_t left = frame.find_first_not_of(' ');
  const size_t width = frame.size() - left;
  for (int row = top; row < term.rows(); ++row) {
    std::string text = term.GetRowText(row);
    text.resize(std::max(text.size(), left + width), ' ');
    cells.push_back(text.substr(left, width));
    if (row > top && text[left] == '-') return cells;
  }
  return {};
}

// A roguelike character's first quest ends as it arrives in Vezavoz.
void ArriveInVezavoz(Terminal& term) {
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.name = "Ortwin"}));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_EQ(PCCell(term), kTunnel) << term.DescribeScreen();
  for (const char* key : {"4", "4", "4", "4", "1"}) ASSERT_TRUE(Step(term, key));
  ASSERT_EQ(PCCell(term), kVillageSquare) << term.DescribeScreen();
  term.SendText(">");
}

bool ShowsWholeQuestBox(const Terminal& term) {
  const std::string box = BoxWords(term.GetScreenText());
  return Contains(box, "Quest completed!") && Contains(box, "find Vezavoz!") &&
         Contains(box, "[+5 experience points]") && Contains(box, "[Z] Exit");
}

// The arrival, until its quest box stands whole and open.
void ArriveBeforeTheWholeQuestBox(Terminal& term) {
  ASSERT_NO_FATAL_FAILURE(ArriveInVezavoz(term));
  ASSERT_TRUE(WaitPassingMore(term, [&] { return ShowsWholeQuestBox(term); },
                              "the whole quest box"))
      << term.DescribeScreen();
}

// The notice closed, the game goes on under it (the view of the new level,
// the PC's square, the village's folk) and reads the next command with the
// box still whole but for its exit key, which gives way to the box's edge;
// that command draws the map again without it.
TEST(VezavozVisit, TheArrivalNoticeStaysWholeUntilTheNextCommand) {
  TempHome home;
  Terminal term(home);
  ASSERT_NO_FATAL_FAILURE(ArriveBeforeTheWholeQuestBox(term));
  std::vector<std::string> box = BoxCells(term, "Quest completed!");
  ASSERT_GE(box.size(), 2u) << term.DescribeScreen();
  ASSERT_TRUE(Contains(box.back(), "> [Z] Exit <")) << term.DescribeScreen();

  term.SendText(" ");
  // The experience is gained once the box is closed; the cursor rests on
  // the PC's square, under the box, when the next command is read.
  ASSERT_TRUE(WaitPassingMore(
      term,
      [&] {
        return WaitsForACommandAfterANotice(term) && PCCell(term) == kVillageArrival &&
               Contains(term.GetRowText(term.rows() - 2), "Exp: 1/5");
      },
      "the next command under the box"))
      << term.DescribeScreen();
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  box.back() = std::string(box.back().size(), '-');
  EXPECT_EQ(BoxCells(term, "Quest completed!"), box) << term.DescribeScreen();
  EXPECT_EQ(PCCell(term), kVillageArrival) << term.DescribeScreen();

  ASSERT_TRUE(Step(term, "."));
  const std::string screen = term.GetScreenText();
  EXPECT_FALSE(Contains(screen, "Quest completed!")) << screen;
  EXPECT_FALSE(Contains(screen, "[Z] Exit")) << screen;
  EXPECT_EQ(PCCell(term), kVillageArrival) << term.DescribeScreen();
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

// A closed notice left standing offers no key to close it: a player who
// takes it for open and presses `Z` gets the command `Z` stands for, the
// spell menu, drawn over the map.
TEST(VezavozVisit, TheClosedArrivalNoticeOffersNoExitKey) {
  TempHome home;
  Terminal term(home);
  ASSERT_NO_FATAL_FAILURE(ArriveBeforeTheWholeQuestBox(term));
  term.SendText(" ");
  ASSERT_TRUE(WaitPassingMore(
      term,
      [&] {
        return Contains(term.GetRowText(term.rows() - 2), "Exp: 1/5") && term.IsCursorVisible() &&
               PCCell(term) == kVillageArrival;
      },
      "the next command"))
      << term.DescribeScreen();
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  const std::string kept = term.GetScreenText();
  EXPECT_TRUE(Contains(BoxWords(kept), "Quest completed!")) << kept;
  EXPECT_FALSE(Contains(kept, "Exit")) << kept;

  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({"SELECT A SPELL TO CAST", "[Zz ] Exit"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the map again"));
  EXPECT_FALSE(Contains(term.GetScreenText(), "Quest completed!")) << term.DescribeScreen();
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
