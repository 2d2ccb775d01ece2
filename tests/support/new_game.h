// Starting a new game in the real binary: a character of the chosen race
// and profession (and gender, name) made through the real creation screens,
// for end-to-end tests that begin on the first level.
//
//   varn::test::TempHome home;
//   varn::test::Terminal term(home);
//   ASSERT_TRUE(varn::test::ReachMainMenu(term));
//   ASSERT_TRUE(varn::test::CreateNewCharacter(term, {.race = "Dwarf", .profession = "Priest"}));
//   ... the PC stands on the first level and the game waits for a command ...
//   ASSERT_TRUE(varn::test::QuitGameToMainMenu(term));
//
// The creation answers only the screens it chooses on: the attribute method
// screen (shown with the option Questioned_Attributes) is not answered, and
// the option Name would skip the name screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {

// The message of every new game's first turn.
inline constexpr const char* kArrivalText =
    "You have entered the Vuzirara Chain across a treacherous mountain pass.";
inline constexpr const char* kNamePrompt = "What is your name?";
inline constexpr const char* kProloguePrompt = "[Press SPACE to continue or ENTER to skip]";
// The talent menu of a new character that chooses its talents (talent
// option 2, the roguelike game's default).
inline constexpr const char* kOneTalentTitle = "Choose one talent";
inline constexpr const char* kSeveralTalentsTitle = "Choose a talent (";

struct NewCharacter {
  // 'r' a roguelike game; 't' the tutorial, whose character is always a
  // human Fighter (race and profession are then not used).
  char mode = 'r';
  // 'm', 'f', or ' ' for Fate.
  char gender = 'm';
  // As the creation screens list them ("Dark Elf", "Chaos Knight").
  std::string race = "Human";
  std::string profession = "Fighter";
  std::string name = "Tester";
  // Answers one talent menu of a character that chooses its talents; the
  // screen must change afterwards. Unset: the first entry is taken.
  std::function<::testing::AssertionResult(Terminal&)> answer_talent_menu{};
  // When set, the screens of the hint windows closed in the first turn are
  // added here.
  std::string* hint_screens = nullptr;
};

// From the main menu, waiting for its key, to the first level: the wizard's
// screens, the summary and story, the talent menus (the first entry of
// each), the name, the prologue (skipped with Enter). Returns once the PC
// ('@', unless it starts unseen) and its name on the status line are drawn
// and the arrival message shows: the game waits for a command.
::testing::AssertionResult CreateNewCharacter(Terminal& term, const NewCharacter& character = {});

// From the tunnel where a new game starts down to the first dungeon level,
// until the game reads a command there: what the level has to say on
// arrival (a danger sensed, a sound heard) and the tutorial's hint windows
// are passed on the way, since they depend on what the seed drew.
::testing::AssertionResult GoDownTheTunnel(Terminal& term);

// The moves on the status line once the dynamic display counts them
// (":t1"); -1 while it shows none.
int StatusLineMoves(const std::string& screen);
// The same for the screen as it stands.
int ShownMoves(const Terminal& term);
::testing::AssertionResult WaitForMoves(Terminal& term, int moves);
// A free command leaves the counter where it was: once its answer stands
// and nothing more is drawn until the next key, the counter reads `moves`.
void ExpectNoTimePassed(Terminal& term, int moves);
// Under a driver that runs the game's turn loop (the player-turn driver and
// its kin): quits with Q and y, passes the driver's "Game over" and waits
// for the program to end well.
void QuitDriverGame(Terminal& term);
// From the start of the program: a new tutorial Fighter of the name whose
// status line counts the moves, waiting for a command at 0 moves.
::testing::AssertionResult StartTutorialFighterCountingMoves(Terminal& term,
                                                             const std::string& name);

inline constexpr const char* kSummaryTitle = "Game Summary for '";
inline constexpr const char* kEndMenuChoice = ", do you want to";
inline constexpr const char* kHallOfFame = "HALL OF FAME (";
inline constexpr const char* kNotIntoTheHighscore = "You didn't make it into the highscore.";

// From the end of the game summary to the end-of-game menu: the hall of
// fame is closed and the notice of a game that did not enter it passed.
::testing::AssertionResult PassHighscoreScreens(Terminal& term);

// The dynamic display switched to the moves counter ("M: ") and the map and
// status lines drawn again: every command typed before has been carried out.
::testing::AssertionResult ShowMovesCounter(Terminal& term);

// A new tutorial character of the name, made in `home` and saved at once;
// the program has ended.
void SaveNewTutorialCharacter(const TempHome& home, const std::string& name);

// From the first level back to the main menu: the quit command, confirmed,
// the game summary closed and the end-of-game menu left with `e`.
::testing::AssertionResult QuitGameToMainMenu(Terminal& term);
// From the game summary of an ended game (a quit or a death) to the main
// menu, through the end-of-game menu.
::testing::AssertionResult LeaveGameEnd(Terminal& term);

}  // namespace varn::test
