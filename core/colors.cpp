/*
 * Maps the game's sixteen colors to curses color pairs and keeps the current color and the inverse
 * flag. Pairs below kColorCount draw on black and the rest on light gray, while bold makes the
 * bright half of the colors. InitColorPairs has to run after the monochrome choice and the opening
 * of the screen, because it settles whether SetTextColor touches curses at all.
 */
#include "core/colors.h"

#include <curses.h>

#include "core/terminal.h"

namespace varn {

// Indexed by game color, giving the curses number: blue is 1 here but 4 in curses, and red is 4
// here but 1 there. The second half repeats the first because bold supplies the brightness.
const std::array<short, kColorCount> CursesColorMap = {0, 4, 2, 6, 1, 5, 3, 7,
                                                       0, 4, 2, 6, 1, 5, 3, 7};

const std::array<const char*, kColorCount> ColorNameTable = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",
    "brown",     "light gray", "dark gray",   "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",   "white"};

namespace {

constexpr int kCursesLightGray = 7;
constexpr int kUnreadablePair = 23;  // light gray on light gray

bool monochrome_display = false;
bool colors_available = false;
int current_color = 7;
bool inverse_video = false;

}  // namespace

void SetMonochrome(bool monochrome) { monochrome_display = monochrome; }

bool IsMonochrome() { return monochrome_display; }

ColorPairColors ColorPairDefinition(int pair) {
  // Must come before the general rule, which would give 23 - 16 = 7, the same color as the
  // background.
  if (pair == kUnreadablePair) return {COLOR_BLACK, kCursesLightGray};
  if (pair < kColorCount) return {CursesColorMap[pair], COLOR_BLACK};
  return {CursesColorMap[pair - kColorCount], kCursesLightGray};
}

void InitColorPairs() {
  colors_available = false;
  // The headless console keeps no colours.
  if (monochrome_display || !IsScreenOpen() || IsHeadlessScreen()) return;
  start_color();
  // A terminal with fewer pairs than the game uses is played without colour
  // rather than with wrong ones.
  colors_available = has_colors() && COLOR_PAIRS >= kColorPairCount;
  if (!colors_available) return;
  // Pair 0 is the terminal's own default and cannot be redefined.
  for (int pair = 1; pair < kColorPairCount; ++pair) {
    ColorPairColors colors = ColorPairDefinition(pair);
    init_pair(static_cast<short>(pair), colors.foreground, colors.background);
  }
}

bool AreColorsAvailable() { return colors_available; }

void InitColors() {}

void FreeColors() {}

// Yellow, 14, in inverse gives pair 30 with bold.
ColorAttribute ColorAttributeOf(int color, bool inverse) {
  return {color + (inverse ? kColorCount : 0), color >= 8};
}

void SetTextColor(int color) {
  if (color < 0 || color >= kColorCount) return;
  // Stored before the screen checks, so GetTextColor answers correctly without colors too.
  current_color = color;
  if (!colors_available || !IsScreenOpen() || IsHeadlessScreen()) return;
  ColorAttribute attribute = ColorAttributeOf(color, inverse_video);
  attr_t bits = COLOR_PAIR(attribute.pair);
  if (attribute.bold) bits |= A_BOLD;
  wattrset(stdscr, static_cast<int>(bits));
}

int GetTextColor() { return current_color; }

// Shows only from the next SetTextColor on, which reads the flag.
void SetInverseVideo(bool on) { inverse_video = on; }

bool IsInverseVideo() { return inverse_video; }

std::string ColorName(int color) {
  if (color < 0 || color >= kColorCount) return std::string();
  return ColorNameTable[color];
}

int FindColorByName(const std::string& name) {
  for (int color = 0; color < kColorCount; ++color) {
    if (name == ColorNameTable[color]) return color;
  }
  return -1;
}

bool IsColorCode(int byte) {
  // The mask undoes sign extension: a char passed as -63 becomes 0xC1.
  int value = byte & 0xff;
  return value == 3 || (value >= 0xC0 && value <= 0xCF);
}

std::string ColorCode(int color) {
  std::string code = "\x03";
  // Only the low four bits count: 12 gives 0xCC, and 16 wraps to 0xC0.
  code += static_cast<char>(0xC0 + (color & 0x0f));
  return code;
}

}  // namespace varn
