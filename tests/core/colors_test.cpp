// Colours without a terminal: the tables, the pair layout, the colour state
// and the colour rules of the map on a small fake level.
#include "core/colors.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "core/configuration.h"
#include "core/random.h"
#include "core/terminal.h"

namespace varn {
namespace {

TEST(Colors, NamesAreExactAndCaseSensitive) {
  EXPECT_EQ(ColorName(0), "black");
  EXPECT_EQ(ColorName(7), "light gray");
  EXPECT_EQ(ColorName(13), "light magenta");
  EXPECT_EQ(ColorName(15), "white");
  EXPECT_EQ(ColorName(16), "");
  EXPECT_EQ(FindColorByName("light red"), 12);
  EXPECT_EQ(FindColorByName("brown"), 6);
  EXPECT_EQ(FindColorByName("Light red"), -1);
  EXPECT_EQ(FindColorByName("grey"), -1);
  for (int color = 0; color < kColorCount; ++color) {
    EXPECT_EQ(FindColorByName(ColorName(color)), color);
  }
}

TEST(Colors, PairsAreTheColoursOnBlackThenOnLightGray) {
  // Game colour 4 (red) is curses colour 1; 12 is the same drawn bold.
  EXPECT_EQ(CursesColorMap[4], 1);
  EXPECT_EQ(CursesColorMap[12], 1);
  EXPECT_EQ(CursesColorMap[1], 4);
  EXPECT_EQ(CursesColorMap[6], 3);
  struct Case {
    int pair;
    short foreground;
    short background;
  };
  const Case cases[] = {{1, 4, 0}, {7, 7, 0}, {14, 3, 0}, {16, 0, 7},
                        {23, 0, 7},  // light gray on light gray would be unreadable
                        {28, 1, 7}, {31, 7, 7}};
  for (const Case& c : cases) {
    ColorPairColors colors = ColorPairDefinition(c.pair);
    EXPECT_EQ(colors.foreground, c.foreground) << c.pair;
    EXPECT_EQ(colors.background, c.background) << c.pair;
  }
  // Inverse light gray is black on light gray; inverse light red is bold red
  // on light gray.
  EXPECT_EQ(ColorAttributeOf(7, true).pair, 23);
  EXPECT_FALSE(ColorAttributeOf(7, true).bold);
  EXPECT_EQ(ColorAttributeOf(12, true).pair, 28);
  EXPECT_TRUE(ColorAttributeOf(12, true).bold);
  EXPECT_EQ(ColorAttributeOf(9, false).pair, 9);
  EXPECT_TRUE(ColorAttributeOf(9, false).bold);
}

TEST(Colors, ColourStateIsKeptWithoutColoursOnScreen) {
  SetMonochrome(true);
  InitColorPairs();
  EXPECT_FALSE(AreColorsAvailable());
  SetTextColor(12);
  EXPECT_EQ(GetTextColor(), 12);
  SetTextColor(16);  // no such colour: ignored
  EXPECT_EQ(GetTextColor(), 12);
  SetTextColor(7);
  SetMonochrome(false);
}

TEST(Colors, ColourCodesAreByteThreeAndTheColourBytes) {
  for (int byte : {3, 0xC0, 0xC7, 0xCF}) EXPECT_TRUE(IsColorCode(byte)) << byte;
  for (int byte : {0, 2, 4, int{'a'}, 0xBF, 0xD0, 0xFF}) EXPECT_FALSE(IsColorCode(byte)) << byte;
  EXPECT_EQ(ColorCode(11), "\x03\xcb");
  EXPECT_EQ(ColorCode(0), "\x03\xc0");
}

TEST(Colors, PositionColourStaysWithinOneToFifteen) {
  EXPECT_EQ(PositionColor(0, 0), 1);
  EXPECT_EQ(PositionColor(1, 0), 14);
  EXPECT_EQ(PositionColor(0, 1), 8);
  for (int x = -20; x < 130; x += 7) {
    for (int y = -5; y < 30; y += 3) {
      int color = PositionColor(x, y);
      EXPECT_GE(color, 1);
      EXPECT_LE(color, 15);
    }
  }
}

// A fake level for the colour rules.
struct FakeLevel {
  int kind = 0;
  int default_tile = 3;  // floor
  std::map<std::pair<int, int>, int> tiles;
  std::map<std::pair<int, int>, int> features;
  std::set<int> flags;
  int altar = 1;
  int pc_class = -1;
  bool corrupted = false;
  bool chaos_stopped = false;
};
FakeLevel level;

class ColorRules : public testing::Test {
 protected:
  void SetUp() override {
    SeedRandom(20261214);
    level = FakeLevel();
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 80;
    MapHeight = 25;
    ColorRuleHooks hooks;
    hooks.level_kind = [] { return level.kind; };
    hooks.tile_at = [](int x, int y) {
      auto it = level.tiles.find({x, y});
      return it != level.tiles.end() ? it->second : level.default_tile;
    };
    hooks.feature_at = [](int x, int y) {
      auto it = level.features.find({x, y});
      return it != level.features.end() ? it->second : 0;
    };
    hooks.pc_turn_counter = [] { return int64_t{1000}; };
    hooks.pc_experience = [] { return int64_t{50}; };
    hooks.pc_class = [] { return level.pc_class; };
    hooks.pc_has_corruption = [](int corruption) { return corruption == 18 && level.corrupted; };
    hooks.level_has_flag = [](int flag) { return level.flags.count(flag) != 0; };
    hooks.altar_alignment_kind = [] { return level.altar; };
    hooks.trap_color = [](int, int) { return 13; };
    hooks.pool_color = [](int x, int y) { return PositionColor(x, y); };
    hooks.chaos_incursion_stopped = [] { return level.chaos_stopped; };
    hooks.find_adjacent_tile = [](int x, int y, int tile, int* found_x, int* found_y) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          auto it = level.tiles.find({x + dx, y + dy});
          if ((dx != 0 || dy != 0) && it != level.tiles.end() && it->second == tile) {
            *found_x = x + dx;
            *found_y = y + dy;
            return true;
          }
        }
      }
      return false;
    };
    SetColorRuleHooks(hooks);
  }
  void TearDown() override {
    SetColorRuleHooks({});
    FinishConfiguration();
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

 private:
  int saved_width_ = 0;
  int saved_height_ = 0;
};

