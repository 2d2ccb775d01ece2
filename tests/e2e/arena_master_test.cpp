// Talking to the arena master on the arena level the builder makes, through
// the arena-master driver (tests/drivers/arena_master.cpp): the first talk
// only introduces the arena, later ones ask and start a fight in the
// running game, a PC who left a fight is punished, and a ratling duelist
// challenges the PC.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/patterns.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kQuestion = "fight in the arena";
constexpr const char* kInTheArena = "Suddenly you stand in the arena.";
constexpr const char* kWhichDirection = "Which direction [";

class ArenaMasterSession {
 public:
  // The arena's world: seed 5 under the standard test seed, another under any other.
  explicit ArenaMasterSession(const std::vector<std::string>& arguments)
      : term_(home_, {.program = DriverProgram("arena_master"),
                      .arguments = arguments,
                      .environment = {{"VARN_TEST_SEED", std::to_string(DerivedTestSeed(5))}}}) {}

  Terminal& term() { return term_; }

  // Sends `key` and gathers the message rows (without their "(more)"),
  // passing every "(more)", until the game reads a command or asks
  // `question`. Where the answer goes on after a prompt closes, `until` names
  // its last message: the cursor rests on the PC for a moment between the
  // prompt's row clearing and the next message, which is not yet a command.
  ::testing::AssertionResult Send(const std::string& key, std::string* transcript,
                                  const char* question = nullptr, const char* until = nullptr) {
    // Reading the key may change the map (the quick hints go) before the
    // answer comes: the answer is what the message rows say.
    const std::string before = MessageRows(term_);
    term_.SendText(key);
    const auto asked_where = [&] { return Contains(term_.GetScreenText(), kWhichDirection); };
    if (auto answered = term_.WaitFor([&] { return MessageRows(term_) != before || asked_where(); },
                                      "an answer");
        !answered) {
      return answered;
    }
    for (;;) {
      // Someone else stands beside the PC too (a monster of the level came
      // near): the talk is to the post, south.
      if (asked_where()) {
        term_.SendText("2");
        if (auto gone = term_.WaitForTextGone(kWhichDirection); !gone) return gone;
      }
      const auto asked = [&] {
        return question != nullptr && Contains(Squeezed(term_.GetScreenText()), question);
      };
      const auto commanded = [&] {
        return WaitsForACommand(term_) &&
               (until == nullptr || Contains(WithoutMore(*transcript + " " + MessageRows(term_)), until));
      };
      auto ready =
          term_.WaitFor([&] { return asked() || WaitsAtMore(term_) || commanded() || asked_where(); },
                        "a (more), the question or the next command");
      if (!ready) return ready;
      if (asked_where()) continue;
      const bool at_more = WaitsAtMore(term_);
      const std::string rows = MessageRows(term_);
      *transcript = WithoutMore(*transcript + " " + rows);
      if (asked()) return ::testing::AssertionSuccess();
      if (!at_more) {
        if (commanded()) return ::testing::AssertionSuccess();
        continue;  // the screen moved on between the wait and the look
      }
      term_.SendText(" ");
      if (auto moved = term_.WaitFor([&] { return MessageRows(term_) != rows; }, "past (more)");
          !moved) {
        return moved;
      }
    }
  }

  // Quits and reads the driver's result row, once it stands whole.
  std::string Result() {
    term_.SendText("Q");
    if (!term_.WaitForText("quit the game?")) return "no quit question";
    term_.SendText("y");
    if (!term_.WaitFor(
            [&] {
              return MatchesWhole(term_.GetRowText(0),
                                  "won -?[0-9]+ running -?[0-9]+ opponents -?[0-9]+ "
                                  "duelist -?[0-9]+ charisma -?[0-9]+");
            },
            "the whole result row")) {
      return "no result";
    }
    const std::string row = term_.GetRowText(0);
    term_.SendText("q");
    EXPECT_EQ(term_.WaitForExit(), ExitedWith(0));
    return row;
  }

 private:
  TempHome home_;
  Terminal term_;
};

struct FightCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> said;  // each a part of the talk's messages
  std::string not_said;           // never a part of them ("" for none)
  std::string result;             // a part of the result row
};

void PrintTo(const FightCase& c, std::ostream* out) { *out << c.name; }

class ArenaMasterFights : public ::testing::TestWithParam<FightCase> {};

