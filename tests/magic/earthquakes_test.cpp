// Earthquakes, digging, knocking, parting water and destruction: which
// levels shake, what a quake leaves, who a beam hurts and what the wands
// cost.
#include "magic/earthquakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/experience.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/directions.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/ending_description.h"
#include "state/item_states.h"
#include "tests/magic/blast_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

// The PC stands at (20, 5), so a beam in this direction keeps y at 5 and counts x upwards. A range
// of 8 reaches x = 28.
constexpr int kEast = 2;

class EarthquakeTest : public test::BlastTest {
 public:
  // Status and charges are overwritten after creation, so no test depends on what CreateItem
  // chose. Charges default to 0 for tests that do not look at the cost.
  static std::unique_ptr<Item> ItemOfKind(int kind, int status, int charges = 0) {
    std::unique_ptr<Item> item = CreateItem(kind);
    item->status = status;
    item->charges = charges;
    return item;
  }
};

TEST_F(EarthquakeTest, OnlyDungeonLevelsShake) {
  struct Case {
    int kind;
    bool shakes;
  };
  // The rows sit on the edges of the level ranges: the first of the unremarkable caves stays still
  // while the next one shakes, and the last level of the stony death range is still although an
  // earlier one shakes.
  const Case cases[] = {{kLevelKindOrdinary, true},          {kLevelKindWilderness, false},
                        {kLevelKindVezavoz, false},          {kLevelKindVillageDungeonFirst, true},
                        {kLevelKindUnremarkableCavesFirst, false}, {kLevelKindUnremarkableCavesFirst + 1, true},
                        {kLevelKindStonyDeathFirst + 2, true}, {kLevelKindStonyDeathLast, false},
                        {kLevelKindThievesTunnels, true}};
  for (const Case& c : cases) {
    SetLevelKind(c.kind);
    CauseEarthquake(nullptr);
    const std::string text = Messages();
    EXPECT_EQ(text.find("violent earthquake") != std::string::npos, c.shakes) << c.kind;
    // The weak message must be the whole text, whereas the strong one above is only searched for,
    // since a real quake prints more than that.
    EXPECT_EQ(text == "The whole area shakes slightly.", !c.shakes) << c.kind;
  }
}

TEST_F(EarthquakeTest, TheCauseIsKnownAfterwardsAndOnlyAWandSpendsACharge) {
  std::unique_ptr<Item> wand = ItemOfKind(kWandOfEarthquakes, 1, 3);
  std::unique_ptr<Item> staff = ItemOfKind(kStaffOfTheEarthshaker, 1, 3);
  CauseEarthquake(wand.get());
  CauseEarthquake(staff.get());
  EXPECT_EQ(wand->charges, 2);
  // The staff causes the same quake but keeps its 3 charges; the wand goes from 3 to 2.
  EXPECT_EQ(staff->charges, 3);
  EXPECT_TRUE(IsItemTypeKnown(kWandOfEarthquakes));
}

// A collapse under every monster in time: stone beings stand, the others
// are crushed and leave rubble, and nobody credits the PC.
TEST_F(EarthquakeTest, StoneBeingsStandWhereOthersAreCrushed) {
  // The PC stands through all ten quakes below, so the hit points are set high enough to outlast
  // them.
  Game.Vitals.hitPoints = 900;
  Monster* elemental = Make(kEarthElemental, 12, 3);
  for (int x = 14; x <= 30; x += 2) Make(PlainKind(), x, 7, 1);
  const int kills = CountPCKills();
  // Twenty charges cover the ten quakes with some to spare, so the wand cannot run dry in the
  // middle.
  std::unique_ptr<Item> wand = ItemOfKind(kWandOfEarthquakes, 2, 20);
  for (int quake = 0; quake < 10; ++quake) CauseEarthquake(wand.get());
  // Comparing the pointer shows that this very monster still stands on its square, not merely that
  // something does.
  EXPECT_EQ(GetMonsterAt(12, 3), elemental);
  EXPECT_EQ(elemental->hit_points, 1000);
  int crushed = 0;
  for (int x = 14; x <= 30; x += 2) {
    // Monsters take no turns in this test, so an empty square means that its monster was crushed,
    // and rocks must then lie there.
    if (GetMonsterAt(x, 7) == nullptr) {
      ++crushed;
      EXPECT_GT(test::PiecesOfKind(GetItemListAt(x, 7), kRock), 0) << x;
    }
  }
  // Which squares collapse is left to chance. The test asks for at least one victim out of nine
  // and does not fix a number.
  EXPECT_GT(crushed, 0);
  EXPECT_EQ(CountPCKills(), kills);
}

