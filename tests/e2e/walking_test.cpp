// Walking in the real game: a tutorial Fighter may not walk on the
// wilderness map, and on the first dungeon level one walk key carries it
// several squares across its room and the extended wait passes several
// turns, each with one command. On the small level of the player-turn
// driver, a walk tells only of the square it ends on, exploring bumps a
// locked door once and goes into a dark room once, and a starving PC rests
// one turn a key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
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

constexpr const char* kNotAvailable = "Not available in this version yet";

struct Walk {
  char key = 0;  // the number-pad key, 0 when no way is open
  int dx = 0;
  int dy = 0;
};

// A direction from the PC with at least three floor squares in a row.
Walk OpenDirection(const Terminal& term) {
  const std::pair<int, int> pc = PCScreenSquare(term);
  const Walk walks[] = {{'6', 1, 0}, {'4', -1, 0}, {'2', 0, 1}, {'8', 0, -1},
                        {'3', 1, 1}, {'1', -1, 1}, {'9', 1, -1}, {'7', -1, -1}};
  for (const Walk& walk : walks) {
    bool open = true;
    for (int step = 1; step <= 3 && open; ++step) {
      const int row = pc.second + step * walk.dy;
      const int column = pc.first + step * walk.dx;
      open = row >= 1 && row < term.rows() - 3 && column >= 0 &&
             term.GetCell(row, column).text == ".";
    }
    if (open) return walk;
  }
  return {};
}

// The number of squares the PC has come from `start` along the walk.
int SquaresWalked(const Terminal& term, std::pair<int, int> start, const Walk& walk) {
  const std::pair<int, int> pc = PCScreenSquare(term);
  if (pc.first < 0) return 0;
  for (int steps = 1; steps < 80; ++steps) {
    if (pc.first == start.first + steps * walk.dx && pc.second == start.second + steps * walk.dy) {
      return steps;
    }
  }
  return 0;
}

// Under the seed of the search: down to the first dungeon level, a walk
// from the stairs and the extended wait after it, until the wait has
// passed two turns; the moves counter stood at `walked` after the walk. A
// monster that comes into sight stops both, so a seed whose monster does is
// passed over.
void WalkAndWaitOnTheFirstLevel(SeedTry& attempt, int* walked) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_EQ(ShownMoves(term), 0);

  term.SendText("w6");
  ASSERT_TRUE(term.WaitForText("Not while in the wilderness."));
  ASSERT_TRUE(ShowMovesCounter(term));
  EXPECT_EQ(ShownMoves(term), 0) << term.DescribeScreen();

  ASSERT_TRUE(GoDownTheTunnel(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  const int arrived = ShownMoves(term);
  const std::pair<int, int> start = PCScreenSquare(term);
  const Walk walk = OpenDirection(term);
  const auto seen = [&] { return !MonsterSquaresNear(term, -1).empty(); };
  if (walk.key == 0 || seen()) {
    attempt.suits = false;
    attempt.drawn = walk.key == 0 ? "no walk of three floor squares from the stairs"
                                  : "a monster in sight of the stairs";
    return;
  }

  term.SendText(std::string("w") + walk.key);
  // The walk goes on until something stops it: two squares at least.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return SquaresWalked(term, start, walk) >= 2 ||
               Contains(term.GetScreenText(), "Interrupted:") || ShowsHintWindow(term) ||
               (ShownMoves(term) > arrived && WaitsForACommand(term));
      },
      "the PC two squares on, or the walk over"));
  if (SquaresWalked(term, start, walk) < 2 && seen()) {
    attempt.suits = false;
    attempt.drawn = "a monster that stopped the walk";
    return;
  }
  // An item that comes into sight stops the walk too, with the tutorial's
  // hint about walking to it.
  if (SquaresWalked(term, start, walk) < 2 && ShowsHintWindow(term)) {
    attempt.suits = false;
    attempt.drawn = "a discovery the tutorial tells of, which stopped the walk";
    return;
  }
  ASSERT_GE(SquaresWalked(term, start, walk), 2) << term.DescribeScreen();
  EXPECT_FALSE(Contains(term.GetScreenText(), kNotAvailable)) << term.DescribeScreen();
  // The walk may end on something the tutorial has a hint about.
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  *walked = ShownMoves(term);
  EXPECT_GE(*walked, arrived + 2);

  term.SendText("w.");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return ShownMoves(term) > *walked + 1 ||
               (ShownMoves(term) == *walked + 1 && WaitsForACommand(term)) ||
               Contains(term.GetScreenText(), "Interrupted:") || ShowsHintWindow(term);
      },
      "several turns waited, or the wait over"));
  if (ShownMoves(term) <= *walked + 1 &&
      (seen() || Contains(term.GetScreenText(), "Interrupted:") || ShowsHintWindow(term))) {
    attempt.suits = false;
    attempt.drawn = "a monster or a discovery that stopped the wait";
    return;
  }
  ASSERT_GT(ShownMoves(term), *walked + 1) << term.DescribeScreen();
  EXPECT_FALSE(Contains(term.GetScreenText(), kNotAvailable)) << term.DescribeScreen();
}

