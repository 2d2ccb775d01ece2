// Colours without a terminal: the tables, the pair layout and the colour
// state.
#include "core/colors.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace varn
