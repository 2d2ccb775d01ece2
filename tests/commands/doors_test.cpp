// Doors next to the PC: choosing the door, stuck doors, what blocks a
// doorway, bumping into a closed door, and the keys of a locked one.
#include "commands/doors.h"

#include <gtest/gtest.h>

#include <string>

#include "character/attributes.h"
#include "commands/player_turn.h"
#include "core/configuration.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "world/tiles.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

using test::CommandTest;

constexpr int kClosedDoor = 9;
constexpr int kOpenDoor = 7;
constexpr int kLockedDoor = 4;

TEST_F(CommandTest, TheDoorCommandsFindTheirDoorOrSayWhyNot) {
  struct Case {
    int tile;         // at (21, 5); -1 for none
    bool pc_on_open;  // an open door under the PC
    const char* keys;
    const char* message;
  };
  for (const Case& c : {Case{-1, false, "o", "What door?"},
                        Case{-1, true, "o", "The door is already open."},
                        Case{kOpenDoor, false, "o", "The door is already open."},
                        Case{-1, false, "c", "What door?"},
                        Case{-1, true, "c", "Move out of the door first."},
                        Case{kClosedDoor, false, "c", "The door is already closed."}}) {
    Floor(10, 2, 30, 8);
    if (c.tile >= 0) PlaceTile(21, 5, c.tile);
    if (c.pc_on_open) PlaceTile(20, 5, kOpenDoor);
    Type(c.keys);
    EXPECT_FALSE(PlayTurn()) << c.message;
    EXPECT_EQ(Messages(), c.message);
  }
}

TEST_F(CommandTest, TwoClosedDoorsMakeTheOpenCommandAskADirection) {
  PlaceTile(21, 5, kClosedDoor);
  PlaceTile(19, 5, kClosedDoor);
  Game.Attributes.base[kStrength] = 99;  // never stuck
  Type("o4");
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(GetTile(19, 5), kOpenDoor);
  EXPECT_EQ(GetTile(21, 5), kClosedDoor);
  EXPECT_EQ(Messages(), "You open the door.");
}

TEST_F(CommandTest, AtStrengthTenADoorIsStuckFourTimesInFifteen) {
  // Random(15) > 10 for four of its fifteen values.
  int stuck = 0;
  constexpr int kOpenings = 3000;
  for (int i = 0; i < kOpenings; ++i) {
    PlaceTile(21, 5, kClosedDoor);
    OpenDoorAt(21, 5);
    const std::string said = Messages();
    if (said == "Umph! The door is stuck.") {
      ++stuck;
      EXPECT_EQ(GetTile(21, 5), kClosedDoor);
    } else {
      EXPECT_EQ(said, "You open the door.");
      EXPECT_EQ(GetTile(21, 5), kOpenDoor);
    }
  }
  EXPECT_NEAR(static_cast<double>(stuck) / kOpenings, 4.0 / 15.0, 0.03);
}

TEST_F(CommandTest, ItemsInTheDoorwayKeepItOpen) {
  struct Case {
    int stacks;
    bool blind;
    const char* message;
  };
  for (const Case& c : {Case{1, false, "An item is blocking the door."},
                        Case{2, false, "Some items seem to be blocking the door."},
                        Case{1, true, "Some items seem to be blocking the door."}}) {
    Floor(10, 2, 30, 8);
    PlaceTile(21, 5, kOpenDoor);
    if (HasItemsAt(21, 5)) DeleteItemListAt(21, 5);
    PutItemsAt(21, 5, kDagger, c.stacks);
    Game.StatusCounters.blindness = c.blind ? 5 : 0;
    Type("c");
    EXPECT_TRUE(PlayTurn()) << "a blocked close takes the turn";
    EXPECT_EQ(Messages(), c.message);
    EXPECT_EQ(GetTile(21, 5), kOpenDoor);
  }
}

