// The player's turn and the dispatcher: which commands take time, what a PC
// that cannot act does, the guards of the dispatcher itself, the tactic
// commands, quitting, and when the auto-save runs.
#include "commands/player_turn.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/message_line.h"
#include "core/windows.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "session/saved_games.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

using test::CommandTest;

struct TurnCase {
  const char* name;
  const char* keys;
  bool takes_time;
  const char* message;  // part of what the turn printed, or "" for nothing
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class OneTurn : public CommandTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(OneTurn, TakesTimeOnlyForActionsAndCountsOnlyThose) {
  const TurnCase& c = GetParam();
  Type(c.keys);
  const int turns = Game.Vitals.turnCounter;
  EXPECT_EQ(PlayTurn(), c.takes_time);
  EXPECT_EQ(Game.Vitals.turnCounter, turns + (c.takes_time ? 1 : 0));
  const std::string printed = Messages();
  if (c.message[0] == '\0') {
    EXPECT_EQ(printed, "");
  } else {
    EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OneTurn,
    testing::Values(
        TurnCase{"Wait", ".", true, ""},
        TurnCase{"StepOntoFloor", "6", true, ""},
        TurnCase{"UnboundKeyIsSilentByDefault", "y", false, ""},
        TurnCase{"ChangeTacticAborted", "TZ", false, ""},
        TurnCase{"ChangeTacticToBerserker", "T1", false, "Current tactic: Berserker ("},
        TurnCase{"NothingToSacrifice", "O", false, "You probably could sacrifice yourself."},
        TurnCase{"QuitDeclined", "Qn", false, ""},
        TurnCase{"RepeatWithoutRecordedKeys", "'", false, "No keys recorded."},
        TurnCase{"NoChallengeGame", "\x03", false, "[You only can use this command when you actually are playing a challenge game.]"},
        TurnCase{"NoCompanions", ":c", false, "There are no companions accompanying you."},
        TurnCase{"NotCorrupted", "\\", false, "You are not yet corrupted."}),
    [](const testing::TestParamInfo<TurnCase>& param) { return std::string(param.param.name); });

TEST_F(CommandTest, UnknownKeysAreNamedOnlyWithTheOption) {
  SetConfigValue("Show_Unknown_Commands", "true", true);
  Type("y");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Messages(), "Unknown command 'y', press ? for help.");
}

TEST_F(CommandTest, AParalysedPCReadsNoKeyAndTheTurnCounts) {
  Game.StatusCounters.paralysis = 5;
  const int turns = Game.Vitals.turnCounter;
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Game.Vitals.turnCounter, turns + 1);
  EXPECT_TRUE(test::command_keys.empty());
}

TEST_F(CommandTest, RepeatingIsRefusedWhileStunned) {
  Game.StatusCounters.stun = 5;
  Type("'");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Messages(), "Not while stunned.");
  EXPECT_EQ(RepeatingCommand, 0);
}

TEST_F(CommandTest, QuittingEndsTheGameAsQuitInATimedAction) {
  SetEndingDescription("was killed by a rat");
  AddGhostCreationBonus(5);
  Type("Qy");
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Game.GameEndState, 3);
  // Whatever an earlier blow added, a quitter leaves no ghost.
  EXPECT_EQ(GhostCreationBonus(), -10000);
}

TEST_F(CommandTest, LiteracyFollowsTheSkill) {
  struct Case {
    int skill;
    const char* answer;
  };
  for (const Case& c : {Case{0, "You are illiterate."}, Case{1, "You are somewhat literate."},
                        Case{79, "You are somewhat literate."}, Case{80, "You are literate."}}) {
    ClearPCSkills();
    if (c.skill > 0) LearnPCSkill(kSkillLiteracy, c.skill);
    ASSERT_EQ(GetPCSkill(kSkillLiteracy), c.skill);
    Type("Lz");
    EXPECT_FALSE(PlayTurn());
    EXPECT_EQ(InfoBoxWindow->title, "Check literacy");
    EXPECT_EQ(InfoBoxWindow->lines.at(1), c.answer) << c.skill;
  }
}