TEST_F(ColorRules, TilesTakeTheirTableColourByLevelKind) {
  struct Case {
    int kind;
    int tile;
    int x;
    int y;
    int expected;
  };
  const Case cases[] = {
      {0, 3, 5, 5, 7},     {45, 3, 5, 5, 12},  {0, 4, 5, 5, 6},    {46, 9, 5, 5, 8},
      {0, 1, 5, 5, 8},     {96, 1, 5, 5, 1},   {45, 5, 5, 5, 4},   {67, 6, 5, 5, 6},
      {52, 31, 5, 5, 14},  {119, 1, 0, 0, 10},  // (38 mod 4) = 2
      {120, 60, 1, 0, 2},  // (3 + 38) mod 4 = 1
      {0, 14, 5, 5, 1},    {37, 14, 5, 5, 4},  {0, 33, 5, 5, 6},   {0, 49, 5, 5, 10},
      {0, 63, 5, 5, 15},   {0, 28, 5, 5, 5},   {43, 29, 5, 5, 6},  {0, 29, 5, 5, 10},
      {0, 30, 5, 5, 9},    {0, 80, 5, 5, 11},  {0, 81, 5, 5, 0},   {0, 0, 5, 5, 14},
      {0, 82, 5, 5, 14},   {0, -3, 5, 5, 14},
  };
  for (const Case& c : cases) {
    level.kind = c.kind;
    level.tiles = {{{c.x, c.y}, c.tile}};
    EXPECT_EQ(TileColor(c.x, c.y), c.expected) << "kind " << c.kind << " tile " << c.tile;
  }
}

TEST_F(ColorRules, OutsideTheMapIsLightRed) {
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {80, 0}, {0, 20}}) {
    EXPECT_EQ(TileColor(x, y), 12);
    EXPECT_EQ(FeatureColorAt(x, y), 12);
  }
}

TEST_F(ColorRules, FlickeringLevelsUseOnlyTheirColours) {
  struct Case {
    int kind;
    std::set<int> allowed;
  };
  std::set<int> bright;
  for (int c = 1; c <= 15; ++c) bright.insert(c);
  const Case cases[] = {{26, {9, 1}}, {9, {12, 4}}, {127, {14, 15}}, {69, bright}, {84, bright}};
  for (const Case& c : cases) {
    level.kind = c.kind;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(TileColor(3, 4));
    for (int color : seen) EXPECT_TRUE(c.allowed.count(color)) << c.kind << ": " << color;
    EXPECT_GT(seen.size(), 1u) << c.kind;
    // Level kind 127 flickers, but only while the square is in sight.
    EXPECT_EQ(HasAnimatedColor(3, 4), c.kind != 127) << c.kind;
  }
  level.kind = 0;
  EXPECT_FALSE(HasAnimatedColor(3, 4));
  level.tiles = {{{3, 4}, 23}};
  EXPECT_TRUE(HasAnimatedColor(3, 4));
}

