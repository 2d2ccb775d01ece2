// Tiles and features: classes, glyphs, the border, doors, and the texts of
// features, terrain and graves.
#include "world/tiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/death_test.h"
#include "tests/support/patterns.h"
#include "tests/world/world_fixture.h"
#include "town/quests.h"
#include "world/calendar.h"

namespace varn {
namespace {

using test::LiteralPattern;
using test::QuietFailure;
using test::WorldTest;

TEST_F(WorldTest, TileClassesFollowTheirCodes) {
  struct Case {
    int tile;
    bool walkable, door, wall;
  };
  // The classes overlap. Tile 8 is a door and a wall at once, 60 is a wall that can be walked on,
  // and 7 and 12 are doors that do not block the way.
  const Case cases[] = {
      {1, false, false, true},  {2, false, false, true},  {3, true, false, false},
      {4, false, true, false},  {5, false, false, true},  {7, true, true, false},
      {8, false, true, true},   {9, false, true, false},  {10, true, false, false},
      {12, true, true, false},  {13, false, true, false}, {14, true, false, false},
      {22, false, false, false}, {60, true, false, true}, {75, false, false, false},
      {76, true, false, false}, {80, false, false, false}, {81, true, false, false},
  };
  for (const Case& c : cases) {
    PlaceTile(5, 5, c.tile);
    EXPECT_EQ(IsPassable(5, 5), c.walkable) << c.tile;
    EXPECT_EQ(IsDoorAt(5, 5), c.door) << c.tile;
    EXPECT_EQ(IsWallAt(5, 5), c.wall) << c.tile;
    EXPECT_EQ(IsDoorOrPassable(5, 5), c.walkable || c.door) << c.tile;
    // Tile 8 is a door to IsDoorAt but not a visible one, so code that must not give it away has
    // to ask this question instead.
    EXPECT_EQ(IsVisibleDoorAt(5, 5), c.door && c.tile != 8) << c.tile;
  }
  // Codes just outside the table, 0 and 82, are not passable.
  EXPECT_FALSE(IsPassableTile(0, 0, 0));
  EXPECT_FALSE(IsPassableTile(0, 0, 82));
  // Off the map there is wall and no passage, so a caller looking at neighbours gets an answer at
  // the edge too.
  EXPECT_TRUE(IsWallAt(-1, 0));
  EXPECT_FALSE(IsPassable(80, 0));
  // The illusionary wall can be walked on, but sight does not pass it.
  PlaceTile(5, 5, 60);
  EXPECT_FALSE(IsSightOpenAt(5, 5));
  PlaceTile(5, 5, 3);
  EXPECT_TRUE(IsSightOpenAt(5, 5));
}

TEST_F(WorldTest, BorderIsWalkableUnlessItMeetsTheIceCastleWall) {
  PlaceTile(10, 10, 26);
  PlaceTile(11, 10, 5);
  EXPECT_TRUE(IsPassable(10, 10));
  // It takes both the kind and the neighbour to block the border. Tile 5 beside it does nothing on
  // the first level, blocks it on kind 96, and once tile 10 replaces that neighbour the way is
  // free again.
  SetKind(96);
  EXPECT_FALSE(IsPassable(10, 10));
  PlaceTile(11, 10, 10);
  EXPECT_TRUE(IsPassable(10, 10));
}

TEST_F(WorldTest, FloorTestsLookAtTheFeature) {
  PlaceTile(5, 5, 10);
  PlaceFeature(5, 5, 15);  // a grave
  // A feature leaves the floor plain but not empty: IsPlainFloorAt still accepts the grave's
  // square, while IsEmptyFloorSquare wants no feature at all.
  EXPECT_TRUE(IsPlainFloorAt(5, 5));
  EXPECT_FALSE(IsEmptyFloorSquare(5, 5));
  PlaceFeature(5, 5, 0);
  EXPECT_TRUE(IsEmptyFloorSquare(5, 5));
  PlaceTile(5, 5, 12);
  // A broken door can be walked through, yet it is not plain floor.
  EXPECT_FALSE(IsPlainFloorAt(5, 5));
  EXPECT_TRUE(IsRockOrRoomWall(6, 6));
  // Nothing has been placed near (30, 10), so rock surrounds it. (6, 6) touches the broken door at
  // (5, 5) by its corner, and that is enough to open it.
  EXPECT_TRUE(IsEnclosedByWalls(30, 10));
  EXPECT_FALSE(IsEnclosedByWalls(6, 6));
  // Unknown squares count as walls in the memory too.
  EXPECT_TRUE(IsEnclosedByKnownWalls(30, 10));
}

TEST_F(WorldTest, PCIsBorderLockedWhenOnlyBorderSurroundsIt) {
  // In the corner only three neighbours lie on the map, so three border tiles are enough to shut
  // the PC in.
  PutPC(0, 0);
  for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}}) PlaceTile(x, y, 26);
  EXPECT_TRUE(IsPCBorderLocked());
  // One neighbour of another sort lifts the lock, even a diagonal one.
  PlaceTile(1, 1, 10);
  EXPECT_FALSE(IsPCBorderLocked());
}