TEST_F(EarthquakeTest, TheOwnSquareTakesAHoleUnlessItIsHardOrTooSoft) {
  struct Case {
    int tile;
    int feature;
    bool reported;
    int feature_after;
    const char* said;
  };
  // A grave gives way like bare floor, while an altar resists and nothing is reported. Magma is
  // the odd case: the dig counts as done, yet no pit remains.
  const Case cases[] = {
      {kTileRoomFloor, kFeatureNone, true, kFeaturePit, "You create a hole."},
      {kTileRoomFloor, kFeatureGrave, true, kFeaturePit, "You create a hole."},
      {kTileRoomFloor, kFeatureAltar, false, kFeatureAltar, "The ground is too hard."},
      {kTileMagma, kFeatureNone, true, kFeatureNone, "immediately filled in again."},
  };
  for (const Case& c : cases) {
    PlaceTile(20, 5, c.tile);
    PlaceFeature(20, 5, c.feature);
    // The first row leaves the PC in a pit, and that state would carry over into the next row.
    Game.StatusFlags.PCInPit = 0;
    EXPECT_EQ(DigAlongBeam(kDirectionHere, 1), c.reported) << c.said;
    EXPECT_EQ(GetFeature(20, 5), c.feature_after) << c.said;
    EXPECT_EQ(Game.StatusFlags.PCInPit != 0, c.feature_after == kFeaturePit) << c.said;
    EXPECT_NE(Messages().find(c.said), std::string::npos) << c.said;
  }
}

TEST_F(EarthquakeTest, DiggingShattersAStoneGolemAndCreditsThePC) {
  Make(kStoneGolem, 22, 5, 1);
  // The beam goes on behind the golem: it shatters the monster at 22 and still turns the wall at
  // 23 into corridor.
  PlaceTile(23, 5, kTileWall);
  PlaceTile(25, 5, kTileClosedDoor);
  const int kills = CountPCKills();
  EXPECT_TRUE(DigAlongBeam(kEast, 8));
  EXPECT_EQ(GetMonsterAt(22, 5), nullptr);
  EXPECT_EQ(GetTile(23, 5), kTileCorridor);
  // The door at x = 25 lies within the range, which ends at 28, so distance is not what spares it.
  EXPECT_EQ(GetTile(25, 5), kTileClosedDoor);
  // Unlike a monster crushed by a quake, one shattered by digging counts as the PC's kill.
  EXPECT_EQ(CountPCKills(), kills + 1);
  const std::string text = Messages();
  EXPECT_NE(text.find("You punch a hole into the stone golem!"), std::string::npos) << text;
  EXPECT_NE(text.find("is shattered!"), std::string::npos) << text;
}

TEST_F(EarthquakeTest, KnockingOpensLockedDoorsAndACursedWandLocksFreeOnes) {
  PlaceTile(22, 5, kTileLockedDoor);
  PlaceTile(24, 5, kTileTrappedLockedDoor);
  PlaceTile(26, 5, kTileClosedDoor);
  std::unique_ptr<Item> wand = ItemOfKind(kWandOfKnocking, 1, 3);
  EXPECT_TRUE(KnockAlongBeam(kEast, 8, kUncursedStatus, wand.get()));
  EXPECT_EQ(GetTile(22, 5), kTileOpenDoor);
  EXPECT_EQ(GetTile(24, 5), kTileOpenDoor);
  EXPECT_EQ(GetTile(26, 5), kTileClosedDoor);
  EXPECT_NE(Messages().find("The lock of the door clicks several times."), std::string::npos);
  // This run starts from what the first one left. The door at 22 is open by now and ends up locked
  // again, and the merely closed one at 26 is locked too.
  EXPECT_TRUE(KnockAlongBeam(kEast, 8, kCursedStatus, wand.get()));
  EXPECT_EQ(GetTile(22, 5), kTileLockedDoor);
  EXPECT_EQ(GetTile(26, 5), kTileLockedDoor);
}

