// The weekly challenge game on a fixed clock: the week's setup, its scales,
// the challenge log and the high-score list's one entry a week, the code
// text and the explanation shown by Ctrl-c.
#include "records/challenge_game.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <type_traits>

#include "character/player_character.h"
#include "core/folders.h"
#include "core/json.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/windows.h"
#include "records/highscores.h"
#include "state/game_state.h"
#include "session/game_state_chunk.h"
#include "state/genders.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

using test::CommandTest;

// A rule is asked for by its name: a bare number does not compile.
static_assert(!std::is_invocable_v<decltype(&HasChallengeRule), int>);

// Every word of a setup, for comparing two.
std::string Describe(const ChallengeSetup& s) {
  // Groups are divided by colons and numbers by spaces, so two setups give the same text exactly
  // when all their numbers agree.
  std::string text = std::to_string(s.year) + "/" + std::to_string(s.week) + " " +
                     std::to_string(s.race) + " " + std::to_string(s.profession) + " " +
                     std::to_string(s.gender) + " " + std::to_string(s.birthday) + " " +
                     std::to_string(s.ruleFlags) + " :";
  for (int32_t value : s.attributes) text += " " + std::to_string(value);
  text += " :";
  for (int32_t value : s.rolls) text += " " + std::to_string(value);
  text += " :";
  // to_string turns the byte into a number. Adding the uint8_t to the string directly would append
  // it as a character.
  for (uint8_t value : s.levels) text += " " + std::to_string(value);
  return text;
}

// Runs the challenge code in challenge mode, with its log and high scores kept in a temporary
// home. Tests either let a faked date draw the setup or write one by hand with UseSetup, then call
// the scales, texts and counters that read it. Several switch the mode to roguelike at the end, to
// show that the setup has no effect outside a challenge.
class ChallengeGame : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    SetPathSlot(DataFolder, home_.home());
    SetPathSlot(BaseFolder, home_.home());
    Game.GameMode = kGameModeChallenge;
  }
  void TearDown() override {
    // The temporary home goes away with the fixture, so the folders must stop pointing to it.
    SetPathSlot(DataFolder, "");
    SetPathSlot(BaseFolder, "");
    CommandTest::TearDown();
  }

  // A setup with the given levels and rules and everything else plain.
  static void UseSetup(const int (&levels)[kChallengeLevelCount], int rules) {
    ChallengeSetup& setup = ChallengeState();
    // Clears what an earlier case left, so race, profession, gender, birthday and rolls are all
    // zero.
    setup = ChallengeSetup{};
    setup.year = 2026;
    setup.week = 3;
    for (int i = 0; i < kChallengeLevelCount; ++i) setup.levels[i] = static_cast<uint8_t>(levels[i]);
    setup.ruleFlags = rules;
  }

  test::TempHome home_;
};

TEST_F(ChallengeGame, EveryPlayerOfAWeekGetsTheSameSetupAndTheNextWeekAnother) {
  // Days count from 0, so 8 January is day 7 and 7 / 7 = 1. The 14th is day 13 and still falls in
  // week 1, while the 15th is day 14 and starts week 2.
  FakeDate(2026, 1, 8);  // day 7: week 1
  SetUpChallengeGame(Game);
  const std::string first = Describe(ChallengeState());
  EXPECT_EQ(ChallengeState().week, 1);
  EXPECT_EQ(ChallengeState().year, 2026);
  // Another player, later in the same week, whatever the generator did since.
  ResetGameState();
  Game.GameMode = kGameModeChallenge;
  // An arbitrary generator state: the setup must seed the generator from the week itself, or two
  // players would draw different games.
  SeedLcg(12345);
  FakeDate(2026, 1, 14);
  SetUpChallengeGame(Game);
  EXPECT_EQ(Describe(ChallengeState()), first);

  ResetGameState();
  Game.GameMode = kGameModeChallenge;
  FakeDate(2026, 1, 15);
  SetUpChallengeGame(Game);
  EXPECT_EQ(ChallengeState().week, 2);
  EXPECT_NE(Describe(ChallengeState()), first);
  const ChallengeSetup& setup = ChallengeState();
  for (int a = 0; a < kAttributeCount; ++a) {
    EXPECT_GE(setup.attributes[a], RaceAttributeBase(setup.race, a));
  }
  // A level runs from 0 to 6, with 3 as the ordinary game in the scales tested below.
  for (uint8_t level : setup.levels) EXPECT_LE(level, 6);
  for (int32_t roll : setup.rolls) EXPECT_TRUE(roll >= 0 && roll < 100) << roll;
}