// One talk that asks the question, answered yes.
TEST_P(ArenaMasterFights, StartAFightWhenAsked) {
  const FightCase& c = GetParam();
  ArenaMasterSession session(c.arguments);
  Terminal& term = session.term();
  ASSERT_TRUE(PassMessagesUntilACommand(term)) << term.DescribeScreen();
  std::string transcript;
  ASSERT_TRUE(session.Send("C", &transcript, kQuestion)) << term.DescribeScreen();
  ASSERT_TRUE(Contains(Squeezed(term.GetScreenText()), kQuestion)) << transcript;
  ASSERT_TRUE(session.Send("y", &transcript, nullptr, kInTheArena)) << term.DescribeScreen();
  for (const std::string& part : c.said) EXPECT_TRUE(Contains(transcript, part)) << transcript;
  if (!c.not_said.empty()) {
    EXPECT_FALSE(Contains(transcript, c.not_said)) << transcript;
  }
  EXPECT_TRUE(Contains(transcript, kInTheArena)) << transcript;
  const std::string result = session.Result();
  EXPECT_TRUE(Contains(result, c.result)) << result;
}

INSTANTIATE_TEST_SUITE_P(
    Arena, ArenaMasterFights,
    ::testing::Values(
        FightCase{"TheTestFight",
                  {"0"},
                  {"Well met once more, Tessaly.", "Ze'll fight'll run till one of ya two is dead."},
                  "Keep in mind",
                  "won 0 running 1 opponents 1"},
        FightCase{"OneMoreForTheChampion",
                  {"19"},
                  {"Wanna fight again?", "Keep in mind... 1 more fight and ye'll be da new champion!"},
                  "",
                  "won 19 running 1 opponents 1"},
        FightCase{"TheChampionDefends",
                  {"20"},
                  {"Wanna defend your championship once more?"},
                  "Keep in mind",
                  "won 20 running 1 opponents 1"},
        FightCase{"TheCowardIsMockedAndFightsAgain",
                  {"0", "left"},
                  {"Wait a moment... wasn't that you?",
                   "You notice roaring laughter from the ranks of the arena."},
                  "",
                  "won 0 running 1 opponents 2 duelist -1 charisma -2"}),
    [](const ::testing::TestParamInfo<FightCase>& param) { return std::string(param.param.name); });

TEST(ArenaMaster, TheFirstTalkOnlyIntroducesTheArenaAndTheNextAsks) {
  ArenaMasterSession session({"-1"});
  Terminal& term = session.term();
  ASSERT_TRUE(PassMessagesUntilACommand(term)) << term.DescribeScreen();
  std::string transcript;
  ASSERT_TRUE(session.Send("C", &transcript, kQuestion)) << term.DescribeScreen();
  EXPECT_TRUE(Contains(transcript, "Well met, stranger!")) << transcript;
  EXPECT_FALSE(Contains(Squeezed(term.GetScreenText()), kQuestion)) << transcript;
  transcript.clear();
  ASSERT_TRUE(session.Send("C", &transcript, kQuestion)) << term.DescribeScreen();
  EXPECT_TRUE(Contains(transcript, "Well met once more, Tessaly.")) << transcript;
  // No ends the talk: nobody enters the arena.
  ASSERT_TRUE(session.Send("n", &transcript)) << term.DescribeScreen();
  EXPECT_FALSE(Contains(transcript, "Suddenly you stand in the arena.")) << transcript;
  const std::string result = session.Result();
  EXPECT_TRUE(Contains(result, "won 0 running 0 opponents 0")) << result;
}

// The opponent of the fight the PC ran from still waits: the master sends
// the PC back to it without a new one.
TEST(ArenaMaster, APCWhoLeftAFightIsPunishedAndSentBack) {
  ArenaMasterSession session({"5", "left"});
  Terminal& term = session.term();
  ASSERT_TRUE(PassMessagesUntilACommand(term)) << term.DescribeScreen();
  std::string transcript;
  ASSERT_TRUE(session.Send("C", &transcript, kQuestion, kInTheArena)) << term.DescribeScreen();
  EXPECT_TRUE(Contains(transcript, "Hey, ye have left the arena before ending the fight!")) << transcript;
  EXPECT_TRUE(Contains(transcript, "whacks your head.")) << transcript;
  EXPECT_TRUE(Contains(transcript, "And now ye will fight!")) << transcript;
  EXPECT_TRUE(Contains(transcript, kInTheArena)) << transcript;
  const std::string result = session.Result();
  EXPECT_TRUE(Contains(result, "won 5 running 1 opponents 1")) << result;
}

TEST(ArenaMaster, TheRatlingDuelistSlapsAndTurnsAggravated) {
  ArenaMasterSession session({"0", "duelist"});
  Terminal& term = session.term();
  ASSERT_TRUE(PassMessagesUntilACommand(term)) << term.DescribeScreen();
  std::string transcript;
  ASSERT_TRUE(session.Send("C", &transcript, nullptr, "slaps your face with a gauntlet."))
      << term.DescribeScreen();
  EXPECT_TRUE(Contains(transcript, "\"I challenge thee!\"")) << transcript;
  EXPECT_TRUE(Contains(transcript, "slaps your face with a gauntlet.")) << transcript;
  const std::string result = session.Result();
  EXPECT_TRUE(Contains(result, "duelist 0")) << result;
}

}  // namespace
}  // namespace varn::test
