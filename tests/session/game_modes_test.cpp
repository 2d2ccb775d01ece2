// Game-mode names and predicates, quit causes, and which endings count as a
// win or a death.
#include "state/game_modes.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "tests/support/death_test.h"

namespace varn {
namespace {

using test::LiteralPattern;
using test::QuietFailure;

// The mode number is the index into both arrays, so their order has to follow the numbers 0 to 6.
TEST(GameModes, EveryModeHasItsNameAndItsPredicate) {
  const char* names[] = {"Tutorial Game",  "Roguelike Game",  "Exploration Game", "Network Game",
                         "Challenge Game", "Customized Game", "Standard Game"};
  bool (*const predicates[])() = {IsTutorialGame,   IsRoguelikeGame, IsExplorationGame,
                                  IsNetworkGame,    IsChallengeGame, IsCustomizedGame,
                                  IsStandardGame};
  for (int mode = 0; mode < 7; ++mode) {
    EXPECT_EQ(GameModeName(mode), names[mode]);
    Game.GameMode = mode;
    // Tries all seven predicates in each mode: exactly one may hold, and it must be the mode's
    // own.
    for (int other = 0; other < 7; ++other) EXPECT_EQ(predicates[other](), other == mode);
  }
  // One below the range, the first past it and one far outside all get the fallback name.
  for (int mode : {-1, 7, 100}) {
    EXPECT_EQ(GameModeName(mode), "*** Unknown Specific Game Mode ***");
  }
}

TEST(GameModes, EndStatesGiveTheirQuitCauseWinAndDeath) {
  struct Case {
    int state;
    int incursion_stopped;
    const char* cause;
    bool win;
    bool death;
  };
  // State 1 gives Left or Won depending on whether the incursion was stopped. The three results
  // are independent: state 6 has the cause Died and is a win but no death, while 9 and 10 are
  // both.
  const Case cases[] = {
      {0, 0, "Died", false, false},      {1, 0, "Left", false, false},
      {1, 1, "Won", true, false},        {2, 0, "Died", false, true},
      {3, 0, "Quit", false, false},      {4, 0, "Died", false, false},
      {5, 0, "Died", false, true},       {6, 0, "Died", true, false},
      {7, 0, "Died", false, true},       {8, 0, "Ascended", true, false},
      {9, 0, "Died", true, true},        {10, 0, "Died", true, true},
      {11, 0, "Ascended", true, false},  {12, 0, "Ascended", true, false},
      {13, 0, "Died", false, false},     {14, 0, "Died", false, true},
      {15, 0, "Died", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Starts from a fresh state, so that nothing set for one row reaches the next.
    Game = GameState();
    // With 0 hit points each row would count as a death, whatever its state.
    Game.Vitals.hitPoints = 10;
    Game.GameEndState = c.state;
    Game.Misc.ChaosIncursionStopped = c.incursion_stopped;
    EXPECT_EQ(QuitCauseName(), c.cause);
    EXPECT_EQ(IsWinningEnding(), c.win);
    EXPECT_EQ(IsDeathEnding(), c.death);
  }
  // Exactly 0 hit points is a death whatever the state says.
  Game.GameEndState = 3;
  // State 3 is no death in the table above, so the hit points alone decide here.
  Game.Vitals.hitPoints = 0;
  EXPECT_TRUE(IsDeathEnding());
  // Only 0 itself counts; at -3 the state decides again.
  Game.Vitals.hitPoints = -3;
  EXPECT_FALSE(IsDeathEnding());
}

TEST(GameModesDeathTest, AStateOutsideTheTableHasNoQuitCause) {
  // The table ends at 15, so 16 is the first state without a cause.
  Game.GameEndState = 16;
  // The call ends the program with code 1, so it runs in a child process; QuietFailure has to come
  // first there.
  EXPECT_EXIT((QuietFailure(), QuitCauseName()), testing::ExitedWithCode(1),
              LiteralPattern("Trying to get an illegal quit cause (16)."));
}

}  // namespace
}  // namespace varn
