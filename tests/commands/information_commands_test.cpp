// The information and option commands: what their boxes say at the edges,
// the settings they store, the grooming and trap commands' turns, and the
// playing time the character logs name.
#include "commands/information_commands.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "character/burden_hunger_speed.h"
#include "character/status_lines.h"
#include "commands/player_turn.h"
#include "core/folders.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "records/game_log.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/temp_home.h"
#include "world/level_map.h"

namespace varn {
namespace {

using test::CommandTest;
using test::InfoBoxText;

// Checks the commands through the keyboard: apart from this first test, which calls its function
// directly, the tests queue keys with Type(), run PlayTurn() and compare what it left behind. That
// is the message line, the information box, a field of Game or a log file. PlayTurn() returns true
// when the command used up a turn, which here only grooming does. Keys after the command's own
// answer its prompts or boxes, so they must match what the command asks for. Tests that loop over
// cases set the fields concerned anew for each pass.
TEST(SpacedDirectionName, NamesTheEightDirectionsClockwiseFromNorth) {
  const char* names[] = {"north", "north east", "east", "south east",
                         "south", "south west", "west", "north west"};
  for (int direction = 0; direction < 8; ++direction) {
    EXPECT_EQ(SpacedDirectionName(direction), names[direction]);
  }
}

TEST_F(CommandTest, AtTheTopLevelTheExperienceCommandOnlySaysSo) {
  Game.Vitals.level = kMaxPCLevel;
  Type("x");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Messages(), "You have reached your maximum experience level.");
}

TEST_F(CommandTest, AWeightOfExactlyThreeQuartersCountsTowardsTheNextLevel) {
  std::unique_ptr<Item> stones = NewItem();
  stones->id = 0;
  stones->pieces = 3;
  const int64_t weight = ItemWeight(stones.get());
  // A weight divisible by three has a whole number as its four thirds, so some capacity puts it at
  // exactly three quarters.
  ASSERT_EQ(weight % 3, 0);
  AddItemToBackpack(std::move(stones));
  // The capacity's base is found by trying: it need not add up one to one.
  for (Game.Misc.capacityBase = -1000;
       Game.Misc.capacityBase < 100000 && GetPCCarryingCapacity() * 3 / 4 < weight;
       ++Game.Misc.capacityBase) {
  }
  const int64_t capacity = GetPCCarryingCapacity();
  // The division rounds down. With a weight of 30, a capacity of 39 gives 29 and one of 40 gives
  // 30, so the search stops at 40; the box must then name 10s and the burdened range 31-40s. The
  // check fails if the capacity jumped past the exact value or the search ran out.
  ASSERT_EQ(capacity * 3 / 4, weight);
  Type(":bz");
  EXPECT_FALSE(PlayTurn());
  const std::string text = InfoBoxText();
  EXPECT_NE(text.find(std::to_string(capacity - weight) + "s."), std::string::npos) << text;
  EXPECT_NE(text.find("burdened (" + std::to_string(weight + 1) + "-" + std::to_string(capacity) +
                      "s)"),
            std::string::npos)
      << text;
}

TEST_F(CommandTest, TheAutoSaveIntervalIsOffOrFiftyToTenThousand) {
  struct Case {
    const char* typed;
    int stored;
  };
  // A 7 is raised to the minimum of 50, but 0 is not, since it turns the saving off; 999 and the
  // upper limit of 10000 are stored as typed.
  for (const Case& c : {Case{"7\n", 50}, Case{"0\n", 0}, Case{"999\n", 999}, Case{"10000\n", 10000}}) {
    // None of the cases expects 1000, so a command that stores nothing is noticed.
    Game.AutoSaveInterval = 1000;
    Type(std::string(":S") + c.typed);
    EXPECT_FALSE(PlayTurn());
    EXPECT_EQ(Game.AutoSaveInterval, c.stored) << c.typed;
  }
}

TEST_F(CommandTest, TheDynamicDisplayCanShowTheSpeed) {
  Type(":t2z");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Game.DynamicDisplayOption, 1);
  EXPECT_NE(InfoBoxText().find("The dynamic display now shows the speed of your character."),
            std::string::npos);
}

TEST_F(CommandTest, TheMoreKeyCommandCyclesThroughItsFourModes) {
  // A known start makes the order testable: three presses climb to 3 and the fourth wraps round to
  // 0.
  ASSERT_TRUE(SetMoreMode(0));
  for (int expected : {1, 2, 3, 0}) {
    // The hex escape ends before the z because z is no hex digit; a letter from a to f there would
    // be read as part of the number.
    Type("\x0bz");
    EXPECT_FALSE(PlayTurn());
    EXPECT_EQ(GetMoreMode(), expected);
  }
}