TEST_F(ChallengeGame, TheFirstOfJanuaryIsWeekZeroShownAsWeekOne) {
  FakeDate(2027, 1, 1);
  SetUpChallengeGame(Game);
  EXPECT_EQ(ChallengeState().week, 0);
  // The argument picks the wording: 1 describes a game being played, 0 one still to come. Both
  // show the stored week plus one.
  EXPECT_NE(ChallengeExplanationText(1).find("In week 1 of the year 2027 you are playing "),
            std::string::npos);
  EXPECT_NE(ChallengeExplanationText(0).find("In week 1 of the year 2027 you will be playing "),
            std::string::npos);
}

TEST_F(ChallengeGame, TheHoursLeftCountToTheEndOfSunday) {
  FakeDate(2026, 3, 11);  // a Wednesday, at noon
  // At noon 11 whole hours follow the current one today, and Thursday to Sunday add 4 * 24, which
  // makes 107. On the Sunday itself just the 11 remain.
  EXPECT_EQ(HoursLeftInWeek(), 11 + 4 * 24);
  FakeDate(2026, 3, 15);  // a Sunday
  EXPECT_EQ(HoursLeftInWeek(), 11);
}

TEST_F(ChallengeGame, ASavedChallengeLoadedAWeekLaterKeepsItsWeek) {
  FakeDate(2026, 3, 2);
  SetUpChallengeGame(Game);
  const std::string setup = Describe(ChallengeState());
  // 2 March is day 60, so the week is 60 / 7 = 8. The game is loaded on day 67, when the calendar
  // says 9.
  const int week = ChallengeState().week;
  StringSink saved;
  ASSERT_TRUE(SaveGameStateChunk(saved));
  ResetGameState();
  FakeDate(2026, 3, 9);
  StringSource source(saved.bytes());
  ASSERT_TRUE(LoadGameStateChunk(source, 0));
  EXPECT_EQ(Describe(ChallengeState()), setup);
  int year_now, week_now;
  // In a challenge game the answer comes from the loaded setup and not from the clock.
  ChallengeWeek(year_now, week_now);
  EXPECT_EQ(week_now, week);
  // Drawing again, as the reader of the oldest saves does, keeps the week.
  SetUpChallengeGame(Game);
  EXPECT_EQ(Describe(ChallengeState()), setup);
  // Outside a challenge game the week is today's.
  Game.GameMode = kGameModeRoguelike;
  ChallengeWeek(year_now, week_now);
  EXPECT_EQ(week_now, week + 1);
}

TEST_F(ChallengeGame, CorruptionFollowsTheWeeksLevel) {
  struct Case {
    int level;
    int64_t gain;
    int64_t scaled;
  };
  // Levels 0 to 6 turn a gain of 10 into 0, 2, 7, 10, 15, 20 and 35, so level 3 changes nothing
  // and fractions of a gain are dropped. Losses round differently by level: -3 at level 4 becomes
  // -5, but -10 at level 1 becomes -2.
  for (const Case& c : {Case{1, 10, 2}, Case{6, 10, 35}, Case{0, 10, 0}, Case{2, 10, 7},
                        Case{3, 10, 10}, Case{4, 10, 15}, Case{5, 10, 20}, Case{4, -3, -5},
                        Case{1, -10, -2}}) {
    // Corruption reads the first level; the others stay at the neutral 3. Hunger reads the second
    // one in the next test.
    UseSetup({c.level, 3, 3, 3, 3}, 0);
    EXPECT_EQ(ChallengeCorruptionScale(c.gain), c.scaled) << c.level << " " << c.gain;
  }
  Game.GameMode = kGameModeRoguelike;
  EXPECT_EQ(ChallengeCorruptionScale(10), 10);
}

