// Kills, level gains and death in a real terminal: the kill list of a new
// game in the real binary, and on the player-turn driver's fixed level
// (tests/drivers/player_turn.cpp) a credited kill that leaves the victim's
// dagger, a level gain through its info box and skill screen, and a blow
// that kills.
#include <gtest/gtest.h>

#include <cstdio>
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

constexpr int kMapTop = 2;
constexpr const char* kPressSpace = "[Press SPACE to continue]";

TerminalOptions Driver(const std::vector<std::string>& arguments) {
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments};
}

// The hit points and their maximum on the status lines; false while none
// are drawn.
bool ShownHitPoints(const Terminal& term, int* hit_points, int* maximum) {
  const std::string text = term.GetScreenText();
  const size_t at = text.rfind("H: ");
  return at != std::string::npos &&
         std::sscanf(text.c_str() + at + 3, "%d(%d)", hit_points, maximum) == 2;
}

// The experience on the status lines, -1 while none is drawn.
long long ShownExperience(const Terminal& term) {
  const std::string text = term.GetScreenText();
  const size_t at = text.rfind("Exp: ");
  int level = 0;
  long long experience = -1;
  if (at == std::string::npos ||
      std::sscanf(text.c_str() + at + 5, "%d/%lld", &level, &experience) != 2) {
    return -1;
  }
  return experience;
}

TEST(Kills, ANewGameListsNoKills) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  term.SendText(":k");
  ASSERT_TRUE(term.WaitForTexts({"Killed Monsters", "You did not manage to vanquish any monsters."},
                                {kArrivalText}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitFor(
      [&] { return !Contains(term.GetScreenText(), "Killed Monsters") &&
                   Contains(term.GetScreenText(), "Tester"); },
      "the level again"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

TEST(Kills, ACreditedKillLeavesTheVictimsDaggerAndGivesExperience) {
  TempHome home;
  Terminal term(home, Driver({"monster=0,8,5,s", "kill=8,5"}));
  ASSERT_TRUE(term.WaitFor([&] { return ShownExperience(term) > 0; }, "experience for the kill"));
  // The dagger lies where the goblin stood (under its corpse, or under
  // whatever else it carried).
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string row = term.GetRowText(kMapTop + 5);
        return row.size() > 8 && row[8] != '.' && row[8] != 'g' && row[8] != ' ';
      },
      "the goblin's belongings on its square"));
  QuitDriverGame(term);
}

class LevelGain : public testing::TestWithParam<bool> {};

TEST_P(LevelGain, TheLevelRisesAtTheEndOfTheActionAndTheWoundStays) {
  const bool show = GetParam();
  TempHome home;
  Terminal term(home, Driver({"hp=30", "maxhp=40", "exp=next", "skilled",
                              show ? "option=Show_Experience=true"
                                   : "option=Show_Experience=false"}));
  // The status lines are whole once the game reads a command.
  ASSERT_TRUE(term.WaitFor([&] { return ShownExperience(term) > 0 && WaitsForACommand(term); },
                           "the gained experience"));
  EXPECT_EQ(Contains(term.GetScreenText(), "xp]"), show) << term.DescribeScreen();
  term.SendText(".");
  ASSERT_TRUE(term.WaitForTexts({"You gained a level!", "Congratulations! You advance to level 2."}));
  term.SendText(" ");
  // A skill may improve by itself on the way, each with a "(more)".
  ASSERT_TRUE(WaitPassingMore(
      term, [&] { return Contains(term.GetScreenText(), "Choose a skill to improve (1 out of "); },
      "the skill screen"));
  // Pick the first skill until the picks are used up and the closing screen
  // stands. The closing screen's title comes before its prompt: a new title
  // counts only as the next pick's.
  while (!Contains(term.GetScreenText(), kPressSpace)) {
    const std::string title = term.GetRowText(0);
    term.SendText("a");
    ASSERT_TRUE(term.WaitFor(
        [&] {
          const std::string now = term.GetRowText(0);
          return (now != title && Contains(now, "Choose a skill to improve (")) ||
                 Contains(term.GetScreenText(), kPressSpace);
        },
        "the next pick or the closing screen"));
  }
  term.SendText(" ");
  int hit_points = 0;
  int maximum = 0;
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return !Contains(term.GetScreenText(), kPressSpace) &&
               Contains(term.GetScreenText(), "St:10") && WaitsForACommand(term);
      },
      "the level with its status lines"));
  // The status lines settle on the level's own hit points.
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  ASSERT_TRUE(ShownHitPoints(term, &hit_points, &maximum)) << term.DescribeScreen();
  // The driver's 40 hit points and a new level's roll, which adds at least one.
  EXPECT_GT(maximum, 40);
  // The wound stays through the gain; the action's own regeneration may
  // close one point of it.
  EXPECT_GE(maximum - hit_points, 9) << term.DescribeScreen();
  EXPECT_LE(maximum - hit_points, 10) << term.DescribeScreen();
  QuitDriverGame(term);
}

INSTANTIATE_TEST_SUITE_P(Kills, LevelGain, testing::Bool());

TEST(Kills, ABlowToZeroKillsAtTheEndOfTheAction) {
  TempHome home;
  Terminal term(home, Driver({"blow=40"}));
  ASSERT_TRUE(term.WaitForText("M: 0"));
  term.SendText(".");
  ASSERT_TRUE(term.WaitForText("You die..."));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("Game over: end state 2"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