TEST_F(WorldTest, GlyphsFollowTheTable) {
  struct Case {
    int tile;
    char glyph;
  };
  const Case cases[] = {{1, '#'},  {60, '#'}, {3, '.'},  {64, '.'}, {4, '+'}, {73, '+'},
                        {7, '/'},  {13, '\\'}, {76, '='}, {19, '"'}, {24, '~'}, {75, '^'},
                        {51, '&'}, {80, 'T'}, {81, ' '}, {79, 'o'}, {28, '*'}, {78, '*'},
                        {0, '!'},  {82, '!'}};
  // The last two cases, 0 and 82, lie outside the codes and must come out as '!' instead of
  // reading beyond the table.
  for (const Case& c : cases) EXPECT_EQ(TileGlyph(0, 0, c.tile), c.glyph) << c.tile;
  // Tile 63 changes its look with the PC's level: '*' at 14 and 'o' from 15 on, so both sides of
  // the limit are tested.
  Game.Vitals.level = 14;
  EXPECT_EQ(TileGlyph(0, 0, 63), '*');
  Game.Vitals.level = 15;
  EXPECT_EQ(TileGlyph(0, 0, 63), 'o');
  EXPECT_EQ(FeatureGlyph(1), '>');
  EXPECT_EQ(FeatureGlyph(16), '8');
  EXPECT_EQ(FeatureGlyph(42), 'P');
  EXPECT_EQ(FeatureGlyph(44), '&');
  EXPECT_EQ(FeatureGlyph(45), '?');
  EXPECT_EQ(PCGlyph(), '@');
}

TEST_F(WorldTest, BorderLooksLikeThePlaceItFrames) {
  struct Case {
    int kind;
    char glyph;
  };
  // The tile is 26 each time; the kind of the level alone decides the glyph.
  for (const Case& c : {Case{24, '.'}, Case{122, 'T'}, Case{68, ' '}, Case{125, '#'}, Case{3, 'X'}}) {
    SetKind(c.kind);
    EXPECT_EQ(TileGlyph(0, 0, 26), c.glyph) << c.kind;
  }
  // On the left edge of the centred box a border square is drawn as the
  // first other tile to its right.
  SetKind(50);
  PlaceTile(0, 5, 26);
  PlaceTile(1, 5, 26);
  PlaceTile(2, 5, 19);
  // The search skips (1, 5), which is border as well, and takes tile 19 from (2, 5).
  EXPECT_EQ(BorderTileAt(0, 5), 19);
  EXPECT_EQ(BorderTileAt(0, 0), 1);  // a corner keeps its own tile
  // In the ice castle the border takes the wall beside it, else snow.
  SetKind(95);
  PlaceTile(11, 10, 26);
  // No wall is beside the square yet, so it falls back to 64; with tile 6 placed above it, the
  // same square becomes 6.
  EXPECT_EQ(BorderTileAt(11, 10), 64);
  PlaceTile(11, 9, 6);
  EXPECT_EQ(BorderTileAt(11, 10), 6);
  // The glyph is that of the tile the border stands for, not one of its own.
  EXPECT_EQ(TileGlyph(11, 10, 26), '#');
}

