// A fight in the real game: a new character stands on the first level of
// the main dungeon with a goblin in sight (the level built for the test:
// tests/support/first_level_scene.h) and fights it there. A Fighter steps
// into it until it is slain, which earns experience and a line in the list
// of kills; a Wizard who only waits beside it is killed, and the game ends
// back at the main menu. Every turn, the hit points on the status line fall
// by exactly the damage the goblin's hits reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/first_level_scene.h"
#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// No fight here lasts this long; it only stops a test whose fight stalls.
constexpr std::chrono::seconds kLongestFight{60};

int ShownHitPoints(const Terminal& term) { return StatusValue(term, "H:"); }

// The experience points after the level on the status line ("Exp: 1/30").
int ShownExperience(const Terminal& term) {
  const std::string screen = term.GetScreenText();
  const size_t label = screen.rfind("Exp: ");
  const size_t slash = label == std::string::npos ? label : screen.find('/', label);
  return slash == std::string::npos ? -1 : std::atoi(screen.c_str() + slash + 1);
}

bool ShowsGoblin(const Terminal& term) { return GlyphSquare(term, 'g').first >= 0; }

// The game of the new character that SaveBesideTheGoblin saved, loaded on
// the first dungeon level with the goblin in sight, and the moves counter
// on the status line in place of the speed.
void LoadBesideTheGoblin(Terminal& term) {
  ASSERT_TRUE(ReachLoadedGame(term, "Tester"));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor(
      [&] { return Contains(term.GetRowText(term.rows() - 2), "D: 1") && ShowsGoblin(term); },
      "the goblin on the first dungeon level"));
}

::testing::AssertionResult SaveBesideTheGoblin(const TempHome& home, const char* profession) {
  return SaveOnTheFirstLevel(home, DriverProgram("first_level_save"), {.profession = profession},
                             "goblin");
}

struct Fight {
  std::string messages;  // each turn's messages, a line per turn
  bool goblin_slain = false;
  bool pc_died = false;
};

// Turns until one of the two dies: a step into the goblin while `attack`
// and the map shows it, else waiting. A death ends the game: its summary
// comes up.
void FightUntilOneDies(Terminal& term, bool attack, Fight* fight) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestFight;
  bool bleeding = false;
  // The status line is only whole once the game waits for a command: a
  // window just closed may still be redrawing it.
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the first command of the fight"));
  while (!fight->goblin_slain && !fight->pc_died) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << fight->messages;
    const int moves = ShownMoves(term);
    const int hit_points = ShownHitPoints(term);
    const std::string key = attack ? StepTowards(term, GlyphSquare(term, 'g')) : ".";
    std::string messages;
    ASSERT_TRUE(PlayTurn(term, key, moves, kSummaryTitle, &messages));
    fight->messages += messages + "\n";
    fight->goblin_slain = Contains(messages, "and slay") || Contains(messages, "mangled heap!");
    fight->pc_died = Contains(messages, "You die...");
    if (fight->pc_died) {
      ASSERT_TRUE(term.WaitForText(kSummaryTitle));
    } else if (!bleeding && !BleedsAfter(false, messages) &&
               !Contains(messages, "The bleeding stops.")) {
      EXPECT_TRUE(LossMatchesDamage(hit_points - ShownHitPoints(term), messages));
    }
    bleeding = BleedsAfter(bleeding, messages);
  }
}

// A blow that lands may still not get through the armour, one that finds a
// weak spot says so, and a shield may take one that misses.
void ExpectTheGoblinsBlows(const std::string& messages) {
  EXPECT_TRUE(FindsMatch(messages,
                         "The goblin (misses you\\.|fails to hurt you\\.|"
                         "((punches through your armor|targets a vital spot) and )?"
                         "(critically )?hits you for [0-9]+ damage\\.)|"
                         "You (block the goblin|deflect the attack of the goblin)\\."))
      << messages;
}

