// The story's monsters: the starting companion, the village figures, the
// eternal guardian's incarnation, the arena's opponent, the items figures
// leave at death and the slain priest's revenge.
#include "monsters/special_monsters.h"

#include <gtest/gtest.h>

#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "core/directions.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_death.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_values.h"
#include "tests/monsters/kill_fixture.h"
#include "tests/support/text_checks.h"
#include "town/quests.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

// Checks the special monsters on a small hand-made map: each test places a figure, calls the
// function that creates, summons, kills or avenges it, and reads the result back from the map, the
// items on the squares and the captured messages. Reading Messages() also empties the capture, so
// a later check in the same test sees what was said since the last read. SetUp gives each test a
// floor with the PC near its top left corner, and tests that need another size or position change
// it themselves.
class SpecialMonstersTest : public KillTest {
 protected:
  void SetUp() override {
    KillTest::SetUp();
    Floor(1, 1, 40, 15);
    PutPC(2, 2);
  }

  // Counts the squares of the 3 x 3 block, centre included, that hold such an item. The null check
  // adds 0 or 1, so two items of the kind on one square still count once.
  static int ItemsAround(int x, int y, int kind) {
    int found = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) found += FindItemOfTypeAt(kind, x + dx, y + dy) != nullptr;
    }
    return found;
  }
};

// ---- The starting companion ---------------------------------------------------------------

TEST_F(SpecialMonstersTest, EachRaceGivesABardItsCompanionAndEveryOtherCharacterALargeDog) {
  // Silver wolf, cave bear, cooshoo, fairy dragon, giant spider, cave bear,
  // giant raccoon, big dog, dire wolf, giant lizard, mist wolf, gargantuan rat.
  const int bard_kinds[kRaceCount] = {86, 40, 87, 88, 92, 40, 89, 90, 91, 78, 418, 419};
  // The race number indexes bard_kinds directly, so the order of the table has to match the order
  // of the races.
  for (int race = 0; race < kRaceCount; ++race) {
    for (int profession : {kBard, kFarmer}) {
      Game.Identity.race = race;
      Game.Identity.classIndex = profession;
      // The live count is taken before the call because the companion waits in the companion
      // table, not among the level's monsters: the count must not grow and its serial must not be
      // found.
      const int live = GetLiveMonsterCount();
      CreateStartingCompanion();
      const Monster* companion = CompanionTable.slots[0].monster;
      ASSERT_NE(companion, nullptr);
      EXPECT_EQ(companion->type, profession == kBard ? bard_kinds[race] : 299) << race;
      EXPECT_EQ(companion->attitude, kAttitudeCompanion);
      EXPECT_EQ(CompanionTable.count, 1);
      EXPECT_EQ(GetLiveMonsterCount(), live);
      EXPECT_EQ(FindMonsterBySerial(companion->serial), nullptr) << "kept off the list";
      // Empties slot 0 for the next round. Otherwise the next companion would not be alone in the
      // table and the check for a count of 1 would fail.
      FreeCompanionSlot(0);
    }
  }
}

TEST_F(SpecialMonstersTest, TheCompanionComesTenHitPointsStrongerAndFollowsOnArrival) {
  Game.Identity.classIndex = kFarmer;
  // The same seed before both creations makes both dogs roll the same hit points, so the
  // difference is the bonus alone. If the plain dog rolls 12, the companion must have 22, both as
  // current and as maximum.
  SeedRandomAfresh(5);
  Monster* plain = CreateMonster(kLargeDog);
  // Copied out because the plain dog is deleted before the comparison.
  const int hit_points = plain->hit_points;
  DeleteMonster(&plain);
  SeedRandomAfresh(5);
  CreateStartingCompanion();
  const Monster* dog = CompanionTable.slots[0].monster;
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->hit_points, hit_points + 10);
  EXPECT_EQ(dog->max_hit_points, dog->hit_points);

  // Arrival moves the companion from the table to the map. The count drops to 0, and the dog must
  // then stand on one of the nine squares around the PC at (2, 2), all of them on the floor laid
  // by SetUp.
  PlaceCompanionsAroundPC(kFeatureNone);
  EXPECT_EQ(CompanionTable.count, 0);
  bool beside = false;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Monster* monster = GetMonsterAt(2 + dx, 2 + dy);
      beside = beside || (monster != nullptr && monster->attitude == kAttitudeCompanion);
    }
  }
  EXPECT_TRUE(beside);
}

