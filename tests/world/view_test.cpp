// The view: what the PC sees in the dark, through doors and past the
// illusionary wall, with a carried light and after it goes out, how far an
// open lit level reaches, blindness, the level's light, and what a square
// looks like once remembered.
#include "world/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "character/burden_hunger_speed.h"
#include "character/status.h"
#include "core/directions.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "session/interaction_events.h"
#include "tests/world/world_fixture.h"
#include "world/level_map.h"
#include "world/map_colors.h"
#include "world/tiles.h"

namespace varn {
namespace {

using test::WorldTest;

// Places the PC in a small level, lets UpdateView work out what it sees, and compares the layers
// that result. IsSquareInView tells what the last update reached, PCCanSeeSquare adds the
// conditions on the PC such as blindness, the known tiles are what it remembers, and LookOfSquare
// turns all this into a glyph and a colour. Moving the PC or changing an item does not refresh
// these by itself here, so tests call UpdateView after such a step and before they check. The lit
// room and the dark corridor are parted by rock, which lets a test leave one for the other and see
// what stays drawn.
class ViewTest : public WorldTest {
 protected:
  // A dark corridor on row 12 from column 10 to 30 in the rock, and a lit
  // room of columns 10..30, rows 3..8, with the PC nowhere yet.
  void SetUp() override {
    WorldTest::SetUp();
    Floor(10, 12, 30, 12, 3);
    // Comes after Floor, which lays lit squares; the room below is left that way.
    DarkenArea(10, 12, 30, 12);
    Floor(10, 3, 30, 8);
    // Building saw the rock around the PC's unset square (0, 0).
    ForgetLevel();
  }

  void TearDown() override {
    // The equipment goes first, while the state of the base fixture still exists.
    FreeEquipment();
    WorldTest::TearDown();
  }

  // An item of the kind worn at the body part, lit or not, of the status.
  static Item* Wear(int body_part, int kind, int lit = 0, int status = 1) {
    // Built field by field, so nothing but the kind, the light and the status is set. The
    // equipment takes ownership, and the pointer returned is a borrowed one through which a test
    // can change the item while it is worn.
    auto item = std::make_unique<Item>();
    item->id = kind;
    item->lit = lit;
    item->status = status;
    PutItemAtBodyPart(body_part, std::move(item));
    return GetItemAtBodyPart(body_part);
  }

