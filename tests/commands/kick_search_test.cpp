// Kicking doors (trapped ones too), stairways and the own square, the
// endings of a hurt leg, the slide on ice, the door dialog, and the search
// command.
#include "commands/kick_search.h"

#include <gtest/gtest.h>

#include <string>

#include "character/skills.h"
#include "character/status.h"
#include "commands/death.h"
#include "commands/player_turn.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "session/game_end.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/rooms.h"
#include "world/traps.h"

namespace varn {
namespace {

using test::CommandTest;

constexpr int kLockedDoor = 4;
constexpr int kOpenDoor = 7;
constexpr int kClosedDoor = 9;
constexpr int kBrokenDoor = 12;
constexpr int kCorridor = 3;
// Goes to PlaceFeature, which lays a feature on a square that has a tile of its own; the codes
// above are tiles.
constexpr int kStairsDown = 2;

TEST_F(CommandTest, AKickBurstsALockedDoorOrLeavesItStanding) {
  struct Case {
    bool monk;      // a Monk of level 50 always bursts it; a weak Fighter cannot
    bool in_room;
    int tile_after;
    const char* text;
  };
  // The first two cases differ only in the room: the same burst leaves tile 12 inside one and tile
  // 3 outside. The failed kick leaves tile 4 as it was.
  for (const Case& c :
       {Case{true, true, kBrokenDoor, "You shatter the door with a mighty kick!"},
        Case{true, false, kCorridor, "You shatter the door with a mighty kick!"},
        Case{false, false, kLockedDoor, "You kick the door"}}) {
    // The room of the first case must be gone before the second, which expects a corridor where no
    // room holds the door.
    FreeRooms();
    ClearRoomMap();
    if (c.in_room) AddRoom(9, 1, 31, 9);
    PlaceTile(21, 5, kLockedDoor);
    Game.Identity.classIndex = c.monk ? kMonk : kFighter;
    Game.Vitals.level = static_cast<int16_t>(c.monk ? 50 : 1);
    // Strength is 1 for both classes, so the burst has to come from the Monk's class and level.
    Game.Attributes.base[kStrength] = 1;
    Type("k6");
    EXPECT_TRUE(PlayTurn());
    EXPECT_EQ(GetTile(21, 5), c.tile_after);
    const std::string text = Messages();
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
    if (!c.monk) {
      EXPECT_NE(text.find("but it does not budge. Try again - and harder!"), std::string::npos);
    }
  }
}

// On ice the kick pushes the PC back, unless a monster stands there.
TEST_F(CommandTest, AKickOnIceSlidesThePCBackUnlessAMonsterStandsThere) {
  // The open pass runs first and moves the PC, so each pass sets up the monsters, the PC and the
  // door afresh.
  for (const bool monster_behind : {false, true}) {
    SCOPED_TRACE(monster_behind ? "a monster behind" : "open ice behind");
    DeleteAllMonsters();
    CurrentLevelInfo().Kind = kLevelKindIcy;
    // The first pass ends with the PC on 19; without this the door at 21 would be out of reach in
    // the second.
    PlacePC(20, 5);
    PlaceTile(21, 5, kLockedDoor);
    Game.Attributes.base[kStrength] = 1;  // the door stands
    Monster* rat = nullptr;
    if (monster_behind) {
      rat = PlaceMonster(19, 5, CreateMonster(kGiantRat));
      ASSERT_NE(rat, nullptr);
      // A peaceful rat lets the checks below show that the blocked slide neither hurts nor angers
      // the monster in the way.
      rat->attitude = kAttitudePeaceful;
    }
    const int hit_points = rat != nullptr ? rat->hit_points : 0;
    Type("k6");
    EXPECT_TRUE(PlayTurn());
    const std::string text = Messages();
    // The kick goes east, so the slide runs west from 20 to 19. With the rat on 19 the PC stays on
    // 20 and the slide message must be missing.
    EXPECT_EQ(Game.Vitals.x, monster_behind ? 20 : 19) << text;
    EXPECT_EQ(text.find("You slide to the west.") != std::string::npos, !monster_behind) << text;
    if (rat != nullptr) {
      EXPECT_EQ(rat->hit_points, hit_points) << text;
      EXPECT_EQ(rat->attitude, kAttitudePeaceful) << text;
    }
  }
}

// A kick that bursts a trapped door, or one that fails on a weak mind, sets
// its trap off.
TEST_F(CommandTest, AKickedTrappedDoorSetsItsTrapOff) {
  constexpr int kTrappedLockedDoor = 11;
  constexpr int kFlashTrap = 4;
  for (bool monk : {true, false}) {
    SCOPED_TRACE(monk);
    // The Monk's kick shatters the door, so tile and trap are laid again for the Fighter.
    PlaceTile(21, 5, kTrappedLockedDoor);
    SetDoorTrapTypeAt(21, 5, kFlashTrap);
    Game.Identity.classIndex = monk ? kMonk : kFighter;
    Game.Vitals.level = static_cast<int16_t>(monk ? 50 : 1);
    Game.Attributes.base[kStrength] = 1;
    // The Fighter's kick fails against the door, and a mana of 1 is the weak mind that then sets
    // off the trap.
    Game.Attributes.base[kMana] = 1;
    Kick(2);
    const std::string text = Messages();
    EXPECT_NE(text.find(monk ? "You shatter the door" : "You kick the door"), std::string::npos)
        << text;
    EXPECT_NE(text.find(monk ? "By smashing it you activate the trap protecting the door."
                             : "and succeed in activating a hidden trap..."),
              std::string::npos)
        << text;
    // Both ways must go on to the trap's own effect, beyond the line that announces it.
    EXPECT_NE(text.find("flash"), std::string::npos) << text;
  }
}

TEST_F(CommandTest, AHurtLegEndsInThePCsOwnWords) {
  constexpr int kFloor = 10;
  constexpr int kWall = 5;
  struct Case {
    int tile;
    int feature;
    const char* ending;
  };
  Game.Attributes.base[kDexterity] = 1;
  // The wall is told by its tile, the other obstacles by their feature on a floor. Feature 0 in
  // the last case also clears the statue left on the square, so that the kick meets only air.
  for (const Case& c : {Case{kWall, 0, "broke his leg on a wall"},
                        Case{kFloor, 14, "broke his leg when kicking a forge"},
                        Case{kFloor, 37, "broke his leg when kicking a tree"},
                        Case{kFloor, 44, "broke his leg when kicking a statue of an ancient hero"},
                        Case{kFloor, 0, "broke his leg while kicking at the air"}}) {
    SCOPED_TRACE(c.ending);
    PlaceTile(21, 5, c.tile);
    PlaceFeature(21, 5, c.feature);
    // The loop below stops at the first ending it finds, so one left by the case before would end
    // it without a kick.
    SetEndingDescription("");
    // A hurt leg is a matter of chance, so the kick is repeated until an ending appears. The limit
    // of 200 turns a missing ending into a failed check instead of an endless loop.
    for (int kick = 0; kick < 200 && GetEndingDescription().empty(); ++kick) {
      // Refilled before every kick, so that injuries do not add up over the tries.
      Game.Vitals.hitPoints = 20;
      Kick(2);
    }
    EXPECT_EQ(GetEndingDescription(), c.ending);
  }
  Messages();
}

TEST_F(CommandTest, AKickedStairwayMayBringTheDungeonDownForGood) {
  PlaceTile(21, 5, 10);
  PlaceFeature(21, 5, kStairsDown);
  Game.Attributes.base[kStrength] = 99;
  Game.Attributes.potential[kStrength] = 99;
  std::string text;
  // The collapse is random too. The text is replaced after each kick, so once the loop ends on
  // zero hit points it holds the messages of the fatal kick alone.
  for (int kick = 0; kick < 2000 && Game.Vitals.hitPoints > 0; ++kick) {
    Kick(2);
    text = Messages();
  }
  ASSERT_EQ(Game.Vitals.hitPoints, 0);
  EXPECT_NE(text.find("Your mighty kick causes severe structural damage to the stairway."),
            std::string::npos);
  EXPECT_NE(text.find("You are crushed by tons of rock."), std::string::npos);
  EXPECT_EQ(Turn.DeathCannotBeSaved, 1);
  // Turn is global and outlives this test, so the flag is cleared for the tests that follow.
  Turn.DeathCannotBeSaved = 0;
}

TEST_F(CommandTest, KickingTheOwnSquareOrAbortingCostsNothing) {
  // The 5 picks the PC's own square and z backs out of the direction prompt; PlayTurn returns
  // false for a command that took no turn.
  for (const char* keys : {"k5", "kz"}) {
    Type(keys);
    EXPECT_FALSE(PlayTurn()) << keys;
  }
  EXPECT_NE(Messages().find("You wouldn't want to do that, would you?"), std::string::npos);
}

TEST_F(CommandTest, TheDoorDialogOpensOnSpaceAndDoesNothingOnZ) {
  struct Case {
    const char* keys;
    int result;
    int tile_after;
  };
  Game.Attributes.base[kStrength] = 99;  // the door never sticks
  for (const Case& c : {Case{" ", 1, kOpenDoor}, Case{"z", 0, kClosedDoor}}) {
    // The first case turns tile 9 into 7, so the door is closed again before z is tried.
    PlaceTile(21, 5, kClosedDoor);
    Type(c.keys);
    EXPECT_EQ(DoorBumpDialog(21, 5), c.result) << c.keys;
    EXPECT_EQ(GetTile(21, 5), c.tile_after) << c.keys;
  }
  Messages();
}

// The lock is offered only to a lock picker carrying a lock tool; the
// picking itself belongs to the skill.
TEST_F(CommandTest, TheDoorDialogOffersToPickTheLockWithALockTool) {
  // Reads the lines still held by the question window after the dialog has returned, so a dialog
  // must have run first.
  auto offers_picking = [] {
    std::string text;
    for (const std::string& line : QuestionWindow->lines) text += line + "\n";
    return text.find("[p] pick the lock") != std::string::npos;
  };
  PlaceTile(21, 5, kLockedDoor);
  LearnPCSkill(kSkillPickLocks, 30);
  // Answering z leaves the door locked, so the same door serves all three dialogs.
  Type("z");
  DoorBumpDialog(21, 5);
  EXPECT_FALSE(offers_picking());
  // The skill was already there for the first dialog; the picks are the only change that brings up
  // the offer.
  AddItemToBackpack(test::Stack(kThievesPicks, 1));
  Type("z");
  DoorBumpDialog(21, 5);
  EXPECT_TRUE(offers_picking());
  Type("p");
  EXPECT_EQ(DoorBumpDialog(21, 5), 1);
  Messages();
}

TEST_F(CommandTest, SearchingChecksTheSurroundingsUnlessConfused) {
  Type("s");
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Messages(), "You check your surroundings.");
  AddPCConfusion(10);
  Type("s");
  // Confusion turns the same key into a search that finds nothing and, unlike the one above, does
  // not count as a turn.
  EXPECT_FALSE(PlayTurn());
  EXPECT_NE(Messages().find("You don't manage to sufficiently focus on your surroundings to find "
                            "anything."),
            std::string::npos);
}

}  // namespace
}  // namespace varn
