// The fire command in the real game: an Archer on the first dungeon level
// opens the target cursor, is refused the own square at no cost and shoots
// an arrow one square east, which takes the turn and one arrow; a tutorial
// Fighter without missiles is told so, without losing the turn. On the
// player's-turn driver's level, shots at monsters hit, miss, kill and stun,
// friendly fire asks first and costs alignment, missiles land, shatter,
// explode and are destroyed, the ice pushes the PC back and the quiver
// reloads.
#include <gtest/gtest.h>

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

constexpr const char* kTargetHelp = "[T] Target -";
constexpr const char* kSuicide = "You should look for a more original way to commit suicide.";

// The number after `label` in the missile statistics; the box is closed
// again and no time passes.
int ShownStatistic(Terminal& term, const std::string& label) {
  term.SendText("M");
  std::string screen;
  EXPECT_TRUE(term.WaitFor(
      [&] {
        screen = term.GetScreenText();
        return Contains(screen, "Missile statistics") && Contains(screen, "damage");
      },
      "the missile statistics"));
  const size_t at = screen.find(label);
  const int value = at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + label.size());
  term.SendText(" ");
  EXPECT_TRUE(term.WaitFor([&] { return !Contains(term.GetScreenText(), "Missile statistics"); },
                           "the statistics closed"));
  return value;
}

int ShownAmmunition(Terminal& term) { return ShownStatistic(term, "Ammunition: "); }

TEST(Firing, AnArcherShootsAnArrowAtTheSquareEast) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.profession = "Archer"}));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(GoDownTheTunnel(term));
  const int moves = ShownMoves(term);
  ASSERT_GE(moves, 0) << term.DescribeScreen();
  const int ammunition = ShownAmmunition(term);
  ASSERT_GT(ammunition, 0);
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == moves; }, "the status lines again"));

  // The cursor may start on a monster in view: '5' brings it back to the PC.
  term.SendText("t");
  ASSERT_TRUE(term.WaitForText(kTargetHelp));
  term.SendText("5");
  term.SendText("T");
  ASSERT_TRUE(term.WaitForText(kSuicide));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), moves) << term.DescribeScreen();

  term.SendText("t");
  ASSERT_TRUE(term.WaitForText(kTargetHelp));
  term.SendText("5");
  term.SendText("6");
  // Where the arrow lands, and what of it the PC sees or hears, depends on
  // the level: read on through every "(more)" until the turn is over. A kit
  // may put a single arrow in the quiver: its shot empties the quiver and
  // offers the backpack's arrows, which the case declines.
  constexpr const char* kReload = "Select new ammunition to reload";
  std::string messages;
  ASSERT_TRUE(PlayTurn(term, "T", moves, kReload, &messages));
  if (Contains(term.GetScreenText(), kReload)) {
    ASSERT_TRUE(PlayTurn(term, "Z", moves, kSummaryTitle, &messages));
  }
  ASSERT_GT(ShownMoves(term), moves) << messages << term.DescribeScreen();
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  if (ammunition == 1) {
    EXPECT_TRUE(Contains(messages, "Out of ammunition.")) << messages;
  } else {
    EXPECT_EQ(ShownAmmunition(term), ammunition - 1) << messages;
  }
}

TEST(Firing, AFighterWithoutMissilesIsToldSoAtNoCost) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Tester"));
  term.SendText("t");
  ASSERT_TRUE(term.WaitForText("You should find some missile weapon first."));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), 0) << term.DescribeScreen();
}

// The player's-turn driver: Tessaly, a dwarven Fighter with Strength 10 on
// (5, 5) of a lit room, with a long bow (range 6) or what the case readies.
constexpr const char* kLongBow = "ready=12,76";
constexpr const char* kGameOver = "Game over: end state";

TerminalOptions Driver(const std::vector<std::string>& arguments) {
  TerminalOptions options{.program = DriverProgram("player_turn"), .arguments = arguments};
  // Seed 11 under the standard test seed, another under any other.
  options.environment.emplace_back("VARN_TEST_SEED", std::to_string(DerivedTestSeed(11)));
  return options;
}

void Start(Terminal& term) {
  ASSERT_TRUE(term.WaitFor([&] { return StatusValue(term, "M: ") == 0; }, "the first screen"));
}

