// The ancient dwarf in the real game: a saved game whose level-6 character
// stands beside him in the dwarven city (written through the game's own
// saver by the dwarven-city-save driver) is loaded with -l; the topic
// "quest" gives the first step of his chain, which the quest list shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kName = "Dorvik";
constexpr const char* kTopicTitle = "What do you want to talk about?";

TEST(AncientDwarf, QuestGivesTheFirstStepOfHisChain) {
  TempHome home;
  ASSERT_TRUE(WriteSceneSave(home, DriverProgram("dwarven_city_save")));
  Terminal term(home, {.arguments = {"-l", kName}});
  ASSERT_TRUE(ReachLoadedGame(term, kName)) << term.DescribeScreen();

  term.SendText("C");
  std::string transcript;
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return Contains(term.GetScreenText(), kTopicTitle); }, "the topic question",
      &transcript))
      << term.DescribeScreen();
  term.SendText("quest\r");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return ShowsNewQuestBox(term); }, "a (more) or the new quest box", &transcript))
      << term.DescribeScreen();
  transcript = WithoutMore(transcript);
  EXPECT_TRUE(Contains(transcript, "I want ye to slay")) << transcript;

  // Closed, the box stands over the map until the next command.
  term.SendText("z");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return WaitsForACommandAfterANotice(term); }, "the next command", &transcript))
      << term.DescribeScreen();
  term.SendText("q");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(Squeezed(term.GetScreenText()), "Then ancient dwarf asked you to kill");
      },
      "the ancient dwarf's quest on the quest list"))
      << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