  static char GlyphAt(int x, int y) { return LookOfSquare(x, y).glyph; }
};

TEST_F(ViewTest, InTheDarkThePCMakesOutLitNeighboursAndWallsOnly) {
  // Two lit squares in the dark corridor, one next to the PC and one two squares away, separate
  // "lit" from "near enough".
  SetSquareLit(21, 12, 1);
  SetSquareLit(22, 12, 1);
  PutPC(20, 12);
  UpdateView();
  // Rows 11 and 13 are the rock on either side. Walls keep their light when the corridor is
  // darkened, so they show next to the PC.
  for (int x = 19; x <= 21; ++x) {
    EXPECT_TRUE(PCCanSeeSquare(x, 11)) << x;
    EXPECT_TRUE(PCCanSeeSquare(x, 13)) << x;
    EXPECT_EQ(GlyphAt(x, 11), '#') << x;
  }
  EXPECT_TRUE(PCCanSeeSquare(21, 12));  // lit neighbour
  EXPECT_EQ(GlyphAt(21, 12), '.');
  EXPECT_FALSE(PCCanSeeSquare(19, 12));  // dark neighbour
  EXPECT_EQ(GlyphAt(19, 12), ' ');
  EXPECT_FALSE(PCCanSeeSquare(22, 12));  // lit, but beyond the neighbours
  EXPECT_FALSE(PCCanSeeSquare(20, 12));  // the dark floor under the PC
  // The PC's own square counts as out of view, yet the PC is still drawn on it, as the last check
  // shows.
  EXPECT_EQ(CurrentMap.pc_square_in_view, 0);
  EXPECT_TRUE(HasDarkNeighbour());
  EXPECT_EQ(GlyphAt(20, 12), PCGlyph());
}

// One tile put between the PC and the rest of the room, and whether it hides what lies behind it.
struct BlockerCase {
  const char* name;
  int tile;
  bool blocks;
};

// googletest finds this overload by its argument type and prints the case name in a failure in
// place of the raw bytes of the struct.
void PrintTo(const BlockerCase& c, std::ostream* out) { *out << c.name; }

class SightBlockers : public ViewTest, public testing::WithParamInterface<BlockerCase> {};

// The PC at (12, 5) looks east at the tile on (13, 5). The tile itself is in view in either case;
// the squares at columns 14 and 15 behind it depend on it.
TEST_P(SightBlockers, OnlyClosedDoorsAndWallsStopSight) {
  const BlockerCase& c = GetParam();
  PlaceTile(13, 5, c.tile);
  PutPC(12, 5);
  UpdateView();
  EXPECT_TRUE(IsSquareInView(13, 5));
  EXPECT_EQ(PCCanSeeSquare(14, 5), !c.blocks);
  EXPECT_EQ(PCCanSeeSquare(15, 5), !c.blocks);
  // Sight still passes beside the square.
  EXPECT_TRUE(PCCanSeeSquare(14, 4));
  EXPECT_TRUE(PCCanSeeSquare(14, 6));
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, SightBlockers,
    testing::Values(BlockerCase{"ClosedDoor", 9, true}, BlockerCase{"LockedDoor", 4, true},
                    BlockerCase{"OpenDoor", 7, false}, BlockerCase{"BrokenDoor", 12, false},
                    BlockerCase{"IllusionaryWall", 60, true}, BlockerCase{"RoomWall", 5, true}),
    [](const testing::TestParamInfo<BlockerCase>& param_info) {
      // The name becomes part of the test's name, where googletest allows no spaces or
      // punctuation, so the case names are single words.
      return std::string(param_info.param.name);
    });

TEST_F(ViewTest, TheIllusionaryWallCanBeWalkedOnAndLooksLikeWall) {
  // Tile 60 can be entered although it stops sight like a wall, so whether a square is passable
  // cannot be read from its glyph.
  PlaceTile(14, 5, 60);
  PutPC(12, 5);
  UpdateView();
  EXPECT_TRUE(IsPassable(14, 5));
  EXPECT_EQ(GlyphAt(14, 5), '#');
}

TEST_F(ViewTest, AnOpenLitLevelIsSeenUpToTheViewRadius) {
  PutPC(40, 10);
  Floor(1, 1, 78, 18);
  UpdateView();
  // One more than the sight range, but at least 2: a range of 0 gives 2, a range of 5 gives 6.
  const int radius = std::max(2, GetPCSightRange() + 1);
  EXPECT_EQ(CurrentMap.view_radius, radius);
  int seen = 0;
  for (int x = 1; x <= 78; ++x) {
    for (int y = 1; y <= 18; ++y) {
      const bool in_reach = Distance(40, 10, x, y) <= radius;
      // On a level with no walls in the way, distance alone decides, and the edge is inclusive.
      // This check stops at the first wrong square, as one wrong radius would otherwise report
      // hundreds.
      ASSERT_EQ(IsSquareInView(x, y), in_reach) << x << "," << y;
      EXPECT_EQ(HasKnownTile(x, y), in_reach) << x << "," << y;
      seen += in_reach ? 1 : 0;
    }
  }
  // Keeps the loop from passing on an empty view: at least nine squares have to have been in
  // reach.
  EXPECT_GT(seen, 8);
  EXPECT_FALSE(HasDarkNeighbour());
}

TEST_F(ViewTest, ACarriedLightShowsTheCorridorUntilItGoesOut) {
  Item* torch = Wear(kRightHandPart, kTorch, 1);
  PutPC(20, 12);
  UpdateView();
  EXPECT_EQ(CurrentMap.carries_light, 1);
  EXPECT_TRUE(IsTorchLit(20, 12));
  // Two squares from the PC, so it is the torch that shows this square and not its nearness.
  EXPECT_TRUE(IsTorchLit(22, 12));
  EXPECT_TRUE(PCCanSeeSquare(22, 12));
  EXPECT_EQ(GlyphAt(22, 12), '.');
  EXPECT_TRUE(HasKnownTile(22, 11));  // the wall beside it
  EXPECT_EQ(GlyphAt(22, 11), '#');

  // The torch is put out behind the view's back. The next update has to take away the old torch
  // light as well as work out the new view.
  torch->lit = 0;
  UpdateView();
  EXPECT_FALSE(IsTorchLit(22, 12));
  EXPECT_FALSE(PCCanSeeSquare(22, 12));
  EXPECT_TRUE(HasKnownTile(22, 12));  // remembered, but dark squares are not drawn
  EXPECT_EQ(GlyphAt(22, 12), ' ');
  EXPECT_EQ(GlyphAt(22, 11), '#');  // walls keep the level's light
}

// An item, where it is worn and whether it burns, with the answer expected of PCCarriesLight.
struct LightCase {
  const char* name;
  int body_part;
  int kind;
  int lit;
  bool carries_light;
};

void PrintTo(const LightCase& c, std::ostream* out) { *out << c.name; }

class LightSources : public ViewTest, public testing::WithParamInterface<LightCase> {};

// The answer comes straight from the equipment, with no PC placed and no UpdateView. The place
// matters for a torch: hand or tool counts, the back does not. The amulet and the helm count with
// lit at 0.
TEST_P(LightSources, OnlyLitTorchesInHandAndTheTwoLightGiversCount) {
  Wear(GetParam().body_part, GetParam().kind, GetParam().lit);
  EXPECT_EQ(PCCarriesLight(), GetParam().carries_light);
}

INSTANTIATE_TEST_SUITE_P(
    Items, LightSources,
    testing::Values(LightCase{"TorchInTheRightHand", kRightHandPart, 283, 1, true},
                    LightCase{"UnlitTorch", kRightHandPart, 283, 0, false},
                    LightCase{"EverburningTorchInTheLeftHand", kLeftHandPart, 59, 1, true},
                    LightCase{"TorchAsTheTool", kToolPart, 283, 1, true},
                    LightCase{"TorchOnTheBack", kCloakPart, 283, 1, false},
                    LightCase{"AmuletOfLight", kNeckPart, 349, 0, true},
                    LightCase{"HelmOfTheNightWatchman", kHeadPart, 862, 0, true}),
    [](const testing::TestParamInfo<LightCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST_F(ViewTest, ABlessedNecklaceLetsABlindPCSeeItsNeighbours) {
  Game.StatusCounters.blindness = 5;
  PutPC(20, 5);
  // Worn at first with status 1, which gives no sight; raising the same item to 2 is what makes
  // the difference.
  Item* necklace = Wear(kNeckPart, kNecklaceOfTheOrrim, 0, 1);
  UpdateView();
  EXPECT_FALSE(IsSquareInView(21, 5));
  necklace->status = 2;
  UpdateView();
  // The radius is 2, yet (22, 5), two squares away in a lit room, stays out of view: the necklace
  // reaches the neighbours and no farther.
  EXPECT_EQ(CurrentMap.view_radius, 2);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    EXPECT_TRUE(IsSquareInView(20 + DirectionColumnStepTable[direction],
                               5 + DirectionRowStepTable[direction]))
        << direction;
  }
  EXPECT_FALSE(IsSquareInView(22, 5));
  // Seeing is still not the PC's: it is blind.
  EXPECT_FALSE(PCCanSeeSquare(21, 5));
}

TEST_F(ViewTest, ASquareThatChangedUnseenIsRememberedAnewWhileInSight) {
  PutPC(20, 5);
  UpdateView();
  // Confirms that the plain floor was remembered first, so the later 9 can come from nothing but
  // the second look.
  ASSERT_EQ(GetKnownTile(22, 5).tile, 10);
  // Changed behind the view's back: the next look notices it.
  CurrentMap.tiles[MapIndex(22, 5)] = 9;
  UpdateView();
  EXPECT_EQ(GetKnownTile(22, 5).tile, 9);
  EXPECT_EQ(GlyphAt(22, 5), '+');
  // The same update that remembers the new closed door also lets it block the square behind.
  EXPECT_FALSE(IsSquareInView(23, 5));
}

TEST_F(ViewTest, ALitRoomStaysDrawnAfterThePCLeaves) {
  PutPC(20, 5);
  UpdateView();
  ASSERT_EQ(GlyphAt(22, 5), '.');
  // The corridor is cut off from the room by rock, so what is still drawn there comes from memory.
  // The room squares are lit, which is why they stay while a remembered dark corridor square does
  // not.
  PutPC(20, 12);
  UpdateView();
  EXPECT_FALSE(IsSquareInView(22, 5));
  EXPECT_EQ(GlyphAt(22, 5), '.');
}

TEST_F(ViewTest, ABlindPCSeesNothingAndKeepsItsRadius) {
  // Row 3 is the top row of the room, so the square above the PC at row 2 is rock, which a PC with
  // sight would make out even in the dark.
  PutPC(20, 3);
  UpdateView();
  const int radius = CurrentMap.view_radius;
  Game.StatusCounters.blindness = 5;
  UpdateView();
  // A blind update leaves the radius of the last sighted one in place, so the value alone does not
  // show that the PC can see.
  EXPECT_EQ(CurrentMap.view_radius, radius);
  EXPECT_FALSE(IsSquareInView(21, 3));
  EXPECT_FALSE(PCCanSeeSquare(20, 3));
  EXPECT_FALSE(PCCanSeeSquare(20, 2));  // not even the wall beside it
  EXPECT_NE(GlyphAt(20, 3), PCGlyph());
}

TEST_F(ViewTest, NothingIsSeenOffTheMapWhileBuildingOrWhileUpdatesWait) {
  PutPC(20, 5);
  UpdateView();
  // Columns on both sides of the map are answered with false, so callers may ask about squares
  // past the edge.
  EXPECT_FALSE(PCCanSeeSquare(-1, 5));
  EXPECT_FALSE(PCCanSeeSquare(80, 5));
  // The view from the last update is still there; the building flag alone turns the answer to
  // false.
  CurrentMap.building = 1;
  EXPECT_FALSE(PCCanSeeSquare(21, 5));
  CurrentMap.building = 0;
  SuspendViewUpdates(true);
  PutPC(20, 12);
  UpdateView();
  // The PC already stands in the corridor, but the update was held back, so the view is still the
  // one from the room.
  EXPECT_TRUE(IsSquareInView(21, 5));
  // The hold is lifted again, or later calls of UpdateView would be skipped too.
  SuspendViewUpdates(false);
}

TEST_F(ViewTest, AHiddenTrapIsNeverDrawn) {
  PlaceFeature(22, 5, 10);
  PlaceFeature(21, 6, 1);
  PutPC(20, 5);
  UpdateView();
  EXPECT_EQ(GlyphAt(22, 5), '.');
  // The memory itself holds no feature here, so the trap is kept from the PC's knowledge and not
  // merely from the drawing. The feature 1 beside it is remembered and drawn as usual.
  EXPECT_EQ(GetKnownFeature(22, 5).feature, 0);
  EXPECT_EQ(GlyphAt(21, 6), '>');
}

TEST_F(ViewTest, ARememberedItemOnADarkSquareWaitsForLight) {
  PutPC(20, 12);
  UpdateView();
  SetKnownItem(22, 12, kRock, 14, 0, 1, 1, 0);
  EXPECT_EQ(GlyphAt(22, 12), ' ');
  // Light is set on the square with no UpdateView after it, so LookOfSquare has to weigh light
  // when it draws: the item was remembered all along and appears at once.
  SetTorchLit(22, 12);
  const SquareLook look = LookOfSquare(22, 12);
  EXPECT_EQ(look.glyph, GlyphOfType(kRock));
  EXPECT_EQ(look.color, 14);
}

TEST_F(ViewTest, AMonsterInSightIsDrawnButNotOnTheWholeMap) {
  // CreateMonster is called with the events and the boss list already set up, and the end of the
  // test frees them in reverse, the monsters first.
  InitializeInteractionEvents();
  InitBossMonsterList();
  PutPC(20, 5);
  Monster* goblin = CreateMonster(kGoblin);
  ASSERT_EQ(PlaceMonster(22, 5, goblin), goblin);
  UpdateView();
  const SquareLook look = LookOfSquare(22, 5);
  EXPECT_EQ(look.glyph, GetMonsterGlyph(goblin));
  EXPECT_EQ(look.color, GetMonsterColor(goblin));
  // No update follows, so the flag acts at drawing time: the monster is left out and the floor
  // under it shows.
  CurrentMap.whole_map_display = 1;
  EXPECT_EQ(GlyphAt(22, 5), '.');
  CurrentMap.whole_map_display = 0;
  // Out of sight it is not drawn.
  PutPC(20, 12);
  UpdateView();
  EXPECT_EQ(GlyphAt(22, 5), '.');
  FreeMonsterModule();
  FreeBossMonsterList();
  FreeInteractionEvents();
}

// Whether the PC is invisible, whether it sees invisible things, and whether its glyph should then
// appear on its own square.
struct PCLookCase {
  const char* name;
  bool invisible;
  bool sees_invisible;
  bool drawn;
};

void PrintTo(const PCLookCase& c, std::ostream* out) { *out << c.name; }

class PCLook : public ViewTest, public testing::WithParamInterface<PCLookCase> {};

TEST_P(PCLook, AnInvisiblePCIsDrawnOnlyForOneWhoSeesInvisibleThings) {
  PutPC(20, 5);
  Game.StatusCounters.invisibility = GetParam().invisible ? 10 : 0;
  if (GetParam().sees_invisible) AddPCIntrinsics(kSeeInvisible);
  UpdateView();
  const SquareLook look = LookOfSquare(20, 5);
  EXPECT_EQ(look.glyph == PCGlyph(), GetParam().drawn);
  // When the PC is not drawn the look belongs to the floor, whose colour has nothing to do with
  // the PC's.
  if (GetParam().drawn) {
    EXPECT_EQ(look.color, PlayerColor());
  }
  // The whole map leaves out the PC in every one of these states, even when it is visible.
  CurrentMap.whole_map_display = 1;
  EXPECT_EQ(GlyphAt(20, 5), '.');
  CurrentMap.whole_map_display = 0;
}

INSTANTIATE_TEST_SUITE_P(States, PCLook,
                         testing::Values(PCLookCase{"Visible", false, false, true},
                                         PCLookCase{"Invisible", true, false, false},
                                         PCLookCase{"SeenInvisible", true, true, true}),
                         [](const testing::TestParamInfo<PCLookCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST_F(ViewTest, WallsKeepTheirLightWhenAnAreaIsDarkened) {
  PlaceTile(12, 4, 9);
  // One square wider than the room on each side, so the call covers rock, a door and floor
  // together and just the rock may keep its light.
  DarkenArea(9, 2, 31, 9);
  EXPECT_TRUE(IsLitSquare(9, 2));    // rock
  EXPECT_FALSE(IsLitSquare(12, 4));  // a door
  EXPECT_FALSE(IsLitSquare(20, 5));  // floor
  LightArea(-3, -3, 2, 2);           // off the map: nothing happens there
  EXPECT_TRUE(IsLitSquare(0, 0));
  // Writing to a column off the map is ignored, and reading it back gives false.
  SetSquareLit(200, 5, 1);
  EXPECT_FALSE(IsIlluminated(200, 5));
  // Both corners belong to the area, so equal corners light exactly one square.
  LightArea(20, 5, 20, 5);
  EXPECT_TRUE(IsIlluminated(20, 5));
}

TEST_F(ViewTest, SavingTheViewMakesThePreviousCopy) {
  PutPC(20, 5);
  UpdateView();
  // With 0 the current view is copied to the previous one.
  SaveViewMaps(0);
  EXPECT_TRUE(WasInView(21, 5));
  // With 1 the copy is made and the current view is then emptied, so the square is no longer in
  // view but still counts as seen before. ClearViewMaps below drops the previous copy as well.
  SaveViewMaps(1);
  EXPECT_FALSE(IsSquareInView(21, 5));
  EXPECT_TRUE(WasInView(21, 5));
  ClearViewMaps();
  EXPECT_FALSE(WasInView(21, 5));
}

TEST_F(ViewTest, TheBorderOfATreeLevelIsDrawnAsTrees) {
  // The level kind is set before the tile is drawn, as this test is about tile 26 on a level of
  // kind 122.
  SetKind(122);
  PlaceTile(22, 5, 26);
  PutPC(20, 5);
  UpdateView();
  EXPECT_EQ(GlyphAt(22, 5), 'T');
}

}  // namespace
}  // namespace varn
