// The people of Vezavoz in the real game: a saved game whose character
// stands beside the village elder (written through the game's own saver by
// the village-save driver) is loaded with -l; talking to the elder gives
// the carpenter quest, which the quest list then shows.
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

constexpr const char* kName = "Yorva";

TEST(VezavozPeople, TheElderOfALoadedGameGivesTheCarpenterQuest) {
  TempHome home;
  ASSERT_TRUE(WriteSceneSave(home, DriverProgram("village_save")));
  Terminal term(home, {.arguments = {"-l", kName}});
  ASSERT_TRUE(ReachLoadedGame(term, kName)) << term.DescribeScreen();

  term.SendText("C");
  std::string transcript;
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return ShowsNewQuestBox(term); }, "a (more) or the new quest box", &transcript))
      << term.DescribeScreen();
  transcript = WithoutMore(transcript);
  // The elder has a name of his own, which comes first.
  EXPECT_TRUE(Contains(transcript, "You talk to")) << transcript;
  EXPECT_TRUE(Contains(transcript, "the village elder.")) << transcript;
  EXPECT_TRUE(Contains(transcript,
                       "Us village is pestered by critters from da caves to the southeast."))
      << transcript;

  // Closed, the box stays drawn over the map, the PC's square too, until
  // the next command: the game reading that command is what counts.
  term.SendText("z");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return WaitsForACommandAfterANotice(term); },
      "the next command", &transcript))
      << term.DescribeScreen();
  // What the village's folk do in that turn comes first: a key typed
  // during their speech would be passed over.
  ASSERT_TRUE(term.WaitForQuiet());
  term.SendText("q");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(Squeezed(term.GetScreenText()),
                        "The village elder of Vezavoz asked you to venture to the dungeon "
                        "southeast of Vezavoz.");
      },
      "the elder's quest on the quest list"))
      << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