TEST_F(WorldTest, DoorShapesAndChoosers) {
  PlaceTile(4, 7, 7);
  // The shape follows from the position alone, so a door looks the same at each visit. Here 91 +
  // 28 = 119, and 119 mod 6 = 5, the triangular one.
  EXPECT_EQ(GetDoorShapeAt(4, 7), (13 * 7 + 7 * 4) % 6);
  EXPECT_EQ(DoorShapeName(0), "hexagonal");
  EXPECT_EQ(DoorShapeName(5), "triangular");
  std::set<int> room_doors;
  std::set<int> corridor_doors;
  // The sets are compared as a whole, so a missing tile fails as well as a stray one. The many
  // draws are there to let the rarer doors turn up.
  for (int k = 0; k < 2000; ++k) {
    room_doors.insert(RandomDoorTile());
    corridor_doors.insert(RandomCorridorDoorTile());
  }
  EXPECT_EQ(room_doors, (std::set<int>{4, 7, 9, 11}));
  // Corridors add tiles 8 and 12, the hidden and the broken door, to the four that rooms use.
  EXPECT_EQ(corridor_doors, (std::set<int>{4, 7, 8, 9, 11, 12}));
  // The dying sage's level has no trapped doors; an open-cave level only
  // broken ones in its corridors.
  SetKind(5);
  for (int k = 0; k < 500; ++k) {
    EXPECT_NE(RandomDoorTile(), 11);
    EXPECT_NE(RandomCorridorDoorTile(), 11);
  }
  SetKind(20);
  EXPECT_EQ(RandomCorridorDoorTile(), 12);
}

TEST_F(WorldTest, EpitaphsAndRunesByPosition) {
  EXPECT_EQ(TombstoneEpitaph(5, 0), "He never was a valiant man, now he fits into a tiny can.");
  EXPECT_EQ(DwarvenRuneText(0, 1), "Valiantly he fought but all was for nought!");
  // (7x + 13y) mod 17 = 16 is the grave that promises treasure.
  int x = 0;
  while ((7 * x + 13 * 3) % 17 != 16) ++x;
  // For y = 3 the loop stops at x = 4: 28 + 39 = 67, and 67 mod 17 = 16. Since 7 and 17 share no
  // factor, some x below 17 always fits.
  EXPECT_EQ(TombstoneEpitaph(x, 3), "Great treasures are buried here");
  // The entries left to us are initials: capitals, each followed by a point.
  std::set<std::string> found;
  // In row 0 the remainder of 7x takes each value from 0 to 16 once as gx runs through 17 columns,
  // so no epitaph is missed.
  for (int gx = 0; gx < 17; ++gx) {
    std::string epitaph = TombstoneEpitaph(gx, 0);
    std::string runes = DwarvenRuneText(gx, 0);
    // "R.I.P." fits the pattern of initials too and has to be left out by name. The set counts a
    // text once, however often it is met.
    if (epitaph != "R.I.P." && test::MatchesWhole(epitaph, "([A-Z]\\.)+")) found.insert(epitaph);
    if (test::MatchesWhole(runes, "([A-Z]\\.)+")) found.insert(runes);
  }
  EXPECT_EQ(found.size(), 4u);
}