TEST_F(CommandTest, BumpingIntoAClosedDoorTriesToOpenIt) {
  PlaceTile(21, 5, kClosedDoor);
  Game.Attributes.base[kStrength] = 99;
  Type("6 ");  // SPACE opens it in the door's dialog
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(GetTile(21, 5), kOpenDoor);
  EXPECT_EQ(Game.Vitals.x, 20);
  Type("6");
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Game.Vitals.x, 21);
}

TEST_F(CommandTest, ALockedDoorWantsAKeyThatWorks) {
  struct Case {
    bool silver;
    bool silver_broken;
    bool shaped;
    const char* message;
  };
  for (const Case& c :
       {Case{false, false, false, "You don't have any appropriate key to use on the door."},
        Case{true, true, true, "You don't have any appropriate key in working order."}}) {
    DeleteItemListEntries(GetBackpack());
    auto carry = [](int kind, bool broken) {
      std::unique_ptr<Item> key = NewItem();
      key->id = kind;
      key->pieces = 1;
      key->broken = broken ? 1 : 0;
      AddItemToBackpack(std::move(key));
    };
    PlaceTile(21, 5, kLockedDoor);
    if (c.silver) carry(356, c.silver_broken);
    if (c.shaped) carry(350 + GetDoorShapeAt(21, 5), false);
    UnlockDoorWithKey(21, 5);
    EXPECT_EQ(Messages(), c.message);
    EXPECT_EQ(GetTile(21, 5), kLockedDoor);
  }
}

// The help of Auto_Open_Doors tells what a step into a closed door does: a
// plain step asks (and Z leaves the door shut), a dark door is first
// announced in the words the help quotes, the first step of exploring
// opens a lit door at once while a walk in a direction stops before it,
// and without the option the PC only bumps into the door.
TEST_F(CommandTest, TheAutoOpenDoorsHelpTellsWhatAStepIntoADoorDoes) {
  const std::string help = OptionDefinitionTable[FindOption("Auto_Open_Doors")].description;
  Game.Attributes.base[kStrength] = 99;  // never stuck
  // The known room's east wall has the door; unknown floor lies behind it.
  for (int x = 9; x <= 31; ++x) {
    for (int y = 1; y <= 9; ++y) MakeSquareKnown(x, y, 1);
  }
  Floor(32, 4, 36, 6);
  struct Case {
    const char* keys;
    bool dark;
    bool option;
    int tile_after;
    bool asked;
    const char* said;  // how the game's words begin
  };
  for (const Case& c :
       {Case{"6z", false, true, kClosedDoor, true, ""},
        Case{"6z", true, true, kClosedDoor, true, "You detect a door in the darkness."},
        Case{"0", false, true, kOpenDoor, false, "You open the door."},
        Case{"w6", false, true, kClosedDoor, false, ""},
        Case{"6", false, false, kClosedDoor, false, "Crash! "}}) {
    SCOPED_TRACE(c.keys);
    SetConfigValue("Auto_Open_Doors", c.option ? "true" : "false", true);
    PlaceTile(31, 5, kClosedDoor);
    RevokeMapFlag(31, 5, kMapFlagDoorRunInto);
    if (c.dark) {
      RevokeMapFlag(31, 5, kMapFlagLit);
    } else {
      SetMapFlag(31, 5, kMapFlagLit);
    }
    PlacePC(30, 5);
    QuestionWindow->title.clear();
    Type(c.keys);
    for (int turn = 0; turn < 3 && !PlayTurn() && PCWalk().WalkActive != 0; ++turn) {
    }
    StopWalking(0);
    const std::string said = Messages();
    EXPECT_EQ(GetTile(31, 5), c.tile_after);
    EXPECT_EQ(Game.Vitals.x, 30);
    EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
    EXPECT_EQ(QuestionWindow->title == "You found a door.", c.asked);
  }
  EXPECT_NE(help.find("\"You detect a door in the darkness.\""), std::string::npos) << help;
  EXPECT_NE(help.find("first step of exploring"), std::string::npos) << help;
  EXPECT_NE(help.find("bump into the door"), std::string::npos) << help;
  SetConfigValue("Auto_Open_Doors", "true", true);
}

}  // namespace
}  // namespace varn
