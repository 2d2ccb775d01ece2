// What a moving monster meets: doors it opens or breaks with their
// messages, other monsters it swaps with, waits behind or fights (and the
// pairs that never fight), the PC it bumps into, and the squares the
// village and the rooms forbid.
#include "monsters/monster_encounters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/directions.h"
#include "data/monster_kinds.h"
#include "monsters/monster_list.h"
#include "tests/monsters/turn_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

using MonsterEncounters = MonsterTurnTest;

// Swaps are refused one time in five: the move is tried until it swaps.
bool SwapsSoon(Monster* mover, Monster* other) {
  const int x = mover->x;
  const int y = mover->y;
  // With one refusal in five, thirty refusals in a row are practically impossible, so a false
  // result means that the pair does not swap.
  for (int attempt = 0; attempt < 30; ++attempt) {
    Game.MonsterSwapDone = 0;
    // Both marks of an earlier swap are cleared before each try, so that only the present attempt
    // is judged.
    other->SwappedThisTurn = 0;
    TrySwapWithMonster(mover, other);
    if (Game.MonsterSwapDone != 0) return mover->x != x || mover->y != y;
  }
  return false;
}

TEST_F(MonsterEncounters, ASwapSaysWhoDisplacesWhom) {
  struct Case {
    int mover;
    int other;
    const char* message;
  };
  // The wording depends on the pair: the ogre displaces the goblin, while a goblin facing an ogre,
  // or an orc facing its equal, squeezes past.
  for (Case c : {Case{kOgre, kGoblin, "The ogre displaces the goblin."},
                 Case{kGoblin, kOgre, "The goblin squeezes past the ogre."},
                 Case{kOrcMonster, kOrcMonster, "The orc squeezes past the orc."}}) {
    SCOPED_TRACE(c.message);
    SeenFloor(5, 3, 15, 7);
    PutPC(10, 4);
    Monster* mover = Ready(c.mover, 10, 5, kAttitudeAggravated);
    Monster* other = Ready(c.other, 11, 5, kAttitudeAggravated);
    OrderMonsterToAttack(mover, kTargetPC);
    // The other monster must not share the mover's task; a weaker mover with the same target would
    // wait behind it instead of swapping.
    Wait(other);
    ASSERT_TRUE(SwapsSoon(mover, other));
    EXPECT_EQ(mover->x, 11);
    EXPECT_EQ(other->x, 10);
    EXPECT_EQ(GetMonsterAt(11, 5), mover);
    EXPECT_EQ(GetMonsterAt(10, 5), other);
    EXPECT_EQ(other->SwappedThisTurn, 1) << "the one pushed aside loses its next turn";
    // The monster pushed aside remembers the square it left, just as if it had walked.
    EXPECT_EQ(other->previous_x, 11);
    EXPECT_TRUE(Contains(Messages(), c.message));
    DeleteMonsterAt(10, 5);
    DeleteMonsterAt(11, 5);
  }
}

TEST_F(MonsterEncounters, AWeakerMonsterOnTheSameTaskWaitsBehind) {
  SeenFloor(5, 3, 15, 7);
  Monster* goblin = Ready(kGoblin, 10, 5, kAttitudeAggravated);
  Monster* troll = Ready(kTrollMonster, 11, 5, kAttitudeAggravated);
  OrderMonsterToAttack(goblin, kTargetPC);
  OrderMonsterToAttack(troll, kTargetPC);
  // The result is 1 although nobody moved, so it does not mean a swap; only MonsterSwapDone tells
  // that from waiting.
  EXPECT_EQ(TrySwapWithMonster(goblin, troll), 1);
  EXPECT_EQ(Game.MonsterSwapDone, 0);
  EXPECT_EQ(goblin->x, 10);
  // A companion is never pushed aside, so two companions block each other.
  goblin->attitude = troll->attitude = kAttitudeCompanion;
  Wait(troll);
  EXPECT_FALSE(MonsterMovesIntoMonster(goblin, 11, 5));
  EXPECT_EQ(goblin->x, 10);
}