TEST_F(ChallengeGame, HungerCarriesThePartsOfAPoint) {
  struct Case {
    int level;
    int turns;
    int lost;
  };
  // At level 1 a turn costs a quarter of a point, so three turns lose nothing, the fourth loses 1
  // and eight lose 2. Level 2 costs half a point a turn and level 6 four points.
  for (const Case& c : {Case{1, 3, 0}, Case{1, 4, 1}, Case{1, 8, 2}, Case{0, 8, 0}, Case{2, 4, 2},
                        Case{3, 4, 4}, Case{6, 4, 16}}) {
    UseSetup({3, c.level, 3, 3, 3}, 0);
    // The unpaid part of a point is kept here between calls. Without the reset, the quarters of
    // one case would count towards the next.
    Game.Misc.challengeNutritionRemainder = 0;
    int lost = 0;
    for (int turn = 0; turn < c.turns; ++turn) lost -= ChallengeHungerScale(-1);
    EXPECT_EQ(lost, c.lost) << c.level << " " << c.turns;
  }
  // The last case left the level at 6, the fastest hunger, so an unchanged 3 shows that food is
  // exempt.
  EXPECT_EQ(ChallengeHungerScale(3), 3);  // a gain is never scaled
  Game.GameMode = kGameModeRoguelike;
  EXPECT_EQ(ChallengeHungerScale(-1), -1);
}

TEST_F(ChallengeGame, AnAtheistWeekTurnsAProfessionOfTheGodsIntoAnother) {
  struct Case {
    int drawn;
    int played;
  };
  for (const Case& c : {Case{20, 4}, Case{1, 0}, Case{6, 5}, Case{16, 18}}) {
    bool found = false;
    // Looks for a real week that draws the wanted profession, since the setup offers no way to ask
    // for one. Up to 374 * 52 = 19448 weeks are tried, and both loops stop at the first match.
    for (int year = 2026; year < 2400 && !found; ++year) {
      for (int week = 0; week < 52 && !found; ++week) {
        // The week's profession draw comes third.
        SeedLcg(static_cast<uint64_t>(static_cast<int64_t>(year * week)));
        // Repeats the two draws that the setup makes before the profession. The generator yields
        // its numbers in a fixed sequence, so leaving one out would make the third draw a
        // different number.
        LcgRandom(kRaceCount);
        LcgRandom(2);
        if (LcgRandom(kPCClassCount) != c.drawn) continue;
        ResetGameState();
        Game.GameMode = kGameModeChallenge;
        // The day may run past the end of January: week 10 asks for the 71st. The date has to roll
        // over into the right month, which the check of the week confirms.
        FakeDate(year, 1, 1 + 7 * week);
        SetUpChallengeGame(Game);
        ASSERT_EQ(ChallengeState().week, week);
        // The profession is replaced in an atheist week alone, so a week that matches without the
        // rule is passed over.
        if (!HasChallengeRule(kChallengeAtheistRule)) continue;
        found = true;
        EXPECT_EQ(ChallengeState().profession, c.played) << year << " " << week;
        EXPECT_NE(ChallengeExplanationText(1).find(
                      "- You are an atheist (no prayers, no altars, no holy water).\n"),
                  std::string::npos);
      }
    }
    // Without this, a search that never found a week would pass without having checked anything.
    EXPECT_TRUE(found) << c.drawn;
  }
}