// ---- Village figures, the guardian and the arena ----------------------------------------------

TEST_F(SpecialMonstersTest, VillageFiguresStandPeacefullyWellInsideTheBoxUnderTheirOwnNames) {
  // A floor of 80 x 20 replaces the small one, so the figures have the whole box to land in.
  Floor(0, 0, 79, 19);
  // Thirty rounds of two figures make 60. Finding all 60 on the map afterwards shows that no
  // figure took the square of another.
  for (int i = 0; i < 30; ++i) {
    CreateCarpenter();
    CreateAncientSage();
  }
  int figures = 0;
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 20; ++y) {
      const Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr) continue;
      ++figures;
      EXPECT_TRUE(monster->type == kCarpenter || monster->type == kAncientSage);
      EXPECT_EQ(MonsterOwnName(monster),
                monster->type == kCarpenter ? kCarpenterName : kAncientSageName);
      EXPECT_NE(monster->flags & kMonsterOwnName, 0u);
      EXPECT_EQ(monster->attitude, kAttitudePeaceful);
      // The comparisons are strict, so more than two squares lie between a figure's coordinate and
      // the box's edge: with a left edge at 0, column 3 is the first one allowed.
      EXPECT_TRUE(x > BoxLeft() + 2 && x < BoxRight() - 2 && y > BoxTop() + 2 && y < BoxBottom() - 2)
          << x << "," << y;
      // One square of the box, 38 columns and 9 rows from its corner, must stay free. The 60
      // placements sample this rather than prove it.
      EXPECT_FALSE(x == BoxLeft() + 38 && y == BoxTop() + 9);
    }
  }
  EXPECT_EQ(figures, 60);
}

TEST_F(SpecialMonstersTest, TheEternalGuardianCallsItsIncarnationOntoTheStairs) {
  See(10, 5);
  See(20, 5);
  PlaceFeature(20, 5, kFeatureStairsDown);
  Monster* guardian = Make(kEternalGuardian, 10, 5);
  SummonEternalGuardianIncarnation(guardian);
  const Monster* incarnation = GetMonsterAt(20, 5);
  ASSERT_NE(incarnation, nullptr);
  EXPECT_EQ(incarnation->type, kEternalGuardian);
  EXPECT_EQ(incarnation->attitude, kAttitudePeaceful);
  std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "Suddenly another incarnation of the eternal guardian appears."));
  EXPECT_TRUE(Contains(messages, "seems to chuckle.")) << messages;

  // A taken stairway gets none, but the guardian still chuckles.
  SummonEternalGuardianIncarnation(guardian);
  // The first incarnation still stands on the stairs, which is what blocks a second one. The
  // messages of the first call were already read, so the missing sentence is about this call.
  messages = Messages();
  EXPECT_FALSE(Contains(messages, "another incarnation")) << messages;
  EXPECT_TRUE(Contains(messages, "seems to chuckle.")) << messages;
}

TEST_F(SpecialMonstersTest, TheArenaOpponentIsNamedByItsFixedSquare) {
  // 80 x 25: column 40 + (80 - 40 - 9) / 2 + 4 = 59, row 10.
  Floor(59, 10, 59, 10);
  EXPECT_EQ(GetArenaOpponent(), nullptr);
  Monster* fighter = Make(kGoblin, 59, 10);
  SetMonsterName(fighter, "Brakka");
  // An assertion that ends the test, since building a std::string from a null pointer in the next
  // check would be undefined.
  ASSERT_NE(GetArenaOpponent(), nullptr);
  EXPECT_EQ(std::string(GetArenaOpponent()), "Brakka");
  // The fighter still stands at (59, 10), so the null answer comes from the lower map height and
  // not from an empty square.
  MapHeight = 14;
  EXPECT_EQ(GetArenaOpponent(), nullptr);
  // The height is a global that outlives the test, so it goes back to 25. The check above does not
  // end the test when it fails, so this line is still reached.
  MapHeight = 25;
}

