// The final score and the life summary of a finished game: the factors of
// the endings and of the tutorial, the victory's own formula, a score below
// zero, and the texts the summary writes for the endings.
#include "state/ending_description.h"
#include "session/game_end.h"

#include <gtest/gtest.h>

#include <string>

#include "character/experience.h"
#include "records/game_log.h"
#include "records/highscores.h"
#include "session/character_creation.h"
#include "state/game_modes.h"
#include "session/game_session.h"
#include "tests/session/new_game_fixture.h"
#include "town/quests.h"

namespace varn {
namespace {

// A roguelike Dwarf Fighter named Tester, fresh from the creation.
class GameEndTest : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    Type(std::string("m") + "f" + "a" + " " + test::kTalentMenus + " \r");
    ASSERT_TRUE(RunCharacterCreation());
    Game.GameEndState = kEndDied;
    EndingScoreBonus = 0;
  }

  // The score before the clamp, for the state and mode as they stand.
  static int64_t RawScore() {
    ComputeFinalScore();
    return GetRawFinalScore();
  }

  // The summary's lines, joined by blanks: sentences that wrap stay whole.
  static std::string Summary() {
    ClearGameLog(1);
    WriteLifeSummary();
    std::string text = GameLogAsText();
    ClearGameLog(0);
    for (char& c : text) c = c == '\n' ? ' ' : c;
    return text;
  }
};

TEST_F(GameEndTest, EndingsAndTheTutorialApplyTheirFactors) {
  EndingScoreBonus = 123457;  // a score large enough that every factor shows
  const int64_t died = RawScore();
  ASSERT_GT(died, 0);
  struct Case {
    int state;
    int mode;
    int64_t expected;
  };
  const Case cases[] = {
      {kEndDied, kGameModeTutorial, died / 10},
      {kEndSacrificed, kGameModeRoguelike, died / 20},
      {kEndSelfSacrifice, kGameModeRoguelike, died * 2},
      {kEndChaosGod, kGameModeRoguelike, died * 4},
      {kEndChaosGodWithWeapon, kGameModeRoguelike, died * 5},
      {kEndCutOffFromCreation, kGameModeRoguelike, died / 2},
      {kEndSelfSacrifice, kGameModeTutorial, died * 2 / 10},
  };
  for (const Case& c : cases) {
    Game.GameEndState = c.state;
    Game.GameMode = c.mode;
    EXPECT_EQ(RawScore(), c.expected) << "state " << c.state << ", mode " << c.mode;
    EXPECT_EQ(GetFinalScore(), c.expected);
  }
}

TEST_F(GameEndTest, AVictoryWithOneSaveIsScoredByItsTurns) {
  Game.GameEndState = kEndLeft;
  const int64_t left = RawScore();
  Game.Misc.ChaosIncursionStopped = 1;
  Game.SaveCount = 1;
  Game.Vitals.turnCounter = 30000;
  // Stopping the incursion without divine help is a deed of its own.
  const int64_t base = left + 1000 * std::max(0, 250 - GetPCMaxHitPoints()) + 100000;
  EXPECT_EQ(RawScore(), ((base * 2) + 500 * (80000 - 30000)) * 2 + 10000000);
  // From 80,000 turns on the turns add nothing.
  Game.Vitals.turnCounter = 80000;
  EXPECT_EQ(RawScore(), base * 4 + 10000000);
}

TEST_F(GameEndTest, TheEldersQuestsCountOnceOneIsGivenOrDone) {
  Quests().ElderQuestState = -1;
  const int64_t none = RawScore();
  struct Case {
    int quest;
    int completed;
    int64_t added;
  };
  const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {0, 1, 5000}, {2, 0, 15000}, {2, 1, 15000}};
  for (const Case& c : cases) {
    Quests().ElderQuestState = c.quest;
    Quests().ElderQuestWords[3] = c.completed;
    EXPECT_EQ(RawScore(), none + c.added) << "quest " << c.quest << ", completed " << c.completed;
  }
}