// Opens the target cursor and moves it to `east` squares east of the PC,
// wherever it starts (on the PC or locked on the nearest monster).
void Aim(Terminal& term, int east) {
  std::pair<int, int> pc;
  ASSERT_TRUE(term.WaitFor([&] { return (pc = GlyphSquare(term, '@')).first >= 0; }, "the PC"));
  term.SendText("t");
  ASSERT_TRUE(term.WaitForText(kTargetHelp));
  // The help shows before the cursor moves to a monster it locks on, and the
  // cursor shows nothing of that: read it once the game has stopped drawing.
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  // Every target of these scenes lies on the PC's row.
  ScreenPosition cursor;
  ASSERT_TRUE(term.WaitFor(
      [&] {
        cursor = term.GetCursor();
        return cursor.row == pc.second && cursor.column >= pc.first;
      },
      "the target cursor on the PC's row"));
  const int steps = pc.first + east - cursor.column;
  term.SendText(std::string(std::abs(steps), steps >= 0 ? '6' : '4'));
}

// Quits; returns row 1 of the driver's last screen (alignment, betrayals
// and experience).
std::string QuitAndReport(Terminal& term) {
  term.SendText("Q");
  EXPECT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("y");
  EXPECT_TRUE(term.WaitForText(kGameOver));
  // Row 1 stands whole, its numbers too, once row 2 comes after it.
  EXPECT_TRUE(term.WaitForRow(2, "ending:"));
  const std::string report = term.GetRowText(1);
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  return report;
}

struct ShotCase {
  const char* name;
  std::vector<std::string> arguments;
  int east;             // the target, squares east of the PC
  const char* message;  // what the turn shows
  const char* report;   // in the final report; "" for no check
  bool gains_experience = false;
  // Shots fired, one a turn, until the message shows: a shot that can go
  // either way (a miss) is tried more than once.
  int shots = 1;
};

void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.name; }

class Shots : public testing::TestWithParam<ShotCase> {};

TEST_P(Shots, OneShotShowsItsOutcome) {
  const ShotCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.arguments));
  Start(term);
  std::string messages;
  for (int shot = 0; shot < c.shots && !Contains(messages, c.message); ++shot) {
    const int moves = StatusValue(term, "M: ");
    Aim(term, c.east);
    std::string turn;
    ASSERT_TRUE(PlayTurn(term, "T", moves, kGameOver, &turn));
    messages += turn;
  }
  EXPECT_TRUE(Contains(messages, c.message)) << messages << term.DescribeScreen();
  const std::string report = QuitAndReport(term);
  EXPECT_TRUE(Contains(report, c.report)) << report;
  const size_t at = report.find("experience ");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_EQ(std::atoll(report.c_str() + at + 11) > 0, c.gains_experience) << report;
}

// 76 a long bow, 51 arrows, 33 a hand crossbow, 34 small quarrels, 61
// potions of healing, 422 the crystal of fire; prefix 35
// unerring, suffix 20 of thunder; 0 a goblin, 3 a giant rat.
INSTANTIATE_TEST_SUITE_P(
    Flight, Shots,
    testing::Values(
        ShotCase{"Hit", {kLongBow, "ready=13,51,5,35", "monster=0,8,5,s,200"}, 3,
                 "hit the goblin", ""},
        // Whatever the goblin's DV, about one shot in seven hits.
        ShotCase{"Miss", {kLongBow, "ready=13,51,5", "monster=0,8,5,s,200", "mdv=8,5,1000"}, 3,
                 "You miss the goblin", "", false, 5},
        // A hit may do no harm through the goblin's armour, and a harming
        // one may leave him unstunned: each is tried again.
        ShotCase{"Kill", {kLongBow, "ready=13,51,5,35", "monster=0,8,5,s,1"}, 3,
                 "hit the goblin and kill him", "", true, 5},
        ShotCase{"Thunder", {kLongBow, "ready=13,51,5,35,20", "monster=0,8,5,s,200"}, 3,
                 "is stunned by the thundering hit!", "", false, 5},
        ShotCase{"UnerringIsDestroyed", {kLongBow, "ready=13,51,5,35"}, 3, "is destroyed.", ""},
        ShotCase{"PotionShatters", {"ready=13,61,3"}, 2, "shatters!", ""},
        ShotCase{"CrystalOfFire", {"ready=13,422"}, 2, "explodes in a huge fireball.", ""},
        ShotCase{"BerserkIsNotAsked",
                 {kLongBow, "ready=13,51,5,35", "monster=3,8,5,p,200", "raging"}, 3,
                 "hit the giant rat", ""},
        ShotCase{"IceSlide", {kLongBow, "ready=13,51,5", "level=16"}, 3, "You slide to the west",
                 ""},
        // The slide ends on the map's last square.
        ShotCase{"IceSlideAtTheEdge", {kLongBow, "ready=13,51,5", "level=16", "at=1,14"}, 3,
                 "You slide to the west", ""},
        // A small quarrel from a hand crossbow is light.
        ShotCase{"IceTinySlide", {"ready=12,33", "ready=13,34,5", "level=16"}, 2,
                 "You slide a tiny bit to the west", ""}),
    [](const testing::TestParamInfo<ShotCase>& param) { return std::string(param.param.name); });

