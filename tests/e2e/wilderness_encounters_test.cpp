// The sky and the roads of the wilderness in the real game: the weather
// command under the open sky and below ground, and an encounter on the
// plains fought on its local map, which the PC leaves over its edge back
// onto the wilderness square it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/level_dump.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"
#include "tests/support/village_walk.h"

namespace varn::test {
namespace {

// The new game's PC starts on the wilderness tunnel, square (74, 3), in the
// north-east corner, where nothing is met.
constexpr int kStartX = 74;
constexpr int kStartY = 3;
// The centre of a local map on an 80 x 25 screen.
constexpr int kCentreX = 40;
constexpr int kCentreY = 10;

// The PC's '@': the cursor marks it while the game reads a command (the men
// of a group are '@' too), else the only one on the screen.
ScreenPosition PCCell(const Terminal& term) {
  const ScreenPosition cursor = term.GetCursor();
  if (term.GetCell(cursor.row, cursor.column).text == "@") return cursor;
  const auto [column, row] = GlyphSquare(term, '@');
  return {row, column};
}

::testing::AssertionResult ReachCommand(Terminal& term) {
  return WaitPassingMore(term, [&] { return WaitsForACommand(term); }, "the game reading a command");
}

void QuitGame(Terminal& term) {
  ASSERT_TRUE(ReachCommand(term));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

TEST(Weather, TheSkyIsDescribedUnderItAndNotBelowGround) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Wenna"));
  ASSERT_TRUE(ShowsPlace(term, "DrCh"));
  term.SendText(":w");
  ASSERT_TRUE(term.WaitForTexts(
      {"Current weather", "The weather is mild and comfortable. A slight wind is", "blowing."}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Current weather"));
  // The status line is drawn again only after the window has gone.
  ASSERT_TRUE(ReachCommand(term));
  EXPECT_EQ(StatusLineMoves(term.GetScreenText()), 0) << "the report takes no time";

  term.SendText(">");
  ASSERT_TRUE(
      WaitPassingMore(term, [&] { return ShowsPlace(term, "D: 1"); }, "the first dungeon level"));
  ASSERT_TRUE(ReachCommand(term));
  term.SendText(":w");
  ASSERT_TRUE(term.WaitForText("You need to be able to see the sky to determine the weather."));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("You need to be able to see the sky"));
  QuitGame(term);
}

// The game distance of two squares (twice the longer leg plus the shorter).
int GameDistance(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return 2 * (std::max(dx, dy) + std::min(dx, dy) / 2);
}

// Where the wilderness map's column 0 and row 0 stand on the screen.
struct Meeting {
  int left = 0;
  int top = 0;
};

// Under the seed of the search: a new tutorial Fighter walks north-west onto
// the long stretch of plains under the mountains, then back and forth along
// it, out of the corner and in again, until a group shows up. A group that
// ambushes the PC, or that the PC sneaks up on, is not met face to face:
// such a seed is passed over.
void WalkUntilAGroupShowsUp(SeedTry& attempt, Meeting* meeting) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Wenna"));
  const ScreenPosition start = PCCell(term);
  ASSERT_GE(start.row, 0);
  meeting->left = start.column - kStartX;
  meeting->top = start.row - kStartY;
  term.SendText("7");
  ASSERT_TRUE(WaitPassingMore(
      term, [&] { return StatusLineMoves(term.GetScreenText()) == 1 && WaitsForACommand(term); },
      "a step north-west"));
  bool met = false;
  for (int step = 0; step < 400 && !met; ++step) {
    ASSERT_TRUE(ReachCommand(term));
    const bool west = (step / 15) % 2 == 0;
    const int moves = StatusLineMoves(term.GetScreenText());
    term.SendText(west ? "4" : "6");
    // A new game meets no traveller: none has left a level yet.
    ASSERT_TRUE(WaitPassingMore(
        term,
        [&] {
          const std::string screen = term.GetScreenText();
          return screen.find("Wilderness encounter!") != std::string::npos || ShowsPlace(term, "WE") ||
                 (StatusLineMoves(screen) > moves && WaitsForACommand(term));
        },
        "a step or an encounter"));
    if (ShowsPlace(term, "WE")) {
      attempt.suits = false;
      attempt.drawn = "a group that ambushed the PC";
      return;
    }
    met = term.GetScreenText().find("Wilderness encounter!") != std::string::npos;
  }
  ASSERT_TRUE(met) << "no encounter in 400 steps";
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        const size_t at = screen.find("Your choice [");
        return at != std::string::npos && screen.find("]:", at) != std::string::npos;
      },
      "the question of the encounter"));
  if (term.GetScreenText().find("Your choice [EF]:") == std::string::npos) {
    attempt.suits = false;
    attempt.drawn = "a group the PC sneaked up on";
  }
}

