// The colours of tiles, features and the PC on a real level map.
#include "world/map_colors.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include "core/configuration.h"
#include "tests/world/world_fixture.h"

namespace varn {
namespace {

using test::WorldTest;

// Checks the colour numbers given to squares, tiles, features and the PC. Most tests set a level
// kind, put a tile or feature on the map and ask for its colour, because the same tile can differ
// between kinds. Steady colours are compared exactly; flickering ones are drawn many times and
// checked against allowed or forbidden values. Level kind and map persist within a test, so each
// step builds on the last SetKind and PlaceTile.
TEST(MapColors, PositionColourStaysWithinOneToFifteen) {
  EXPECT_EQ(PositionColor(0, 0), 1);
  EXPECT_EQ(PositionColor(1, 0), 14);
  EXPECT_EQ(PositionColor(0, 1), 8);
  // The ranges run past the map on every side. Negative coordinates matter because the C++
  // remainder keeps the sign of its dividend, which could push a colour below 1.
  for (int x = -20; x < 130; x += 7) {
    for (int y = -5; y < 30; y += 3) {
      int color = PositionColor(x, y);
      EXPECT_GE(color, 1);
      EXPECT_LE(color, 15);
    }
  }
}

TEST_F(WorldTest, TilesTakeTheirTableColourByLevelKind) {
  struct Case {
    int kind;
    int tile;
    int x;
    int y;
    int expected;
  };
  // Tile 3 is 7 on kind 0 but 12 on kind 45, which shows the kind overriding the usual colour. The
  // last entry, tile -3, checks that a negative tile number still gets a colour, 14.
  const Case cases[] = {
      {0, 3, 5, 5, 7},     {45, 3, 5, 5, 12},  {0, 4, 5, 5, 6},    {46, 9, 5, 5, 8},
      {0, 1, 5, 5, 8},     {96, 1, 5, 5, 1},   {45, 5, 5, 5, 4},   {67, 6, 5, 5, 6},
      {52, 31, 5, 5, 14},  {119, 1, 0, 0, 10},  // (38 mod 4) = 2
      {120, 60, 1, 0, 2},  // (3 + 38) mod 4 = 1
      {0, 14, 5, 5, 1},    {37, 14, 5, 5, 4},  {0, 33, 5, 5, 6},   {0, 49, 5, 5, 10},
      {0, 63, 5, 5, 15},   {0, 28, 5, 5, 5},   {43, 29, 5, 5, 6},  {0, 29, 5, 5, 10},
      {0, 30, 5, 5, 9},    {0, 80, 5, 5, 11},  {0, 81, 5, 5, 0},   {0, 82, 5, 5, 14},
      {0, -3, 5, 5, 14},
  };
  for (const Case& c : cases) {
    SetKind(c.kind);
    PlaceTile(c.x, c.y, c.tile);
    EXPECT_EQ(TileColor(c.x, c.y), c.expected) << "kind " << c.kind << " tile " << c.tile;
  }
}

TEST_F(WorldTest, OffTheMapIsLightRed) {
  // Each pair lies one step outside a map with columns 0 to 79 and rows 0 to 19.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {80, 0}, {0, 20}}) {
    EXPECT_EQ(TileColor(x, y), 12);
    EXPECT_EQ(FeatureColorAt(x, y), 12);
  }
}

TEST_F(WorldTest, FlickeringLevelsUseOnlyTheirColours) {
  struct Case {
    int kind;
    std::set<int> allowed;
  };
  // Colour 0 is left out, so a flickering level that drew it would fail.
  std::set<int> bright;
  for (int c = 1; c <= 15; ++c) bright.insert(c);
  const Case cases[] = {{26, {9, 1}}, {9, {12, 4}}, {127, {14, 15}}, {69, bright}, {84, bright}};
  PlaceTile(3, 4, 10);
  for (const Case& c : cases) {
    SetKind(c.kind);
    std::set<int> seen;
    // A set keeps each colour once, so its size tells whether the colour changed at all. With two
    // equally likely colours, 200 equal draws would have a chance of 2 to the power of -199.
    for (int i = 0; i < 200; ++i) seen.insert(TileColor(3, 4));
    for (int color : seen) EXPECT_TRUE(c.allowed.count(color)) << c.kind << ": " << color;
    EXPECT_GT(seen.size(), 1u) << c.kind;
    // Level kind 127 flickers, but only while the square is in sight.
    EXPECT_EQ(HasAnimatedColor(3, 4), c.kind != 127) << c.kind;
  }
  SetKind(0);
  EXPECT_FALSE(HasAnimatedColor(3, 4));
  // The kind is still 0, so here the animation comes from the tile and not from the level.
  PlaceTile(3, 4, 23);
  EXPECT_TRUE(HasAnimatedColor(3, 4));
}

TEST_F(WorldTest, BorderTakesTheColourOfTheTerrainBeyondIt) {
  // On 80 x 25 the box spans columns 1..77 and rows 1..18.
  SetKind(50);
  // Floor covers the whole map first, so that the border squares and the terrain behind them are
  // just the ones placed below.
  Floor(0, 0, 79, 19);
  for (auto [x, y, tile] : {std::tuple{0, 5, 26}, {1, 5, 26}, {2, 5, 15},   // left band: grass beyond
                            {78, 7, 26}, {77, 7, 22},                       // right band
                            {10, 0, 26}, {10, 1, 26}, {10, 2, 17},          // top band
                            {10, 19, 26}, {10, 18, 26}, {10, 17, 30},       // bottom band
                            {0, 0, 26}}) {                                  // a corner
    PlaceTile(x, y, tile);
  }
  // The lookup passes over adjoining border tiles towards the box: from (0,5) over (1,5) to the
  // grass at (2,5), which gives 2. In the bottom band it goes up from row 19 to tile 30 in row 17,
  // which gives 9.
  EXPECT_EQ(TileColor(0, 5), 2);
  EXPECT_EQ(TileColor(78, 7), 15);
  EXPECT_EQ(TileColor(10, 0), 8);
  EXPECT_EQ(TileColor(10, 19), 9);
  EXPECT_EQ(TileColor(0, 0), 10);
  // The corner tile is unchanged; its colour goes from 10 to 0 and then to 4 through the level
  // kind alone.
  SetKind(68);
  EXPECT_EQ(TileColor(0, 0), 0);
  SetKind(3);
  EXPECT_EQ(TileColor(0, 0), 4);
  // A band of border to the map's edge ends in the outside colour.
  SetKind(50);
  Floor(0, 5, 79, 5, 26);
  EXPECT_EQ(TileColor(0, 5), 12);
}

TEST_F(WorldTest, BorderInTheIceCastleTakesTheWallBesideIt) {
  SetKind(95);
  Floor(4, 4, 6, 6);
  PlaceTile(5, 5, 26);
  PlaceTile(6, 5, 6);
  EXPECT_EQ(TileColor(5, 5), 1);
  // Only the eastern neighbour changes, yet the border square turns from 1 to 15.
  PlaceTile(6, 5, 10);
  EXPECT_EQ(TileColor(5, 5), 15);
  SetKind(122);
  EXPECT_EQ(TileColor(5, 5), 2);  // the colour of feature 37
}

TEST_F(WorldTest, FeaturesTakeTheirTableColour) {
  struct Case {
    int feature;
    int expected;
  };
  const Case cases[] = {{1, 7},  {12, 7}, {6, 6},  {36, 6}, {9, 14}, {14, 8}, {41, 8},
                        {17, 2}, {34, 2}, {26, 4}, {27, 9}, {32, 1}, {37, 2}, {38, 15},
                        {42, 10}, {44, 3}, {45, 12}, {0, 12}};
  for (const Case& c : cases) EXPECT_EQ(FeatureColor(c.feature, 4, 4), c.expected) << c.feature;
  // Feature 37 is 2 in the table above, but this kind overrides it with 8.
  SetKind(43);
  EXPECT_EQ(FeatureColor(37, 4, 4), 8);
}

TEST_F(WorldTest, HiddenTrapLooksLikeItsFloor) {
  PlaceTile(4, 4, 10);
  PlaceFeature(4, 4, 10);
  EXPECT_EQ(FeatureColorAt(4, 4), 7);
  // The trap follows the floor's colour from 7 to 12 when the kind changes; any difference between
  // them would give the trap away.
  SetKind(45);
  EXPECT_EQ(FeatureColorAt(4, 4), 12);
}

TEST_F(WorldTest, AltarShowsItsAlignmentOnlyOnLevelsWithAnAltar) {
  CurrentLevelInfo().altar_alignment = 3000;
  // An alignment of 3000 is already stored, but without the altar flag the colour is 4 and not the
  // 15 expected below.
  EXPECT_EQ(FeatureColor(5, 1, 1), 4);
  SetLevelFlag(kLevelFlagAltar);
  for (auto [alignment, color] : {std::pair{3000, 15}, {0, 7}, {-3000, 8}}) {
    CurrentLevelInfo().altar_alignment = alignment;
    EXPECT_EQ(FeatureColor(5, 1, 1), color) << alignment;
  }
}

TEST_F(WorldTest, FlickeringFeaturesAvoidTheirForbiddenColours) {
  for (int i = 0; i < 300; ++i) {
    EXPECT_NE(FeatureColor(16, 2, 2), 8);
    int machine = FeatureColor(23, 2, 2);
    EXPECT_NE(machine, 0);
    EXPECT_NE(machine, 7);
    int portal = FeatureColor(43, 2, 2);
    EXPECT_GE(portal, 1);
    EXPECT_LE(portal, 15);
  }
  // Once this is set, feature 16 takes the very colour that it had to avoid while flickering.
  Game.Misc.ChaosIncursionStopped = 1;
  EXPECT_EQ(FeatureColor(16, 2, 2), 8);
}

TEST_F(WorldTest, PlayerColourFollowsClassWithColoredPC) {
  Game.Identity.classIndex = 5;  // Wizard
  SetConfigValue("Colored_PC", "false", true);
  EXPECT_EQ(PlayerColor(), 15);
  SetConfigValue("Colored_PC", "true", true);
  EXPECT_EQ(PlayerColor(), 9);
  // Colored_PC is still true, so the white result comes from the missing class and not from the
  // setting.
  Game.Identity.classIndex = -1;  // no character yet
  EXPECT_EQ(PlayerColor(), 15);
  Game.Identity.classIndex = 20;  // Chaos Knight
  EXPECT_EQ(PlayerColor(), 5);
  // This comes after the last PlayerColor call, which still depends on the setting.
  FinishConfiguration();
}

}  // namespace
}  // namespace varn