TEST_F(EarthquakeTest, KnockingAtAPortalBlowsTheWandUp) {
  PlaceFeature(23, 5, kFeatureDwarvenPortal);
  // The hit points are ample so that the PC survives the explosion and the loss can be measured.
  Game.Vitals.hitPoints = 500;
  std::unique_ptr<Item> wand = ItemOfKind(kWandOfKnocking, 1, 2);
  KnockAlongBeam(kEast, 8, kUncursedStatus, wand.get());
  // An ordinary use would leave 1 of the 2 charges; -1 marks the wand that blew up.
  EXPECT_EQ(wand->charges, -1);
  EXPECT_LT(Game.Vitals.hitPoints, 500);
  // The cause of death is already set although the PC lives, so that it would be right if the
  // explosion had killed.
  EXPECT_EQ(GetEndingDescription(), "shredded to pieces by an exploding wand of knocking");
  const std::string text = Messages();
  EXPECT_NE(text.find("An explosion rocks the ground!"), std::string::npos) << text;
  EXPECT_NE(text.find("It explodes in your hands!"), std::string::npos) << text;
}

TEST_F(EarthquakeTest, PartingWaterDriesTheBeamAndShakesWaterBeings) {
  Floor(21, 5, 23, 5, kTileWater);
  Monster* elemental = Make(kWaterElemental, 24, 5);
  // The staff has 0 charges here and still works, so PartWaterAlongBeam itself does not ask for
  // one.
  std::unique_ptr<Item> staff = ItemOfKind(kStaffOfPartingWater, 2);
  EXPECT_TRUE(PartWaterAlongBeam(kEast, 8, staff.get()));
  for (int x = 21; x <= 23; ++x) EXPECT_EQ(GetTile(x, 5), kTileRoomFloor) << x;
  EXPECT_LT(elemental->hit_points, 1000);
  EXPECT_NE(Messages().find("suddenly vibrates heavily!"), std::string::npos);
}

TEST_F(EarthquakeTest, DestructionBreaksTheNearWallsAndHurtsTheMonstersThere) {
  // Doors and rock within distance 8 break; farther rock stays.
  PlaceTile(22, 4, kTileLockedDoor);
  Monster* near = Make(PlainKind(), 21, 5);
  near->attitude = kAttitudeStandard;
  Game.Vitals.hitPoints = 900;
  // The PC has no power points to give, and the drain still shows in the hit points, which fall
  // below 900.
  Game.PowerPoints.powerPoints = 0;
  std::unique_ptr<Item> wand = ItemOfKind(kWandOfDestruction, 2);
  ZapWandOfDestruction(wand.get());
  EXPECT_EQ(GetTile(22, 4), kTileBrokenDoor);
  EXPECT_EQ(GetTile(20, 1), kTileCorridor);  // rock 4 rows up, outside any room
  // Row 0 is only five rows up, nearer than the distance of 8, but it is the outermost row of the
  // map and keeps its rock.
  EXPECT_EQ(GetTile(20, 0), kTileRock);
  EXPECT_LT(near->hit_points, 1000);
  EXPECT_EQ(near->attitude, kAttitudeAggravated);
  EXPECT_LT(Game.Vitals.hitPoints, 900);
  EXPECT_TRUE(IsItemTypeKnown(kWandOfDestruction));
  const std::string text = Messages();
  EXPECT_NE(text.find("The energies wreak havoc."), std::string::npos) << text;
  EXPECT_NE(text.find("You are drained mentally and physically!"), std::string::npos) << text;
}

}  // namespace
}  // namespace varn