TEST_F(ColorRules, BorderTakesTheColourOfTheTerrainBeyondIt) {
  // On 80 x 25 the box spans columns 1..77 and rows 1..18.
  level.kind = 50;
  level.tiles = {{{0, 5}, 26}, {{1, 5}, 26}, {{2, 5}, 15},     // left band: grass beyond
                 {{78, 7}, 26}, {{77, 7}, 22},                 // right band
                 {{10, 0}, 26}, {{10, 1}, 26}, {{10, 2}, 17},  // top band
                 {{10, 19}, 26}, {{10, 18}, 26}, {{10, 17}, 30}, // bottom band
                 {{0, 0}, 26}};                                 // a corner
  EXPECT_EQ(TileColor(0, 5), 2);
  EXPECT_EQ(TileColor(78, 7), 15);
  EXPECT_EQ(TileColor(10, 0), 8);
  EXPECT_EQ(TileColor(10, 19), 9);
  EXPECT_EQ(TileColor(0, 0), 10);
  level.kind = 68;
  EXPECT_EQ(TileColor(0, 0), 0);
  level.kind = 3;
  EXPECT_EQ(TileColor(0, 0), 4);
  // A band of border to the map's edge ends in the outside colour.
  level.kind = 50;
  level.tiles.clear();
  level.default_tile = 26;
  EXPECT_EQ(TileColor(0, 5), 12);
}

TEST_F(ColorRules, BorderInTheIceCastleTakesTheWallBesideIt) {
  level.kind = 95;
  level.tiles = {{{5, 5}, 26}, {{6, 5}, 6}};
  EXPECT_EQ(TileColor(5, 5), 1);
  level.tiles = {{{5, 5}, 26}};
  EXPECT_EQ(TileColor(5, 5), 15);
  level.kind = 122;
  EXPECT_EQ(TileColor(5, 5), 2);  // the colour of feature 37
}

TEST_F(ColorRules, FeaturesTakeTheirTableColour) {
  struct Case {
    int feature;
    int expected;
  };
  const Case cases[] = {{1, 7},  {12, 7}, {6, 6},  {36, 6}, {9, 14}, {11, 13}, {14, 8}, {41, 8},
                        {17, 2}, {34, 2}, {26, 4}, {27, 9}, {32, 1}, {37, 2},  {38, 15},
                        {42, 10}, {44, 3}, {45, 12}, {0, 12}};
  for (const Case& c : cases) EXPECT_EQ(FeatureColor(c.feature, 4, 4), c.expected) << c.feature;
  EXPECT_EQ(FeatureColor(13, 4, 4), PositionColor(4, 4));  // the pool's own colour
  level.kind = 43;
  EXPECT_EQ(FeatureColor(37, 4, 4), 8);
}

TEST_F(ColorRules, HiddenTrapLooksLikeItsFloor) {
  level.features = {{{4, 4}, 10}};
  EXPECT_EQ(FeatureColorAt(4, 4), 7);
  level.kind = 45;
  EXPECT_EQ(FeatureColorAt(4, 4), 12);
}

TEST_F(ColorRules, AltarShowsItsAlignmentOnlyOnLevelsWithFlag4) {
  EXPECT_EQ(FeatureColor(5, 1, 1), 4);
  level.flags = {4};
  for (auto [alignment, color] : {std::pair{2, 15}, {1, 7}, {0, 8}}) {
    level.altar = alignment;
    EXPECT_EQ(FeatureColor(5, 1, 1), color) << alignment;
  }
}

TEST_F(ColorRules, FlickeringFeaturesAvoidTheirForbiddenColours) {
  for (int i = 0; i < 300; ++i) {
    EXPECT_NE(FeatureColor(16, 2, 2), 8);
    int gate = FeatureColor(23, 2, 2);
    EXPECT_NE(gate, 0);
    EXPECT_NE(gate, 7);
    int portal = FeatureColor(43, 2, 2);
    EXPECT_GE(portal, 1);
    EXPECT_LE(portal, 15);
  }
  level.chaos_stopped = true;
  EXPECT_EQ(FeatureColor(16, 2, 2), 8);
}

TEST_F(ColorRules, PlayerColourFollowsClassAndCorruptionWithColoredPC) {
  level.pc_class = 5;  // Wizard
  SetConfigValue("Colored_PC", "false", true);
  EXPECT_EQ(PlayerColor(), 15);
  SetConfigValue("Colored_PC", "true", true);
  EXPECT_EQ(PlayerColor(), 9);
  level.corrupted = true;
  EXPECT_EQ(PlayerColor(), 5);
  level.corrupted = false;
  level.pc_class = -1;  // no character yet
  EXPECT_EQ(PlayerColor(), 15);
  level.pc_class = 20;  // Chaos Knight
  EXPECT_EQ(PlayerColor(), 5);
}

}  // namespace
}  // namespace varn