TEST(Walking, OneKeyWalksSeveralSquaresOrWaitsSeveralTurns) {
  int walked = 0;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame(
      {.what = "a first dungeon level where nothing stops a walk from the stairs or the wait "
               "after it",
       .reach = [&](SeedTry& attempt) { WalkAndWaitOnTheFirstLevel(attempt, &walked); }},
      &game));
  Terminal& term = game.term();
  // A key stops the wait (an unbound one does nothing else if the wait is
  // over); the display's notice then shows that commands are read again.
  // A sound heard during the wait may stop at a "(more)" on the way, and a
  // long wait may bring the tutorial's hint about exploring.
  term.SendText("y");
  for (;;) {
    ASSERT_TRUE(term.WaitFor(
        [&] { return WaitsForACommand(term) || WaitsAtMore(term) || ShowsHintWindow(term); },
        "commands read again"));
    if (ShowsHintWindow(term)) {
      // The window may have taken the key that was to stop the wait.
      ASSERT_TRUE(CloseHintWindow(term));
      term.SendText("y");
      continue;
    }
    if (WaitsForACommand(term)) break;
    const std::string prompt = term.GetRowText(0) + term.GetRowText(1);
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor(
        [&] { return !WaitsAtMore(term) || term.GetRowText(0) + term.GetRowText(1) != prompt; },
        "the (more) answered"));
  }
  ASSERT_TRUE(ShowMovesCounter(term));
  const int waited = ShownMoves(term) - walked;
  EXPECT_GT(waited, 1);
  EXPECT_LE(waited, 50);
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

constexpr const char* kStairText = "There is a stair leading downwards here.";

struct PassingCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* walk;
  int moves;  // the walk's steps
  std::vector<std::string> shown;
  std::vector<std::string> gone;
};

void PrintTo(const PassingCase& c, std::ostream* out) { *out << c.name; }

class WalkEnd : public testing::TestWithParam<PassingCase> {};

// Walks east along row 5 of room A of the player-turn driver, to a dagger
// or to a staircase.
TEST_P(WalkEnd, OnlyTheSquareAWalkEndsOnIsDescribed) {
  const PassingCase& c = GetParam();
  TempHome home;
  Terminal term(home, {.program = DriverProgram("player_turn"), .arguments = c.arguments});
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText(c.walk);
  ASSERT_TRUE(WaitForMoves(term, c.moves));
  // The message line's two rows read as one text, however it wraps.
  const auto told = [&] { return term.GetRowText(0) + " " + term.GetRowText(1); };
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string text = told();
        for (const std::string& part : c.shown) {
          if (!Contains(text, part)) return false;
        }
        for (const std::string& part : c.gone) {
          if (Contains(text, part)) return false;
        }
        return true;
      },
      "the walk's last square told"));
  QuitDriverGame(term);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, WalkEnd,
    testing::Values(
        PassingCase{"ToAnItemPastStairs", {"at=5,5", "feature=1,8,5", "item=0,10,5"}, "wi", 5,
                    {"is lying here."}, {kStairText}},
        PassingCase{"ToAnItemOnStairs", {"at=5,5", "feature=1,10,5", "item=0,10,5"}, "wi", 5,
                    {"is lying here.", kStairText}, {}},
        PassingCase{"DownToTheStairs", {"at=5,5", "feature=1,10,5"}, "w>", 5, {kStairText}, {}}),
    [](const testing::TestParamInfo<PassingCase>& param) { return std::string(param.param.name); });