TEST(Firing, AShotPastTheRangeLandsAfterRangePlusOneSquares) {
  // A thrown dagger aimed far beyond its range comes down range + 1 squares
  // east. Landing may break it (about one in a hundred and twenty for
  // iron): the next dagger of the stack is thrown then.
  constexpr int kDaggers = 3;
  constexpr const char* kBroken = "is destroyed upon impact!";
  TempHome home;
  Terminal term(home, Driver({"ready=13,0," + std::to_string(kDaggers)}));
  Start(term);
  const int range = ShownStatistic(term, "base range: ");
  ASSERT_GE(range, 1);
  ASSERT_LE(range, 10);
  std::pair<int, int> pc;
  ASSERT_TRUE(term.WaitFor([&] { return (pc = GlyphSquare(term, '@')).first >= 0; }, "the PC"));
  std::string messages;
  std::string turn;
  for (int dagger = 0; dagger < kDaggers && (dagger == 0 || Contains(turn, kBroken)); ++dagger) {
    const int moves = StatusValue(term, "M: ");
    Aim(term, 20);
    turn.clear();
    ASSERT_TRUE(PlayTurn(term, "T", moves, kGameOver, &turn));
    messages += turn;
  }
  ASSERT_FALSE(Contains(turn, kBroken)) << messages;
  const std::string row = term.GetRowText(pc.second);
  EXPECT_EQ(row.substr(pc.first + range + 1, 1), "(") << messages << term.DescribeScreen();
  EXPECT_EQ(row.find('('), static_cast<size_t>(pc.first + range + 1)) << row;
  QuitAndReport(term);
}

struct FriendlyCase {
  const char* name;
  const char* monster;
  const char* report;
};

void PrintTo(const FriendlyCase& c, std::ostream* out) { *out << c.name; }

class FriendlyFire : public testing::TestWithParam<FriendlyCase> {};

TEST_P(FriendlyFire, NoIsFreeYesCostsAlignment) {
  const FriendlyCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver({kLongBow, "ready=13,51,5,35", c.monster}));
  Start(term);
  Aim(term, 3);
  term.SendText("T");
  ASSERT_TRUE(term.WaitForText("Really attack the "));
  term.SendText("n");
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(StatusValue(term, "M: "), 0) << term.DescribeScreen();

  Aim(term, 3);
  term.SendText("T");
  ASSERT_TRUE(term.WaitForText("Really attack the "));
  std::string messages;
  ASSERT_TRUE(PlayTurn(term, "y", 0, kGameOver, &messages));
  const std::string report = QuitAndReport(term);
  EXPECT_TRUE(Contains(report, c.report)) << report << "\n" << messages;
  EXPECT_TRUE(Contains(report, "alignment -")) << report;
}

// A giant rat, a goblin; a living companion counts as betrayed. (The
// penalties themselves are checked without a terminal.)
INSTANTIATE_TEST_SUITE_P(
    Peaceful, FriendlyFire,
    testing::Values(FriendlyCase{"Neutral", "monster=3,8,5,p,200", "betrayals 0"},
                    FriendlyCase{"Chaotic", "monster=0,8,5,p,200", "betrayals 0"},
                    FriendlyCase{"Companion", "monster=3,8,5,c,200", "betrayals 1"}),
    [](const testing::TestParamInfo<FriendlyCase>& param) { return std::string(param.param.name); });

// The last arrow with Reload_Missiles: the backpack's arrows are offered and
// readied; without any, the game says so.
TEST(Firing, TheLastArrowReloadsFromTheBackpack) {
  TempHome home;
  Terminal term(home, Driver({kLongBow, "ready=13,51,1", "pack=51,7", "option=Reload_Missiles=true"}));
  Start(term);
  Aim(term, 3);
  term.SendText("T");
  ASSERT_TRUE(term.WaitForText("Out of ammunition."));
  ASSERT_TRUE(term.WaitFor([&] { return WaitsAtMore(term); }, "the (more) after it"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("Select new ammunition to reload"));
  term.SendText("a");
  ASSERT_TRUE(term.WaitForText("You now use the"));
  QuitAndReport(term);
}

TEST(Firing, TheLastArrowWithNoneLeftSaysSo) {
  TempHome home;
  Terminal term(home, Driver({kLongBow, "ready=13,51,1", "option=Reload_Missiles=true"}));
  Start(term);
  Aim(term, 3);
  term.SendText("T");
  ASSERT_TRUE(term.WaitForText("Out of ammunition."));
  ASSERT_TRUE(term.WaitFor([&] { return WaitsAtMore(term); }, "the (more) after it"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("have no more appropriate ammunition."));
  QuitAndReport(term);
}

}  // namespace
}  // namespace varn::test