TEST_F(WorldTest, FeatureTextsNameWhatThePCFindsThere) {
  Floor(1, 1, 20, 10);
  PutPC(5, 5);
  // This is a global, so the test puts it back to 0 at its end.
  LookingAtFeature = 1;
  struct Case {
    int feature;
    bool seen;
    const char* text;
  };
  const Case cases[] = {
      {1, true, "There is a stair leading downwards here."},
      {2, false, "Something seems to be leading upwards here."},
      {5, false, "You stumble against some stone block."},
      {6, true, "You see a small hole in the ground."},
      {7, false, "The floor is very rough here."},
      {8, true, "You see a pit in the ground."},
      {9, true, "A really large bee hive is located at this place!"},
      {9, false, "You stumble against something large and sticky. In response many buzzing sounds can be heard."},
      {14, false, "A lot of stuff seems to be standing around here."},
      {17, true, "Some herb bushes full of blossoms are growing here."},
      {21, false, "Something seems to be growing here."},
      {26, true, "You face a man-high bonfire."},
      {31, false, "You suddenly feel in touch with nature."},
      {36, true, "In this place a lever is rising from the floor in a 45 degree angle."},
      {37, true, "You pass beneath a beautiful tree."},
      {41, true, "An antediluvian dwarven portal. It seems to be locked."},
      {43, false, "You feel as if you are standing in a pool of entropy! These forces call for you!"},
  };
  for (const Case& c : cases) {
    PlaceFeature(8, 8, c.feature);
    // The visibility of the square picks the wording: feature 9 is listed twice, once seen and
    // once only felt.
    CurrentMap.visibility[MapIndex(8, 8)] = c.seen ? 1 : 0;
    // Reading the messages also empties them, so this call throws away leftovers and the
    // comparison below can be exact.
    Messages();
    DescribeFeatureAt(8, 8);
    EXPECT_EQ(Messages(), c.text) << c.feature;
  }
  // The wall of flames on the up staircase of row 27.
  Game.CurrentLevelRow = 27;
  CurrentLevelInfo().Kind = -1;
  PlaceFeature(8, 8, 4);
  DescribeFeatureAt(8, 8);
  EXPECT_EQ(Messages(),
            "Something seems to be leading upwards here. A wall of searing flames is covering the stairway.");
  // Once the PC has passed the flames the second sentence goes, and the stair is described as
  // usual.
  Quests().WallOfFlamesPassed = 1;
  DescribeFeatureAt(8, 8);
  EXPECT_EQ(Messages(), "Something seems to be leading upwards here.");
  // The sealed stairway of the dwarven portal level.
  SetKind(29);
  CurrentMap.visibility[MapIndex(8, 8)] = 1;
  PlaceFeature(8, 8, 1);
  DescribeFeatureAt(8, 8);
  EXPECT_EQ(Messages(),
            "There is a stair leading downwards here. The stairway is blocked by an ancient dwarvish stone portal.");
  LookingAtFeature = 0;
}

TEST_F(WorldTest, TerrainTextsBelongToTheWilderness) {
  PlaceTile(3, 3, 18);
  DescribeTerrainAt(3, 3);
  EXPECT_EQ(Messages(), "");  // forest only reads as such on the wilderness map
  SetKind(24);
  DescribeTerrainAt(3, 3);
  EXPECT_EQ(Messages(), "Forest.");
  PlaceTile(3, 3, 29);
  DescribeTerrainAt(3, 3);
  EXPECT_EQ(Messages(), "Grass.");
  // The tile is still 29, which was grass a moment ago; the kind of the level turns it into dead
  // land. Two wordings are possible, and either is accepted.
  SetKind(43);
  DescribeTerrainAt(3, 3);
  std::string earth = Messages();
  EXPECT_TRUE(earth == "Scorched earth." || earth == "Dead earth.") << earth;
  SetKind(3);
  DescribeTerrainAt(3, 3);
  EXPECT_EQ(Messages(), "");
  // Unlike grass, the stone circle is described on kind 3 as well.
  PlaceTile(3, 3, 50);
  DescribeTerrainAt(3, 3);
  EXPECT_EQ(Messages(), "An ancient stone circle.");
  // The portal shows from 23 o'clock on the first day of a month (game day
  // 270 is the first day of month 0).
  GameClock().GameDay = 270;
  GameClock().ClockHours = 23;
  DescribeTerrainAt(3, 3);
  EXPECT_EQ(Messages(), "An ancient stone circle. One of the monoliths seems to contain a shimmering portal.");
  // At level 3 the palace is only a silhouette in the storm, in keeping with the '*' that tile 63
  // shows below level 15.
  PlaceTile(3, 3, 63);
  Game.Vitals.level = 3;
  DescribeTerrainAt(3, 3);
  EXPECT_EQ(Messages(), "A raging ice storm. A silhouette of a huge palace occasionally can be seen.");
  PlaceTile(3, 3, 60);
  DescribeTerrainAt(3, 3);
  EXPECT_EQ(Messages(), "");
}