TEST(WildernessEncounter, AFightOnThePlainsIsFoughtOnALocalMap) {
  Meeting meeting;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame({.what = "a group met face to face on the plains",
                               .reach = [&](SeedTry& attempt) { WalkUntilAGroupShowsUp(attempt, &meeting); }},
                              &game));
  Terminal& term = game.term();
  const int left = meeting.left;
  const int top = meeting.top;

  // The message rows of every page on the way: a summoner may call help
  // before the PC's first command.
  std::string told;
  term.SendText("F");
  ASSERT_TRUE(WaitPassingMore(
      term,
      [&] {
        told += " " + term.GetRowText(0) + " " + term.GetRowText(1);
        return ShowsPlace(term, "WE") && WaitsForACommand(term);
      },
      "the local map's first command"));
  EXPECT_EQ(PCCell(term), (ScreenPosition{top + kCentreY, left + kCentreX})) << term.DescribeScreen();
  const ScreenPosition centre = PCCell(term);
  // The group as it was placed (the level dump of the filled area): every
  // member starts 11 or more away from the PC.
  const auto [pc_x, pc_y] = PCLevelSquare(term);
  const DumpedLevel area = ReadLevelDump(game.dump());
  ASSERT_FALSE(area.monsters.empty()) << "no group in the level dump";
  for (const DumpedMonster& monster : area.monsters) {
    EXPECT_GE(GameDistance(monster.x - pc_x, monster.y - pc_y), 11)
        << "monster type " << monster.type << " placed at " << monster.x << "," << monster.y;
  }
  // Monsters show as letters; the trees of the plains as 'T'. One quicker
  // than the PC may have had a step or two (2 each) by its first command.
  // Allies a summoner called (or brethren a swarm called) stand anywhere
  // within 4 squares of it, beside the PC too.
  const bool helped = Contains(told, "summons some help!") || Contains(told, "out of nowhere!") ||
                      Contains(told, "brethren to swarm you");
  for (int row = centre.row - 5; row <= centre.row + 5 && !helped; ++row) {
    const std::string text = term.GetRowText(row);
    for (int column = 0; column < static_cast<int>(text.size()); ++column) {
      if (!std::isalpha(static_cast<unsigned char>(text[column])) || text[column] == 'T') continue;
      EXPECT_GE(GameDistance(column - centre.column, row - centre.row), 7)
          << "a monster at " << row << "," << column << " next to the PC\n" << term.DescribeScreen();
    }
  }

  QuitGame(term);
}

TEST(WildernessEncounter, AnAreaBelowThePlainsIsLeftOverItsEdgeOntoTheSameSquare) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Wenna"));
  const ScreenPosition start = PCCell(term);
  const int left = start.column - kStartX;
  const int top = start.row - kStartY;
  // South-west of the tunnel lie plains (west of it runs the road).
  term.SendText("1");
  ASSERT_TRUE(WaitPassingMore(
      term, [&] { return StatusLineMoves(term.GetScreenText()) == 1 && WaitsForACommand(term); },
      "a step south-west"));
  const ScreenPosition at = PCCell(term);
  ASSERT_EQ(at, (ScreenPosition{start.row + 1, start.column - 1}));

  term.SendText(">");
  ASSERT_TRUE(WaitPassingMore(term, [&] { return ShowsPlace(term, "WE"); }, "the local map"));
  ASSERT_TRUE(ReachCommand(term));
  EXPECT_EQ(PCCell(term), (ScreenPosition{top + kCentreY, left + kCentreX})) << term.DescribeScreen();
  for (int turn = 0; turn < 12; ++turn) {
    ASSERT_TRUE(ReachCommand(term));
    const int moves = StatusLineMoves(term.GetScreenText());
    term.SendText("8");
    ASSERT_TRUE(WaitPassingMore(
        term,
        [&] {
          return term.GetScreenText().find("this area?") != std::string::npos ||
                 (StatusLineMoves(term.GetScreenText()) > moves && WaitsForACommand(term));
        },
        "a step north"));
    if (term.GetScreenText().find("this area?") != std::string::npos) break;
  }
  ASSERT_TRUE(term.WaitForText("this area?"));
  term.SendText("y");
  ASSERT_TRUE(
      WaitPassingMore(term, [&] { return ShowsPlace(term, "DrCh"); }, "the wilderness again"));
  ASSERT_TRUE(ReachCommand(term));
  EXPECT_EQ(PCCell(term), at);
  QuitGame(term);
}

}  // namespace
}  // namespace varn::test