TEST_F(GameEndTest, ANegativeScoreIsListedAsZeroAndOwnedUpToInTheSummary) {
  Game.Corruption.corruptionPoints = 4000LL * 1000;  // 20,000 points off for a Fighter
  ComputeFinalScore();
  const int64_t raw = GetRawFinalScore();
  ASSERT_LT(raw, 0);
  EXPECT_EQ(GetFinalScore(), 0);
  const std::string summary = Summary();
  EXPECT_NE(summary.find("He scored 0 points."), std::string::npos) << summary;
  EXPECT_NE(summary.find("[OK, to be honest: He scored " + std::to_string(raw) + " points!]"),
            std::string::npos)
      << summary;
}

TEST_F(GameEndTest, WordsFromASavedGameCannotOverflowTheScore) {
  Game.Corruption.corruptionPoints = INT64_MAX;
  Game.Vitals.PCScoreExperience = INT64_MAX;
  Game.Misc.GodFavor[0] = Game.Misc.GodFavor[1] = Game.Misc.GodFavor[2] = INT64_MIN;
  ComputeFinalScore();
  EXPECT_EQ(GetFinalScore(), 0);
  EXPECT_LT(GetRawFinalScore(), 0);
}

TEST_F(GameEndTest, TheSummaryTellsEachEndingItsOwnWay) {
  struct Case {
    int state;
    int stopped;
    const char* ending;  // the sentence of how the game ended
    const char* heading;  // "" for none
  };
  const Case cases[] = {
      {kEndQuit, 0, "Tester, the high elven archer, quit prematurely.", ""},
      {kEndLeft, 0, "left the Vuzirara Chain never to come back.", ""},
      {kEndLeft, 1, "saved the world with his brave efforts and became a great ruler without even "
                    "stopping to save himself.",
       "His further life:"},
      {kEndChaosGod, 0, "managed to become a ChAoS gOd.", "His further life:"},
      {kEndChaosGodWithWeapon, 0, "managed to become the ultimate ChAoS gOd.",
       "His further existence:"},
      {kEndChaosServantToo, 0, "died (after saving his world).", "His further life:"},
      {kEndSelfSacrifice, 0, "thusly ending his existence.", "His further fate:"},
      {kEndDied, 1, "(after winning).", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Game.GameEndState = kEndStillPlaying;
    SetEndingDescription(c.state == kEndQuit ? "quit prematurely" : "was slain");
    Game.GameEndState = c.state;
    Game.Misc.ChaosIncursionStopped = c.stopped;
    ComputeFinalScore();
    const std::string first = Summary();
    // The summary is written twice per game, the same both times.
    EXPECT_EQ(Summary(), first);
    EXPECT_NE(first.find(c.ending), std::string::npos) << first;
    if (*c.heading != '\0') {
      EXPECT_NE(first.find(std::string(30, ' ') + c.heading), std::string::npos) << first;
    } else {
      EXPECT_EQ(first.find(" further "), std::string::npos) << first;
    }
    EXPECT_NE(first.find("He scored "), std::string::npos) << first;
  }
}

TEST_F(GameEndTest, AQuitKeepsItsEndingWordsAndANameIsNeverAFormat) {
  SetEndingDescription("quit prematurely");
  Game.GameEndState = kEndQuit;
  SetEndingDescription("was killed by a goblin");
  EXPECT_EQ(GetEndingDescription(), "quit prematurely");
  Game.GameEndState = kEndDied;
  SetEndingDescription("was killed by %s%n the 100% goblin");
  EXPECT_EQ(GetEndingDescription(), "was killed by %s%n the 100% goblin");
  const std::string long_text(400, 'x');
  SetEndingDescription(long_text.c_str());
  EXPECT_EQ(GetEndingDescription().size(), 300u);
}

// A quit is entered only with Quitters_Allowed and then ends without a word;
// a death that an empty list did not take (a score of 0 never enters) is
// told the one point it needed, which waits for a key.
TEST_F(GameEndTest, AGameTheListDidNotTakeIsToldWhatItNeeded) {
  SetConfigValue("Quitters_Allowed", "false", true);
  Game.GameEndState = kEndQuit;
  ComputeFinalScore();
  EXPECT_EQ(EnterHighscore(), 0);
  ReportGameOver(0);
  Game.GameEndState = kEndDied;
  HighscoreEntryValues values;
  values.text1 = "Tester. L1 dwarf fighter (M).";
  EXPECT_FALSE(AddHighscoreEntry(nullptr, 0, values));
  EXPECT_EQ(ScoreNeededForHighscore(), 1);
  Type(" ");
  ReportGameOver(0);
}

}  // namespace
}  // namespace varn