TEST(DungeonFight, AFighterStepsIntoTheGoblinUntilItIsSlain) {
  TempHome home;
  ASSERT_TRUE(SaveBesideTheGoblin(home, "Fighter"));
  Terminal term(home, {.arguments = {"-l", "Tester"}});
  LoadBesideTheGoblin(term);
  if (HasFatalFailure()) return;
  const int experience = ShownExperience(term);
  Fight fight;
  FightUntilOneDies(term, true, &fight);
  ASSERT_TRUE(fight.goblin_slain) << fight.messages;
  EXPECT_TRUE(Contains(fight.messages, "You hit the goblin") ||
              Contains(fight.messages, "You miss the goblin."))
      << fight.messages;
  ExpectTheGoblinsBlows(fight.messages);
  ASSERT_TRUE(term.WaitFor([&] { return !ShowsGoblin(term); }, "the goblin gone"));
  ASSERT_TRUE(term.WaitFor([&] { return ShownExperience(term) > experience; },
                           "more experience than " + std::to_string(experience)));
  term.SendText(":k");
  ASSERT_TRUE(term.WaitForTexts({"Killed Monsters", "1 goblin"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Killed Monsters"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// Once the goblin is in sight, the look mode's 'M' shows the page of its
// kind, and after the fight '&' tells of the kill.
TEST(DungeonFight, TheMemoryOfGoblinsGrowsFromLookingAndFighting) {
  TempHome home;
  ASSERT_TRUE(SaveBesideTheGoblin(home, "Fighter"));
  Terminal term(home, {.arguments = {"-l", "Tester"}});
  LoadBesideTheGoblin(term);
  if (HasFatalFailure()) return;

  constexpr const char* kTitle = "<<<<<--- Goblins (g) --->>>>>";
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({"You see...", "You."}));
  // '+' goes from monster to monster in sight; other monsters may come first.
  std::string looked;
  for (int monster = 0; monster < 8 && !Contains(looked, "| A goblin"); ++monster) {
    const std::string before = looked;
    term.SendText("+");
    ASSERT_TRUE(term.WaitFor(
        [&] {
          looked = term.GetScreenText();
          return Contains(looked, "[M]onster memory.") && looked != before;
        },
        "the next monster in the look window"));
  }
  ASSERT_TRUE(Contains(looked, "| A goblin")) << looked;
  term.SendText("M");
  ASSERT_TRUE(term.WaitForTexts({kTitle, "[Z] - Exit"}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({"You see...", "| A goblin"}, {kTitle}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("You see..."));

  Fight fight;
  FightUntilOneDies(term, true, &fight);
  ASSERT_TRUE(fight.goblin_slain) << fight.messages;
  term.SendText("&");
  ASSERT_TRUE(term.WaitForText("What do you want to remember"));
  term.SendText("goblin\r");
  ASSERT_TRUE(term.WaitForTexts({kTitle, "So far you have killed but one goblin.", "[Z] - Exit"}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kTitle));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(DungeonFight, AWizardWhoOnlyWaitsBesideTheGoblinDiesAndLeavesNoSaveBehind) {
  TempHome home;
  ASSERT_TRUE(SaveBesideTheGoblin(home, "Wizard"));
  Terminal term(home, {.arguments = {"-l", "Tester"}});
  LoadBesideTheGoblin(term);
  if (HasFatalFailure()) return;
  // The copies a dead character might have left: none may be loaded again.
  const std::string folder = home.data() + "/savedg/";
  const std::vector<std::string> copies = {"Tester.bak", "Tester.emg", "Tester.au1", "Tester.au2",
                                           "Tester.au3", "Tester.au4", "Tester.au5"};
  for (const std::string& copy : copies) WriteFileText(folder + copy, "VARN");
  WriteFileText(folder + "Other.bak", "VARN");
  Fight fight;
  FightUntilOneDies(term, false, &fight);
  ASSERT_TRUE(fight.pc_died) << fight.messages;
  ExpectTheGoblinsBlows(fight.messages);
  ASSERT_TRUE(term.WaitForText("Tester, the human wizard, "));
  term.SendText("z");
  ASSERT_TRUE(PassHighscoreScreens(term));
  ASSERT_TRUE(term.WaitForTexts(
      {"| RIP |", "You are dead, do you want to", "[d] display the last messages before your death,"}));
  for (const std::string& copy : copies) EXPECT_NE(access((folder + copy).c_str(), F_OK), 0) << copy;
  EXPECT_EQ(access((folder + "Other.bak").c_str(), F_OK), 0);
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