// Who attacks whom when a monster moves onto another's square.
TEST_F(MonsterEncounters, MonstersFightOnlyAcrossTheLines) {
  struct Case {
    const char* name;
    int mover_attitude;
    bool mover_hunts_pc;
    int other_type;
    int other_attitude;
    bool other_hunts_pc;
    bool fights;
  };
  // Only the companion facing a hunter of the PC comes to blows. The same companion spares the
  // shopkeeper, and a peaceful monster spares even the hunter it was ordered to attack.
  const std::vector<Case> cases = {
      {"both hunting the PC", kAttitudeAggravated, true, kGoblin, kAttitudeAggravated, true, false},
      {"an ally waiting", kAttitudeAggravated, true, kGoblin, kAttitudeSlightlyAggravated, false,
       false},
      {"an ambusher", kAttitudeAggravated, true, kGoblin, kAttitudeAmbushing, false, false},
      {"a companion against a hunter", kAttitudeCompanion, false, kGoblin, kAttitudeAggravated,
       true, true},
      {"a peaceful one against a hunter", kAttitudePeaceful, false, kGoblin, kAttitudeAggravated,
       true, false},
      {"two friends", kAttitudeFriendly, false, kGoblin, kAttitudePeaceful, false, false},
      {"the shopkeeper is never attacked", kAttitudeCompanion, false, kShopkeeper,
       kAttitudeAggravated, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeenFloor(5, 3, 15, 7);
    PutPC(5, 5);
    Monster* mover = Ready(kOrcMonster, 10, 5, c.mover_attitude);
    Monster* other = Ready(c.other_type, 11, 5, c.other_attitude);
    if (c.mover_hunts_pc) {
      OrderMonsterToAttack(mover, kTargetPC);
    } else {
      // An order against another monster names it by its serial number, in the place where
      // kTargetPC would stand.
      OrderMonsterToAttack(mover, other->serial);
    }
    if (c.other_hunts_pc) {
      OrderMonsterToAttack(other, kTargetPC);
    } else {
      Wait(other);
    }
    // A refused swap may leave the pair to fight; try the move a few times.
    bool fought = false;
    // The tries end at the first fight, or once a swap has taken the mover off column 10, since
    // the pair has then passed each other.
    for (int attempt = 0; attempt < 10 && !fought && mover->x == 10; ++attempt) {
      other->SwappedThisTurn = 0;
      fought = MonsterMovesIntoMonster(mover, 11, 5);
    }
    EXPECT_EQ(fought, c.fights);
    // A swap may have exchanged the two, so they are removed by their present coordinates and not
    // by their starting squares.
    DeleteMonsterAt(mover->x, mover->y);
    DeleteMonsterAt(other->x, other->y);
  }
}

TEST_F(MonsterEncounters, SomePairsNeverFight) {
  Floor(5, 3, 15, 7);
  Monster* tree = Ready(kAnimatedTree, 6, 4, kAttitudeAggravated);
  Monster* other_tree = Ready(kAnimatedTree, 7, 4, kAttitudeAggravated);
  Monster* goblin = Ready(kGoblin, 8, 4, kAttitudeAggravated);
  Monster* orc = Ready(kOrcMonster, 9, 4, kAttitudeAggravated);
  EXPECT_EQ(MayNotFight(tree, other_tree), 1);
  EXPECT_EQ(MayNotFight(goblin, orc), 0);
  // From here the checks build on one another. The shared group spares the pair; the companion
  // attitude lifts that although the group number stays; the orc's own name then spares them
  // again, and one named side is enough.
  goblin->group = orc->group = 1005;
  EXPECT_EQ(MayNotFight(goblin, orc), 1) << "one band";
  orc->attitude = kAttitudeCompanion;
  EXPECT_EQ(MayNotFight(goblin, orc), 0) << "a companion has left its band";
  orc->flags |= kMonsterOwnName;
  EXPECT_EQ(MayNotFight(goblin, orc), 1) << "named ones are spared";
}

TEST_F(MonsterEncounters, ABumpIntoThePCAttacksOnlyWhenHostile) {
  SeenFloor(5, 3, 15, 7);
  PutPC(11, 5);
  struct Case {
    int attitude;
    bool attacks;
  };
  for (Case c : {Case{kAttitudePeaceful, false}, Case{kAttitudeCompanion, false},
                 Case{kAttitudeAmbushing, true}}) {
    SCOPED_TRACE(c.attitude);
    Monster* orc = Ready(kOrcMonster, 10, 5, c.attitude);
    // The orc starts with a waiting order, so an attack order found afterwards must come from the
    // bump.
    Wait(orc);
    EXPECT_EQ(MonsterBumpsIntoPC(orc), c.attacks);
    if (c.attacks) {
      // An ambusher is now aggravated and bent on the PC.
      EXPECT_EQ(orc->attitude, kAttitudeAggravated);
      EXPECT_EQ(orc->minor_action, kMonsterActionAttackTarget);
      EXPECT_EQ(orc->minor_target, kTargetPC);
    }
    DeleteMonsterAt(10, 5);
  }
  // A standard monster mostly minds its business.
  Monster* orc = Ready(kOrcMonster, 10, 5, kAttitudeStandard);
  int attacks = 0;
  for (int i = 0; i < 400; ++i) {
    // The attitude is set back each time because an attack may leave the orc aggravated, and then
    // the remaining bumps would no longer test a standard monster.
    orc->attitude = kAttitudeStandard;
    attacks += MonsterBumpsIntoPC(orc) ? 1 : 0;
  }
  // The limits allow 21 to 79 attacks in 400 bumps, roughly 5 to 20 percent.
  EXPECT_GT(attacks, 20);
  EXPECT_LT(attacks, 80);
}

TEST_F(MonsterEncounters, ADoorBreakerShattersALockedDoor) {
  SeenFloor(5, 3, 15, 7);
  PlaceTile(10, 5, kTileLockedDoor);
  See(10, 5);
  PutPC(11, 5);
  Monster* ogre = Ready(kOgre, 9, 5, kAttitudeAggravated);
  // Its size gives it three chances in four.
  int result = 0;
  // At three chances in four, twenty failures in a row are out of the question. The loop stops at
  // the first success, because the door is gone after that.
  for (int attempt = 0; attempt < 20 && result == 0; ++attempt)
    result = MonsterOpensDoor(ogre, 10, 5);
  ASSERT_EQ(result, 1);
  // A broken door leaves plain passage behind, not an open door that could be closed again.
  EXPECT_EQ(GetTile(10, 5), kTileCorridor) << "no room around it";
  EXPECT_EQ(Game.MonsterViewChanged, 1);
  EXPECT_TRUE(Contains(Messages(), "The door is shattered by the ogre."));
  // Farther from the PC it is "A door", and a kind that cannot break it does nothing.
  PlaceTile(10, 5, kTileLockedDoor);
  // The PC now stands three squares from the door instead of next to it, which changes the article
  // in the message.
  PutPC(13, 5);
  // The call in the condition does the work, so the body stays empty.
  for (int attempt = 0; attempt < 20 && MonsterOpensDoor(ogre, 10, 5) == 0; ++attempt) {
  }
  EXPECT_TRUE(Contains(Messages(), "A door is shattered by the ogre."));
  PlaceTile(10, 5, kTileLockedDoor);
  Monster* goblin = Ready(kGoblin, 10, 6, kAttitudeAggravated);
  // The goblin stands next to the door, so distance is not what stops it. The lock is: the next
  // test has a goblin open a closed door.
  EXPECT_EQ(MonsterOpensDoor(goblin, 10, 5), 0);
  EXPECT_EQ(GetTile(10, 5), kTileLockedDoor);
}

TEST_F(MonsterEncounters, AHumanoidOpensAClosedDoorAndTheShopkeeperUsesMagic) {
  SeenFloor(5, 3, 15, 7);
  PutPC(12, 5);
  PlaceTile(10, 5, kTileClosedDoor);
  See(10, 5);
  Monster* goblin = Ready(kGoblin, 9, 5, kAttitudeAggravated);
  EXPECT_EQ(MonsterOpensDoor(goblin, 10, 5), 1);
  EXPECT_EQ(GetTile(10, 5), kTileOpenDoor);
  EXPECT_TRUE(Contains(Messages(), "The goblin opens a door."));
  EXPECT_EQ(MonsterOpensDoor(goblin, 10, 5), 0) << "an open door needs nothing";
  // The door of a shop, far from its keeper.
  PlaceTile(10, 5, kTileClosedDoor);
  // The room spans columns 6 to 10, which puts the door on its right edge and makes it a shop
  // door. The keeper at column 7 is three squares away and still opens it.
  SetRoomFlags(AddRoom(6, 3, 10, 7), kRoomFlagShop);
  Monster* keeper = Ready(kShopkeeper, 7, 5, kAttitudePeaceful);
  EXPECT_EQ(MonsterOpensDoor(keeper, 10, 5), 1);
  EXPECT_EQ(GetTile(10, 5), kTileOpenDoor);
  EXPECT_EQ(Game.MonsterViewChanged, 1);
  std::string said = Messages();
  // The keeper goes by his own name: "Name, the ... shopkeeper, opens ...".
  EXPECT_TRUE(Contains(said, " shopkeeper, opens the door to his shop with a wave of his hand.")) << said;
}

TEST_F(MonsterEncounters, VillageFolkKeepToTheInnerVillage) {
  SetLevel(kLevelKindVezavoz, 1);
  Floor(1, 1, 70, 18);
  // The farmer is placed on the leftmost column he may use, so one step left is forbidden and one
  // step right is allowed.
  const int inner_left = BoxLeft() + 3;
  Monster* farmer = Ready(kFarmerMonster, inner_left, 10, kAttitudePeaceful);
  EXPECT_EQ(IsSquareForbiddenToMonster(farmer, inner_left - 1, 10), 1);
  EXPECT_EQ(IsSquareForbiddenToMonster(farmer, inner_left + 1, 10), 0);
  // Anger lifts the limit: the same farmer may now take the step he was just refused.
  farmer->attitude = kAttitudeAggravated;
  EXPECT_EQ(IsSquareForbiddenToMonster(farmer, inner_left - 1, 10), 0);
  // A peaceful goblin on the same column is not held back, so the limit depends on the kind as
  // well as the attitude.
  Monster* goblin = Ready(kGoblin, inner_left, 12, kAttitudePeaceful);
  EXPECT_EQ(IsSquareForbiddenToMonster(goblin, inner_left - 1, 12), 0);
}

}  // namespace
}  // namespace varn::test