// A level change leaves the auto-save due; the turn that read the next
// command has cleared it again.
TEST_F(CommandTest, NoAutoSaveWithoutALevelChangeHoweverLongAgo) {
  Game.AutoSaveInterval = 50;
  Game.Vitals.turnCounter = 500;
  AutoSaveDue = 1;
  Type(".");
  PlayTurn();
  EXPECT_EQ(Messages().find("Saving backup copy"), std::string::npos);
}

TEST_F(CommandTest, TheAutoSaveComesAfterALevelChangeMoreThanAnIntervalLater) {
  test::TempHome home;
  SetUpUserFolders();
  struct Case {
    int interval;
    int turn;
    int last;
    int due;
    bool saves;
  };
  for (const Case& c : {Case{50, 100, 49, 1, true}, Case{50, 100, 50, 1, false},
                        Case{50, 100, 0, 0, false}, Case{0, 100, 0, 1, false}}) {
    Game.AutoSaveInterval = c.interval;
    Game.Vitals.turnCounter = c.turn;
    LastAutoSaveTurn = c.last;
    AutoSaveDue = c.due;
    AutoSaveIfDue();
    const std::string printed = Messages();
    EXPECT_EQ(printed.find("[Saving backup copy '" + ShownFileName("Ferrin.au1") + "'. Please stand by.]") == 0,
              c.saves)
        << c.turn - c.last << ": " << printed;
    EXPECT_EQ(AutoSaveDue, c.due != 0 && !c.saves ? 1 : 0);
    EXPECT_EQ(LastAutoSaveTurn, c.saves ? c.turn : c.last);
  }
}

// The options menu's help for the interval tells the auto-save the game
// makes: none however long the PC stays on one level, and at a change of
// level the backup copy that the game's own message names.
TEST_F(CommandTest, TheAutoSaveIntervalsHelpTellsWhenAndWhatTheGameSaves) {
  test::TempHome home;
  SetUpUserFolders();
  const std::string help = OptionDefinitionTable[FindOption("Auto_Save_Interval")].description;
  Game.AutoSaveInterval = 50;
  Game.Vitals.turnCounter = 1000;
  LastAutoSaveTurn = 0;
  AutoSaveDue = 0;
  AutoSaveIfDue();
  ASSERT_EQ(Messages(), "") << "twenty intervals on one level";
  AutoSaveDue = 1;  // as a change of level leaves it
  AutoSaveIfDue();
  const std::string printed = Messages();
  const std::string opening = "[Saving ";
  ASSERT_EQ(printed.rfind(opening, 0), 0u) << printed;
  const std::string saved = printed.substr(opening.size(), printed.find(" '") - opening.size());
  EXPECT_NE(help.find(saved), std::string::npos) << saved << " / " << help;
  EXPECT_NE(help.find("change level"), std::string::npos) << help;
  EXPECT_NE(help.find("turns"), std::string::npos) << help;
}

TEST_F(CommandTest, MindcraftIsForMindcraftersOnly) {
  Game.Identity.classIndex = kFighter;
  CommandId command = 93;
  Game.PCActionTookTime = 1;
  EXPECT_EQ(DispatchCommand(&command), 0);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(Messages(), "You must be a mindcrafter to do so.");
}

// The seven tactic keys set their tactic at once, name it and take no time;
// the tactic menu sets the one chosen.
TEST_F(CommandTest, TheTacticCommandsSetTheTacticWithoutTime) {
  const char* const names[] = {"Berserker", "Very aggressive", "Aggressive", "Normal",
                               "Defensive", "Very defensive",  "Coward"};
  for (int tactic = 0; tactic < 7; ++tactic) {
    Game.Misc.tactic = tactic == 3 ? 0 : 3;
    CommandId command = 94 + tactic;
    Game.PCActionTookTime = 1;
    EXPECT_EQ(DispatchCommand(&command), 0);
    EXPECT_EQ(Game.PCActionTookTime, 0);
    EXPECT_EQ(Game.Misc.tactic, tactic);
    EXPECT_EQ(Messages().rfind(std::string("Current tactic: ") + names[tactic] + " (", 0), 0u)
        << names[tactic];
  }
  Game.Misc.tactic = 3;
  Type("T7");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Game.Misc.tactic, 6);
  // The tactic in use is no choice in the menu: its digit changes nothing.
  Type("T7Z");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Game.Misc.tactic, 6);
}

}  // namespace
}  // namespace varn