// ---- Death items ----------------------------------------------------------------------------

TEST_F(SpecialMonstersTest, TheStoneDragonKingDyingInAWallDropsItsHeartOnAFreeNeighbour) {
  PlaceTile(10, 5, kTileRock);
  // The wall and its eight neighbours are all seen, so the drop is told as something visible
  // wherever the heart lands.
  for (int x = 9; x <= 11; ++x) {
    for (int y = 4; y <= 6; ++y) See(x, y);
  }
  // The PC stands next to the king and takes up one of the eight neighbouring squares.
  PutPC(9, 5);
  Monster* king = CreateMonster(kStoneDragonKing);
  PlaceMonsterUnchecked(10, 5, king);
  // Goes through the whole death, while the tests below call the drop step directly on a monster
  // that is still standing.
  KillMonsterAt(10, 5);
  EXPECT_EQ(GetMonsterAt(10, 5), nullptr);
  EXPECT_EQ(GetTile(10, 5), kTileRock);
  EXPECT_EQ(FindItemOfTypeAt(kStoneHeart, 10, 5), nullptr);
  // The check above rules out the wall square itself, so this one must be a neighbour.
  EXPECT_EQ(ItemsAround(10, 5, kStoneHeart), 1);
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages,
                  "The body of the huge stone dragon explodes and its petrified heart falls to the "
                  "ground!"))
      << messages;
  EXPECT_TRUE(Contains(messages, "Suddenly an item seems to be falling out of the wall.")) << messages;
}

TEST_F(SpecialMonstersTest, AWalledInFigureTurnsItsSquareToFloor) {
  // Rock all round: no neighbour is free.
  for (int x = 19; x <= 21; ++x) {
    // The loop covers the centre too, so the druid is inside rock with nowhere to drop its item.
    // The square under it has to become passable instead.
    for (int y = 9; y <= 11; ++y) PlaceTile(x, y, kTileRock);
  }
  See(20, 10);
  Monster* druid = CreateMonster(kBlackDruid);
  PlaceMonsterUnchecked(20, 10, druid);
  DropSpecialDeathItems(druid);
  EXPECT_EQ(GetTile(20, 10), kTileCorridor);
  EXPECT_NE(FindItemOfTypeAt(579, 20, 10), nullptr);
  EXPECT_TRUE(Contains(Messages(), "Suddenly the wall vanishes and an item falls onto the ground."));
}

TEST_F(SpecialMonstersTest, FiguresTellTheirDropsByNumberAndUnseenDropsAreHeard) {
  See(10, 5);
  Monster* moloch = Make(kEmperorMoloch, 10, 5);
  // Two items fall here, which selects the plural sentence. The marked goblin further down drops
  // one and gets the singular.
  DropSpecialDeathItems(moloch);
  EXPECT_NE(FindItemOfTypeAt(kCrumpledScroll, 10, 5), nullptr);
  EXPECT_NE(FindItemOfTypeAt(kMolochArmor, 10, 5), nullptr);
  EXPECT_TRUE(Contains(Messages(), "Suddenly some items seem to be falling onto the ground."));

  Monster* goblin = Make(kGoblin, 12, 5);
  DropSpecialDeathItems(goblin);
  // An ordinary goblin leaves nothing and says nothing. The silence can be checked because the
  // emperor's message has already been read.
  EXPECT_FALSE(HasItemsAt(12, 5));
  EXPECT_TRUE(Messages().empty());

  Monster* overlord = Make(kFungoidOverlord, 30, 12);
  // The square (30, 12) was never marked as seen, so the message speaks of a sound. Either horn is
  // accepted as the drop.
  DropSpecialDeathItems(overlord);
  EXPECT_TRUE(FindItemOfTypeAt(kCornucopia, 30, 12) != nullptr || FindItemOfTypeAt(kHornOfPlenty, 30, 12) != nullptr);
  EXPECT_TRUE(Contains(Messages(), "Suddenly you hear something falling onto the ground."));
}

