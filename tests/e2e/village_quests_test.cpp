// The quests of the village folk and the unicorns played to their end in
// the real turn loop, through the quest-scenes driver
// (tests/drivers/quest_scenes.cpp), which sets the people of a quest down
// beside the PC: the sheriff pays for Hotzenplotz whether the PC slew him
// before or after the offer, Hotzenplotz rewards the sheriff's death, the
// druid's word shows Keethrax's cave on the map and she rewards his end once
// the PC has been there, and the corrupted glade that the white unicorn's
// request shows counts when the PC enters it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/configuration.h"
#include "tests/support/fight_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"
#include "tests/support/village_walk.h"

namespace varn::test {
namespace {

// Speech stays on the message rows, where the transcript reads it.
TerminalOptions Scene(const TempHome& home, const std::string& scene) {
  std::filesystem::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg",
                std::string(kConfigurationVersionLine) + "Hide_Speech_Bubbles = true\n");
  return TerminalOptions{.program = DriverProgram("quest_scenes"), .arguments = {"scene=" + scene}};
}

// The game waits for the key of a box: the cursor stands right after its
// key help, or after the page number a box of several pages writes last.
bool WaitsForItsExitKey(const Terminal& term) {
  const ScreenPosition at = term.GetCursor();
  std::string before = term.GetRowText(at.row);
  if (before.size() < static_cast<size_t>(at.column)) return false;
  before.resize(static_cast<size_t>(at.column));
  if (before.ends_with("> [Z] Exit <")) return true;
  auto drop_digits = [&] {
    const size_t digits = before.find_last_not_of("0123456789") + 1;
    const bool any = digits < before.size();
    before.resize(digits);
    return any;
  };
  if (!drop_digits() || !before.ends_with("/")) return false;
  before.pop_back();
  return drop_digits();
}

// The game asks `prompt` (a question box or menu, gone once answered).
bool WaitsAt(const Terminal& term, const std::string& prompt) {
  return Contains(term.GetScreenText(), prompt);
}

bool ReadsACommand(const Terminal& term) {
  return WaitsForACommand(term) || WaitsForACommandAfterANotice(term);
}

// A prompt the way may meet, and the key it gets.
struct Answer {
  std::string prompt;
  std::string key;
};

// Passes every "(more)", closes every notice with z and gives every prompt
// of `answers` its key, until `done` holds. The message rows and the
// notices seen on the way are added to `transcript`.
::testing::AssertionResult PlayUntil(Terminal& term, const std::function<bool()>& done,
                                     const std::string& what, std::string* transcript,
                                     const std::vector<Answer>& answers = {}) {
  for (;;) {
    const Answer* asked = nullptr;
    auto shown = term.WaitFor(
        [&] {
          asked = nullptr;
          for (const Answer& answer : answers) {
            if (WaitsAt(term, answer.prompt)) asked = &answer;
          }
          return asked != nullptr || done() || WaitsAtMore(term) || WaitsForItsExitKey(term);
        },
        what);
    if (!shown) return shown;
    *transcript += " " + MessageRows(term) + " " + BoxWords(term.GetScreenText());
    if (asked != nullptr) {
      const std::string prompt = asked->prompt;
      term.SendText(asked->key);
      auto past = term.WaitFor([&] { return !WaitsAt(term, prompt); }, "past " + prompt);
      if (!past) return past;
      continue;
    }
    if (done()) return ::testing::AssertionSuccess();
    const std::string screen = term.GetScreenText();
    term.SendText(WaitsAtMore(term) ? " " : "z");
    auto past =
        term.WaitFor([&] { return done() || term.GetScreenText() != screen; }, "the next step");
    if (!past) return past;
  }
}

// One command that takes a turn: its messages, notices and prompts are
// passed until the game reads the next command.
::testing::AssertionResult Act(Terminal& term, const std::string& key, std::string* transcript,
                               const std::vector<Answer>& answers = {}) {
  const int moves = ShownMoves(term);
  term.SendText(key);
  return PlayUntil(
      term, [&] { return ShownMoves(term) > moves && ReadsACommand(term); },
      "the turn of " + key, transcript, answers);
}

// Talks to the one beside the PC; `direction` answers the game's question
// whom to talk to, which it asks when more than one stands there.
::testing::AssertionResult Talk(Terminal& term, const std::string& direction,
                                std::string* transcript, std::vector<Answer> answers = {}) {
  answers.push_back({"Talk to someone", direction});
  return Act(term, "C", transcript, answers);
}

// A way into another place (a free command): done once the status line
// names it and the game reads a command there.
::testing::AssertionResult GoTo(Terminal& term, const std::string& key, const char* place,
                                std::string* transcript, const std::vector<Answer>& answers = {}) {
  term.SendText(key);
  return PlayUntil(
      term, [&] { return ShowsPlace(term, place) && ReadsACommand(term); },
      std::string("the place ") + place, transcript, answers);
}

// Strikes the one standing on the screen's square (row, column) with the key
// until it has fallen: the scenes' people are all drawn as '@'.
::testing::AssertionResult StrikeDown(Terminal& term, const std::string& key, ScreenPosition at,
                                      std::string* transcript,
                                      const std::vector<Answer>& answers = {}) {
  // A long sword against one hit point: a miss now and then, never many.
  for (int blow = 0; blow < 30; ++blow) {
    if (auto turn = Act(term, key, transcript, answers); !turn) return turn;
    if (term.GetCell(at.row, at.column).text != "@") return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the one at row " << at.row << ", column " << at.column
                                       << " still stands after 30 blows\n"
                                       << term.DescribeScreen();
}

::testing::AssertionResult ReachScene(Terminal& term, const char* place) {
  std::string transcript;
  return PlayUntil(
      term, [&] { return ShowsPlace(term, place) && ReadsACommand(term) && ShownMoves(term) >= 0; },
      std::string("the scene in ") + place, &transcript);
}

const std::vector<Answer> kAttackAnyway = {{"Really attack", "y"}};

// Where the scenes' people stand on the screen: a square (x, y) of the
// level shows on row y + 2, column x.
constexpr ScreenPosition kHotzenplotz = {12, 38};  // west of the PC
constexpr ScreenPosition kSheriff = {12, 40};      // east of it
constexpr ScreenPosition kKeethrax = {7, 57};      // south-east of the PC in the village

// The sheriff's bounty on Hotzenplotz is paid however the kill and the
// offer fall: the sheriff asks first and the PC kills after, or the PC has
// killed before he asks.
TEST(VillageQuests, TheSheriffPaysForHotzenplotzKilledAfterOrBeforeHisOffer) {
  for (const bool offer_first : {true, false}) {
    SCOPED_TRACE(offer_first ? "offer, then kill" : "kill, then offer");
    TempHome home;
    Terminal term(home, Scene(home, "outlaws"));
    ASSERT_TRUE(ReachScene(term, "D: 1")) << term.DescribeScreen();
    std::string said;
    if (offer_first) {
      ASSERT_TRUE(Talk(term, "6", &said)) << term.DescribeScreen();
      EXPECT_TRUE(Contains(said, "kill Hotzenplotz, da evil crime lord")) << said;
      EXPECT_TRUE(Contains(said, "You have received a new quest!")) << said;
    }
    std::string fight;
    ASSERT_TRUE(StrikeDown(term, "4", kHotzenplotz, &fight, kAttackAnyway)) << fight;
    std::string paid;
    ASSERT_TRUE(Talk(term, "6", &paid)) << term.DescribeScreen();
    EXPECT_TRUE(Contains(paid, "Ye have vanquished a dangerous foe!")) << paid;
    EXPECT_TRUE(Contains(paid, "Quest completed!")) << paid;
    EXPECT_TRUE(Contains(paid, "slay Hotzenplotz!")) << paid;
    QuitDriverGame(term);
  }
}

// Hotzenplotz rewards the sheriff's death that he asked the PC for.
TEST(VillageQuests, HotzenplotzRewardsTheSheriffsDeathHeAskedFor) {
  TempHome home;
  Terminal term(home, Scene(home, "outlaws"));
  ASSERT_TRUE(ReachScene(term, "D: 1")) << term.DescribeScreen();
  std::string asked;
  ASSERT_TRUE(Talk(term, "4", &asked)) << term.DescribeScreen();
  EXPECT_TRUE(Contains(asked, "Kill da damned sheriff in Vezavoz.")) << asked;
  EXPECT_TRUE(Contains(asked, "You have received a new quest!")) << asked;
  std::string fight;
  ASSERT_TRUE(StrikeDown(term, "6", kSheriff, &fight, kAttackAnyway)) << fight;
  std::string rewarded;
  ASSERT_TRUE(Talk(term, "4", &rewarded)) << term.DescribeScreen();
  EXPECT_TRUE(Contains(rewarded, "Ye killed dis annoying sheriff.")) << rewarded;
  EXPECT_TRUE(Contains(rewarded, "Quest completed!")) << rewarded;
  EXPECT_TRUE(Contains(rewarded, "kill the sheriff!")) << rewarded;
  QuitDriverGame(term);
}

// The druid's quest end to end: her word shows the sinister cave on the
// wilderness map, the PC slays Keethrax, enters the cave, and she rewards
// the deed.
TEST(VillageQuests, TheDruidsCaveShowsAndSheRewardsKeethraxsEndOnceItWasFound) {
  TempHome home;
  Terminal term(home, Scene(home, "druid"));
  ASSERT_TRUE(ReachScene(term, "Vlge")) << term.DescribeScreen();
  std::string asked;
  ASSERT_TRUE(Talk(term, "1", &asked)) << term.DescribeScreen();
  EXPECT_TRUE(Contains(asked, "a sinister cave to the southeast")) << asked;
  EXPECT_TRUE(Contains(asked, "You have received a new quest!")) << asked;

  std::string fight;
  ASSERT_TRUE(StrikeDown(term, "3", kKeethrax, &fight)) << fight;
  EXPECT_TRUE(Contains(fight, "Quest completed!")) << fight;
  EXPECT_TRUE(Contains(fight, "slay the black druid!")) << fight;

  std::string way;
  ASSERT_TRUE(GoTo(term, "8", "DrCh", &way, {{"leave the village?", "y"}})) << way;
  // From the village's square south-east to where the druid said.
  for (const char* step : {"3", "3", "3", "3", "2", "2"}) {
    ASSERT_TRUE(Act(term, step, &way)) << way;
  }
  ASSERT_TRUE(GoTo(term, ">", "DD: 1", &way)) << way;
  ASSERT_TRUE(GoTo(term, "<", "DrCh", &way)) << way;
  for (const char* step : {"8", "8", "7", "7", "7", "7"}) {
    ASSERT_TRUE(Act(term, step, &way)) << way;
  }
  ASSERT_TRUE(GoTo(term, ">", "Vlge", &way)) << way;

  std::string rewarded;
  ASSERT_TRUE(Talk(term, "1", &rewarded, {{"Your choice [KP]", "p"}}))
      << term.DescribeScreen();
  EXPECT_TRUE(Contains(rewarded, "Ah, you vanquished him.")) << rewarded;
  EXPECT_TRUE(Contains(rewarded, "puts down a book and a wand.")) << rewarded;
  QuitDriverGame(term);
}

// The white unicorn's request shows the corrupted glade on the next
// arrival in the wilderness, and entering it completes its quest.
TEST(VillageQuests, TheGladeTheWhiteUnicornSpeaksOfCountsWhenEntered) {
  TempHome home;
  Terminal term(home, Scene(home, "park"));
  ASSERT_TRUE(ReachScene(term, "DrCh")) << term.DescribeScreen();
  std::string way;
  ASSERT_TRUE(GoTo(term, ">", "BUG", &way)) << way;
  EXPECT_TRUE(Contains(way, "Quest completed!")) << way;
  EXPECT_TRUE(Contains(way, "find a beautiful park!")) << way;

  std::string asked;
  ASSERT_TRUE(Talk(term, "6", &asked, {{"Your choice [YN", "y"}})) << term.DescribeScreen();
  EXPECT_TRUE(Contains(asked, "Seek out da black unicorn in da corrupted glade")) << asked;
  EXPECT_TRUE(Contains(asked, "You have received a new quest!")) << asked;

  ASSERT_TRUE(GoTo(term, "4", "DrCh", &way, {{"leave the beautiful park?", "y"}})) << way;
  for (const char* step : {"6", "6"}) ASSERT_TRUE(Act(term, step, &way)) << way;
  std::string entered;
  ASSERT_TRUE(GoTo(term, ">", "CGL", &entered)) << entered;
  EXPECT_TRUE(Contains(entered, "Quest completed!")) << entered;
  EXPECT_TRUE(Contains(entered, "enter the corrupted glade!"))
      << entered;
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