TEST_F(ChallengeGame, OnlyTheFirstFinishedGameOfAWeekEntersTheHighscore) {
  FakeDate(2026, 2, 3);  // day 33: week 4
  MarkChallengeStarted();
  // One game started and none finished counts as unfinished, and finishing it evens the two
  // numbers out.
  EXPECT_TRUE(HasUnfinishedChallenge());
  EXPECT_EQ(ChallengeFinishedCount(), 0);
  MarkChallengeFinished();
  EXPECT_FALSE(HasUnfinishedChallenge());
  HighscoreEntryValues values;
  values.text1 = "The first try";
  EXPECT_TRUE(AddHighscoreEntry(nullptr, 500, values));

  MarkChallengeStarted();
  MarkChallengeFinished();
  JsonPtr log = LoadJsonObjectFile(DataFolder, "varn.clg");
  // The log's keys carry the year and the week counted from 0, here 4, not the 5 that a player is
  // shown.
  EXPECT_EQ(JsonGetInt16(log.get(), "challenge_game_started_2026_4"), 2);
  EXPECT_EQ(JsonGetInt16(log.get(), "challenge_game_finished_2026_4"), 2);
  values.text1 = "The second try";
  // Refused although 900 beats the 500 already entered: the second finished game of a week does
  // not score, however good it is.
  EXPECT_FALSE(AddHighscoreEntry(nullptr, 900, values));
  // A new week starts the count again.
  FakeDate(2026, 2, 10);
  EXPECT_EQ(ChallengeFinishedCount(), 0);
  // Drops the list loaded for this test so that later tests do not inherit its entry.
  FreeHighscores();
}

TEST_F(ChallengeGame, TheCodeTextNamesWhatDiffersFromAnOrdinaryGame) {
  UseSetup({1, 3, 6, 3, 0}, kChallengeNoFoodRule | kChallengeFixedGenderRule | kChallengeAtheistRule);
  ChallengeState().gender = kFemale;
  // The signs give the distance from level 3: corruption 1 becomes C--, shops 6 become S+++ and
  // vaults 0 become V---. Hunger and traps are at 3 and left out.
  EXPECT_EQ(ChallengeGeekCode(), "HU FI RA C-- S+++ V--- !F T+ =f !G ");
  UseSetup({3, 5, 3, 2, 3}, kChallengeFixedTalentsRule | kChallengeNoRecurringMonstersRule |
                                kChallengeStairsPullRule);
  // Vaults are named even at the average level, as V=. Talents also have a sign either way, T-
  // when predetermined and T+ when not.
  EXPECT_EQ(ChallengeGeekCode(), "HU FI RA H++ ^- V= !M T- <! ");
  const std::string text = ChallengeExplanationText(1);
  for (const char* line :
       {"- You will grow hungry very fast.\n", "- There will be few traps.\n",
        "- There will be an average number of vaults.\n",
        "- No recurring random monsters will be generated.\n", "- Talents are predetermined.\n",
        "- Gender can be freely chosen.\n", "- You are forcefully drawn towards stairs",
        "- Initial attribute scores will be the same for everyone.\n",
        "\nVARN Geek Code: HU FI RA H++ ^- V= !M T- <!  ", "You can't earn achievements"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // Corruption and shops are at level 3 here, so the explanation skips them just as the code text
  // does.
  EXPECT_EQ(text.find("Corruption"), std::string::npos);
  EXPECT_EQ(text.find("Shops"), std::string::npos);
  EXPECT_EQ(TwoLetterCode("gray elf"), "GR");
}

TEST_F(ChallengeGame, CtrlCShowsTheSetupAndWhetherThisGameStillScores) {
  FakeDate(2026, 1, 20);
  SetUpChallengeGame(Game);
  // Ctrl-c arrives as the byte 3. The z after it is the key that closes the window, and it is not
  // a hex digit, so it ends the escape.
  Type("\x03z");
  // Looking at the setup is not an action, so the turn reports false.
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(ChallengeSetupWindow->title, "The Challenge Game Setup");
  std::string shown;
  // The window holds the text broken into lines. Joining them with spaces lets a phrase be found
  // even where it wraps.
  for (const std::string& line : ChallengeSetupWindow->lines) shown += line + " ";
  EXPECT_NE(shown.find("In week 3 of the year 2026"), std::string::npos) << shown;
  EXPECT_NE(shown.find("*** IMPORTANT ***"), std::string::npos) << shown;

  // Finishing a game is enough to change the text: the important notice gives way to the sentence
  // that this week was already played.
  MarkChallengeFinished();
  Type("\x03z");
  EXPECT_FALSE(PlayTurn());
  shown.clear();
  for (const std::string& line : ChallengeSetupWindow->lines) shown += line + " ";
  EXPECT_NE(shown.find("As you already played this particular challenge game"), std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("IMPORTANT"), std::string::npos);
}

}  // namespace
}  // namespace varn