TEST_F(WorldTest, GravesReadOnlyInViewAndLight) {
  Floor(1, 1, 10, 10);
  PutPC(4, 4);
  PlaceFeature(4, 4, 15);
  ReadTombstone();
  EXPECT_EQ(Messages(), "");  // the PC's square is not in view
  CurrentMap.visibility[MapIndex(4, 4)] = 1;
  ReadTombstone();
  EXPECT_EQ(Messages(), "The tombstone bears some runes.");
  // The same grave reads differently on kind 28, where the runes are called dwarvish.
  SetKind(28);
  ReadTombstone();
  EXPECT_EQ(Messages(), "The tombstone bears some dwarvish runes.");
  ReadDwarvenRunes();
  EXPECT_EQ(Messages(), "It is covered with archaic looking dwarven runes.");
  // Without a free square beside the PC the grave's contents are crushed.
  SetKind(-1);
  for (int x = 3; x <= 5; ++x) {
    for (int y = 3; y <= 5; ++y) {
      // All eight neighbours become rock, while the PC's own square with the grave is left alone.
      if (x != 4 || y != 4) PlaceTile(x, y, 1);
    }
  }
  int alignment = Game.Misc.alignment;
  DigGrave(4, 4);
  EXPECT_EQ(Messages(), "You crush the contents of that grave!");
  // Digging costs exactly 50 points of alignment, even though the contents are lost.
  EXPECT_EQ(Game.Misc.alignment, alignment - 50);
  PlaceFeature(4, 4, 40);
  DigGrave(4, 4);
  // The fixed part of the sentence is 42 characters long, counting the space at its end; what is
  // marked on the bones is not checked.
  EXPECT_EQ(Messages().substr(0, 42), "You discover ancient dwarven bones marked ");
}

// The name becomes the last part of the test's name, and the text must appear in the error output.
// The call is a plain function pointer, so its lambda can capture nothing.
struct MisuseCase {
  const char* name;
  void (*call)();
  const char* text;
};

// A broken door on (3, 3); each case forks once, so each is a test of its own.
class TilesDeathTest : public test::WorldDeathTest, public testing::WithParamInterface<MisuseCase> {
 protected:
  void SetUp() override {
    // The base class has to set up the world first, as the door is placed on its map.
    WorldDeathTest::SetUp();
    PlaceTile(3, 3, 12);
  }
};

// GoogleTest finds this function through the argument's namespace, so it must stay beside
// MisuseCase; failures then show the name instead of raw bytes.
void PrintTo(const MisuseCase& c, std::ostream* out) { *out << c.name; }

TEST_P(TilesDeathTest, MisuseOfFeaturesAndDoorsIsFatal) {
  // The statement runs in a child process, which must exit with code 1 and print the text.
  // LiteralPattern is needed because the texts contain brackets and points, which a regular
  // expression would read as operators.
  EXPECT_EXIT((QuietFailure(), GetParam().call()), testing::ExitedWithCode(1),
              LiteralPattern(GetParam().text));
}

// (3, 3) holds a broken door and no feature. IsDoorAt accepts such a door, but GetDoorShapeAt does
// not, and the missing feature is reported as type 0.
const MisuseCase kMisuseCases[] = {
    {"DoorShapeOfABrokenDoor", [] { GetDoorShapeAt(3, 3); }, "No door available at (3, 3)."},
    {"FeatureOfABareSquare", [] { DescribeFeatureAt(3, 3); }, "Unknown feature type (0) at (3, 3)"},
    {"FeatureOffTheMap", [] { DescribeFeatureAt(-1, 3); },
     "Trying to describe a feature at an illegal position (-1, 3)"},
    {"GraveThatIsNone", [] { DigGrave(3, 3); }, "Digging unknown grave type: 0"},
};

INSTANTIATE_TEST_SUITE_P(Misuse, TilesDeathTest, testing::ValuesIn(kMisuseCases),
                         [](const testing::TestParamInfo<MisuseCase>& param_info) {
                           // GoogleTest demands unique names here, made of letters, digits and
                           // underscores, so a new case must not use spaces.
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace varn
