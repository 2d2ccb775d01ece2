// Colours: the sixteen game colours on the terminal (32 colour pairs), the
// current text colour, the colour names and monochrome mode. Which colour a
// tile, feature or the PC takes is a rule of the map (world/map_colors.h).
//
// Colours are numbered 0..15: black, blue, green, cyan, red, magenta, brown,
// light gray, then the bright forms dark gray, light blue, light green,
// light cyan, light red, light magenta, yellow, white.
#pragma once

#include <array>
#include <string>

namespace varn {

// The game's colour numbers, which menus, maps and texts compare and store.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGray = 7;
inline constexpr int kDarkGray = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

inline constexpr int kColorCount = 16;
inline constexpr int kColorPairCount = 32;

// The curses colour of each game colour; 8..15 are their dark partner drawn bold.
extern const std::array<short, kColorCount> CursesColorMap;
extern const std::array<const char*, kColorCount> ColorNameTable;

// Set by the command-line option -m before the screen opens: nothing of
// colour (or bold) is ever sent to the terminal.
void SetMonochrome(bool monochrome);
bool IsMonochrome();

// Start-up, right after the screen-size check: defines the 32 colour pairs,
// 0..15 the colours on black and 16..31 the colours on light gray (pair 23
// is black on light gray). Does nothing in monochrome.
void InitColorPairs();
bool AreColorsAvailable();
// The colour module's start-up and clean-up in the module order; nothing to do.
void InitColors();
void FreeColors();

// The curses colour pair and whether bold is added for a colour, as
// SetTextColor uses them.
struct ColorAttribute {
  int pair = 0;
  bool bold = false;
};
ColorAttribute ColorAttributeOf(int color, bool inverse);
// The curses colours (foreground, background) that pair i is defined with.
struct ColorPairColors {
  short foreground = 0;
  short background = 0;
};
ColorPairColors ColorPairDefinition(int pair);

// The current colour; with colours available the screen's attribute becomes
// its pair (inverse form when inverse video is on) plus bold for 8..15.
// Without colours only the number is kept. Colours outside 0..15 are
// ignored.
void SetTextColor(int color);
int GetTextColor();
// Affects the next SetTextColor only.
void SetInverseVideo(bool on);
bool IsInverseVideo();

// The colour's name, "" outside 0..15.
std::string ColorName(int color);
// The colour of an exact (case-sensitive) name, or -1.
int FindColorByName(const std::string& name);
// The byte 3 (a colour code follows) and the colour bytes 0xC0..0xCF.
bool IsColorCode(int byte);
// The in-text code that sets a colour: the byte 3, then 0xC0 + colour.
std::string ColorCode(int color);

}  // namespace varn