TEST_F(SpecialMonstersTest, TheGladiatorKeepsHisMapFragmentOnceHeGaveIt) {
  Monster* gladiator = Make(kDwarvenGladiator, 10, 5);
  DropSpecialDeathItems(gladiator);
  EXPECT_NE(FindItemOfTypeAt(kMithrilBattleAxe, 10, 5), nullptr);
  EXPECT_NE(FindItemOfTypeAt(kAntediluvianDwarvenMapFragment, 10, 5), nullptr);
  // The quest flag holds back the map fragment alone; the axe falls in both cases. The second
  // gladiator dies on another square so that the first one's items are not counted for him.
  Quests().DwarvenGladiatorGiftGiven = 1;
  Monster* another = Make(kDwarvenGladiator, 12, 5);
  DropSpecialDeathItems(another);
  EXPECT_NE(FindItemOfTypeAt(kMithrilBattleAxe, 12, 5), nullptr);
  EXPECT_EQ(FindItemOfTypeAt(kAntediluvianDwarvenMapFragment, 12, 5), nullptr);
}

TEST_F(SpecialMonstersTest, AMarkedFigureLeavesItsDaggerOnlyToAFirstLevelPC) {
  See(10, 5);
  Monster* marked = Make(kGoblin, 10, 5);
  // The role makes the difference: the same kind without it drops nothing, as the goblin in an
  // earlier test shows.
  marked->special_role = 4;
  DropSpecialDeathItems(marked);
  EXPECT_NE(FindItemOfTypeAt(kCurvedDagger, 10, 5), nullptr);
  EXPECT_TRUE(Contains(Messages(), "Suddenly an item seems to be falling onto the ground."));
  Game.Vitals.level = 2;
  See(12, 5);
  Monster* later = Make(kGoblin, 12, 5);
  later->special_role = 4;
  DropSpecialDeathItems(later);
  EXPECT_FALSE(HasItemsAt(12, 5));
  EXPECT_TRUE(Messages().empty()) << "no item, no tale of one";
}

// ---- The priest's revenge ------------------------------------------------------------------------

TEST_F(SpecialMonstersTest, ASlainPriestTakesRevengeOnTheNextDwarvenCityOnce) {
  SetLevel(kLevelKindOrdinary, 1);
  // Called before any priest has died, to show that the call does no harm then.
  RaisePriestGhostRevenge();
  Monster* priest = Make(kPriestMonster, 5, 5);
  // The kill is credited while the priest still exists; KillMonsterAt then takes it off the map,
  // and the pointer must not be used after that.
  PCKilledMonster(priest);
  KillMonsterAt(5, 5);
  ClearCapturedMessages();
  // Outside the city nothing happens.
  RaisePriestGhostRevenge();
  EXPECT_EQ(Game.PriestRevengeDoneFlag, 0);

  SetLevel(kLevelKindDwarvenCity, 1);
  // Both goblins stand inside this seen area, at (8, 4) and (9, 4).
  for (int x = 1; x <= 12; ++x) {
    for (int y = 1; y <= 8; ++y) See(x, y);
  }
  Monster* guard = Make(kGoblin, 8, 4);
  guard->attitude = kAttitudePeaceful;
  Monster* friend_of_pc = Make(kGoblin, 9, 4);
  friend_of_pc->attitude = kAttitudeCompanion;
  RaisePriestGhostRevenge();
  EXPECT_EQ(Game.PriestRevengeDoneFlag, 1);
  EXPECT_EQ(guard->attitude, kAttitudeAggravated);
  // Masking with both bits and comparing with both requires the two to be set together, whatever
  // other flags the guard has.
  EXPECT_EQ(guard->flags & (kMonsterEnraged | kMonsterAwake), kMonsterEnraged | kMonsterAwake);
  EXPECT_EQ(friend_of_pc->attitude, kAttitudeCompanion);
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "Suddenly the ghostly figure of a certain priest appears!")) << messages;
  EXPECT_TRUE(Contains(messages, "The figure dissolves with a grim smile on its lips.")) << messages;
  EXPECT_TRUE(Contains(messages, "suddenly seems to rage!")) << messages;

  // Made peaceful again so that a second revenge would show. The done flag set by the first one
  // must keep it from happening.
  guard->attitude = kAttitudePeaceful;
  RaisePriestGhostRevenge();
  EXPECT_EQ(guard->attitude, kAttitudePeaceful);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace varn::test