TEST_F(CommandTest, GroomingTakesATurnEvenWhenThereIsNothingToClean) {
  struct Case {
    const char* keys;
    int ears;
    int mud;
    int dust;
    const char* said;
    int appearance;
  };
  // Wiping the face is always reported first. With both mud and dust, only the mud is mentioned,
  // yet both flags are cleared, and the appearance rises from 10 to 11; dust alone leaves it at
  // 10.
  for (const Case& c : {Case{"E", 0, 0, 0, "Your ears are quite clean.", 10},
                        Case{"E", 1, 0, 0, "You clean your ears.", 10},
                        Case{"F", 0, 0, 0, "You wipe your face.", 10},
                        Case{"F", 0, 0, 1, "You wipe your face. You clean your face from all the dust.", 10},
                        Case{"F", 0, 1, 1, "You wipe your face. After you have the mud in your face removed your skin feels refreshed!", 11}}) {
    // The base value is reset because washing off mud raises it for good.
    Game.Attributes.base[kAppearance] = 10;
    Game.StatusFlags.EarsPlugged = c.ears;
    Game.MudInFaceFlag = c.mud;
    Game.DustInFaceFlag = c.dust;
    Type(c.keys);
    EXPECT_TRUE(PlayTurn()) << c.said;
    EXPECT_EQ(Messages(), c.said);
    EXPECT_EQ(Game.StatusFlags.EarsPlugged + Game.MudInFaceFlag + Game.DustInFaceFlag, 0);
    EXPECT_EQ(Game.Attributes.base[kAppearance], c.appearance);
  }
}

TEST_F(CommandTest, TheTrapCommandNeedsATrapItCanSetOff) {
  struct Case {
    int feature;
    int in_pit;
    const char* said;
  };
  // Both refusals are free: in one there is no trap to name, in the other the PC is already
  // caught, as the PCInPit flag says.
  for (const Case& c : {Case{0, 0, "Which trap?"}, Case{8, 1, "You are already stuck in that pit!"}}) {
    PlaceFeature(20, 5, c.feature);
    Game.StatusFlags.PCInPit = c.in_pit;
    Type("\x14");
    EXPECT_FALSE(PlayTurn());
    EXPECT_EQ(Messages(), c.said);
  }
}

TEST_F(CommandTest, AnEmptyMemoryQueryKeepsThePreviousOne) {
  std::snprintf(Game.RecallQueryText, sizeof Game.RecallQueryText, "%s", "goblin");
  // The newline alone is an empty query, which must leave the stored text as it was; the second
  // round shows that a typed one replaces it.
  Type("&\nz");
  EXPECT_FALSE(PlayTurn());
  EXPECT_STREQ(Game.RecallQueryText, "goblin");
  Type("&orcs\nz");
  EXPECT_FALSE(PlayTurn());
  EXPECT_STREQ(Game.RecallQueryText, "orcs");
}

// The time played is otherwise added up only when the game is saved, so a
// log written in play named the time of the last save.
TEST_F(CommandTest, TheLogCommandsNameTheTimePlayedSoFar) {
  // The logs go into the folder the game was started from.
  test::TempHome home;
  SetUpUserFolders();
  for (const char* key : {"(", ")"}) {
    SCOPED_TRACE(key);
    // Cleared for each of the two keys, so the second cannot pass on the seconds counted for the
    // first.
    Game.PlayingSeconds = 0;
    StopTimer();
    StartTimer();
    // At least one second of play, by the clock the timer reads.
    const int64_t started = CurrentTime();
    // Sleeps in steps of 10 ms until the clock shows another second, and gives up after 300 steps,
    // about three seconds, so a standing clock cannot hang the test.
    for (int waited = 0; CurrentTime() == started && waited < 300; ++waited) usleep(10000);
    Type(std::string(key) + " ");  // the key, and one that closes the box naming the file
    EXPECT_FALSE(PlayTurn());
    // The command itself has to bring the count up to date, as nothing is saved here.
    EXPECT_GE(Game.PlayingSeconds, 1);
    // The log's path is relative to the start folder, so that folder is put in front of it.
    const std::string log = test::ReadFileText(home.start() + "/" + LastLogFilePath());
    EXPECT_NE(log.find("You played for 0 hours, 0 minutes and "), std::string::npos) << log;
    EXPECT_EQ(log.find("You played for 0 hours, 0 minutes and 0 seconds."), std::string::npos);
  }
  StopTimer();
}

}  // namespace
}  // namespace varn