// The door east of room A is locked and the only way to what is unknown.
TEST(Walking, ExploringBumpsALockedDoorOnceAndTheKickHintStays) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("player_turn"), .arguments = {"at=29,5", "tile=4,30,5"}});
  ASSERT_TRUE(WaitForMoves(term, 0));
  // Whatever else there is to explore comes first; then the walk reaches
  // the door, which the PC tries to open.
  term.SendText("0");
  ASSERT_TRUE(term.WaitForTexts({"You found a door.", "[o] open the door"}));
  term.SendText("o");
  ASSERT_TRUE(term.WaitForTexts({"The door is locked.", "'k' to kick"}, {"You found a door."}));
  term.SendText("0");
  const auto told = [&] { return term.GetRowText(0) + " " + term.GetRowText(1); };
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(told(), "You don't know how to continue.") &&
               !Contains(told(), "The door is locked.") && Contains(term.GetScreenText(), "'k' to kick");
      },
      "the walk stopped before the door, the hint still shown"));
  QuitDriverGame(term);
}

// Starving when the game starts: the first wait tells so (its (more) is
// passed), and then one rest lasts one turn, stopped by the next warning.
TEST(Walking, AStarvingPCRestsOneTurnAKey) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("player_turn"), .arguments = {"food=-310"}});
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText(".");
  ASSERT_TRUE(term.WaitForText("You are starving."));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  const int moves = ShownMoves(term);
  term.SendText("w.");
  ASSERT_TRUE(term.WaitForText("You are growing hungry."));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  EXPECT_EQ(ShownMoves(term), moves + 1) << term.DescribeScreen();
  QuitDriverGame(term);
}

// Room B, behind the open door east of room A, is dark. The dwarf carries
// an unlit torch in its tool slot, with flint and steel and tinder, and
// knows the way down in room A.
TEST(Walking, ExploringGoesIntoADarkRoomOnceAndThenStopsBeforeIt) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("player_turn"),
                       .arguments = {"at=29,5", "tile=7,30,5", "feature=1,5,3", "str=40", "ready=14,283",
                                     "pack=284", "pack=285"}});
  ASSERT_TRUE(WaitForMoves(term, 0));
  const std::pair<int, int> start = GlyphSquare(term, '@');
  const std::pair<int, int> doorway = {start.first + 1, start.second};
  term.SendText("0");
  // In the dark the way down is no walk to offer; the torch is.
  ASSERT_TRUE(term.WaitForTexts({"It's pitch black here.", "'Ctrl+u' to light your torch"}, {"'w>'"}));
  const std::pair<int, int> dark = GlyphSquare(term, '@');
  ASSERT_EQ(dark.first, doorway.first + 1) << term.DescribeScreen();
  term.SendText(StepTowards(term, doorway));
  ASSERT_TRUE(term.WaitFor([&] { return GlyphSquare(term, '@') == doorway; }, "the PC on the doorway"));
  term.SendText("0");
  const auto told = [&] { return term.GetRowText(0) + " " + term.GetRowText(1); };
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(told(), "You don't know how to continue.") && !Contains(told(), "pitch black") &&
               Contains(screen, "'Ctrl+u' to light your torch") && Contains(screen, "'w>' to go down");
      },
      "the walk stopped before the dark room, with both hints"));
  EXPECT_EQ(GlyphSquare(term, '@'), doorway);
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
