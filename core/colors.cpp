#include "core/colors.h"

#include <curses.h>

#include <initializer_list>

#include "core/configuration.h"
#include "core/random.h"
#include "core/terminal.h"

namespace varn {

const std::array<short, kColorCount> CursesColorMap = {0, 4, 2, 6, 1, 5, 3, 7,
                                                       0, 4, 2, 6, 1, 5, 3, 7};

const std::array<const char*, kColorCount> ColorNameTable = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",
    "brown",     "light gray", "dark gray",   "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",   "white"};

const std::array<int, kClassCount> ClassColorTable = {
    7,   // Fighter
    14,  // Paladin
    10,  // Ranger
    6,   // Thief
    8,   // Assassin
    9,   // Wizard
    15,  // Priest
    10,  // Bard
    6,   // Monk
    15,  // Healer
    12,  // Weaponsmith
    2,   // Archer
    1,   // Merchant
    6,   // Farmer
    7,   // Mindcrafter
    6,   // Barbarian
    2,   // Druid
    8,   // Necromancer
    4,   // Elementalist
    6,   // Beastfighter
    5,   // Chaos Knight
    12,  // Duelist
};

const std::array<int, 4> WallPatternColors = {6, 2, 10, 14};

namespace {

constexpr int kCursesLightGray = 7;
constexpr int kUnreadablePair = 23;  // light gray on light gray
constexpr int kOutsideColor = 12;
// The box in which the levels framed by tile 26 lie.
constexpr int kBorderBoxWidth = 77;
constexpr int kBorderBoxHeight = 18;

bool monochrome_display = false;
bool colors_available = false;
int current_color = 7;
bool inverse_video = false;
ColorRuleHooks hooks;

bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

int LevelKind() { return hooks.level_kind != nullptr ? hooks.level_kind() : 0; }

int TileAt(int x, int y) { return hooks.tile_at != nullptr ? hooks.tile_at(x, y) : 0; }

int FeatureAt(int x, int y) { return hooks.feature_at != nullptr ? hooks.feature_at(x, y) : 0; }

bool IsInsideMap(int x, int y) { return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight - 5; }

bool IsIceQueenCastle(int kind) { return InRange(kind, 94, 103); }

// The flicker sum: it holds a fresh random number, so squares coloured by
// it change at every drawing.
int64_t FlickerSum(int x, int y) {
  int64_t turn = hooks.pc_turn_counter != nullptr ? hooks.pc_turn_counter() : 0;
  int64_t experience = hooks.pc_experience != nullptr ? hooks.pc_experience() : 0;
  return turn + Random(1000000) + experience + x + y;
}

int FlickerColor(int x, int y) { return static_cast<int>(FlickerSum(x, y) % 15) + 1; }

// A colour drawn from the flicker sum modulo 16, drawn again while it is
// one of the unwanted colours.
int FlickerColorAvoiding(int x, int y, std::initializer_list<int> unwanted) {
  while (true) {
    int color = static_cast<int>(FlickerSum(x, y) % 16);
    if (!IsOneOf(color, unwanted)) return color;
  }
}

int WallColor(int kind, int x, int y) {
  if (InRange(kind, 119, 121)) return WallPatternColors[(7 * y + 3 * x + 38) % 4];
  if (InRange(kind, 45, 47)) return 4;
  if (kind == 67) return 6;
  if (InRange(kind, 51, 53)) return 14;
  return IsIceQueenCastle(kind) ? 1 : 8;
}

// The colour of the first square after a run of tile 26, walking from
// (x, y) by (dx, dy); off the map the walk ends with the outside colour.
int ColorBeyondBorder(int x, int y, int dx, int dy) {
  while (IsInsideMap(x, y) && TileAt(x, y) == 26) {
    x += dx;
    y += dy;
  }
  return TileColor(x, y);
}

int BorderCornerColor(int kind) {
  if (IsOneOf(kind, {24, 43})) return 6;
  if (IsOneOf(kind, {25, 27, 42, 44, 48, 50, 66, 78, 85, 88, 90, 110, 115, 124})) return 10;
  if (kind == 68) return 0;
  if (kind == 125) return 8;
  return 4;
}

int BorderColor(int kind, int x, int y) {
  if (IsIceQueenCastle(kind)) {
    for (int tile : {5, 6}) {
      int found_x = 0;
      int found_y = 0;
      if (hooks.find_adjacent_tile != nullptr &&
          hooks.find_adjacent_tile(x, y, tile, &found_x, &found_y)) {
        return TileColor(found_x, found_y);
      }
    }
    return 15;
  }
  if (kind == 122) return FeatureColor(37, x, y);
  int left = (MapWidth - kBorderBoxWidth) / 2;
  int top = (MapHeight - 23) / 2;
  int right = left + kBorderBoxWidth - 1;
  int bottom = top + kBorderBoxHeight - 1;
  if (x <= left && top < y && y < bottom) return ColorBeyondBorder(x, y, 1, 0);
  if (x >= right && top < y && y < bottom) return ColorBeyondBorder(x, y, -1, 0);
  if (y <= top && left < x && x < right) return ColorBeyondBorder(x, y, 0, 1);
  if (y >= bottom && left < x && x < right) return ColorBeyondBorder(x, y, 0, -1);
  return BorderCornerColor(kind);
}

int TileColorByCode(int tile, int kind, int x, int y) {
  if (tile <= 0 || tile > 81) return 14;
  if (IsOneOf(tile, {1, 2, 5, 6, 8, 31, 60})) return WallColor(kind, x, y);
  if (IsOneOf(tile, {3, 10, 12})) return InRange(kind, 45, 47) ? 12 : 7;
  if (IsOneOf(tile, {4, 7, 9, 11})) return InRange(kind, 45, 47) ? 8 : 6;
  if (IsOneOf(tile, {13, 23, 40})) return 4;
  if (tile == 14) return kind == 37 ? 4 : 1;
  if (IsOneOf(tile, {15, 18, 25, 61, 73})) return 2;
  if (IsOneOf(tile, {16, 20, 24, 27, 38, 39, 41, 42, 62, 65, 66, 67, 69, 70, 71, 72, 75, 79}) ||
      InRange(tile, 32, 36) || InRange(tile, 44, 48) || InRange(tile, 50, 59)) {
    return 6;
  }
  if (IsOneOf(tile, {17, 21, 68, 78})) return 8;
  if (IsOneOf(tile, {19, 37, 49, 77})) return 10;
  if (IsOneOf(tile, {22, 43, 63, 64, 74})) return 15;
  if (tile == 26) return BorderColor(kind, x, y);
  if (tile == 28) return 5;
  if (tile == 29) return kind == 43 ? 6 : 10;
  if (tile == 30) return 9;
  if (tile == 76) {
    // Embers: mostly red, now and then brown, else yellow.
    if (Random(2) == 0) return 4;
    return Random(4) == 0 ? 6 : 14;
  }
  if (tile == 80) return 11;
  return 0;  // 81
}

int AltarColor() {
  if (hooks.level_has_flag == nullptr || !hooks.level_has_flag(4)) return 4;
  int alignment = hooks.altar_alignment_kind != nullptr ? hooks.altar_alignment_kind() : 1;
  if (alignment == 2) return 15;
  if (alignment == 0) return 8;
  return 7;
}

}  // namespace

void SetMonochrome(bool monochrome) { monochrome_display = monochrome; }

bool IsMonochrome() { return monochrome_display; }

ColorPairColors ColorPairDefinition(int pair) {
  if (pair == kUnreadablePair) return {COLOR_BLACK, kCursesLightGray};
  if (pair < kColorCount) return {CursesColorMap[pair], COLOR_BLACK};
  return {CursesColorMap[pair - kColorCount], kCursesLightGray};
}

void InitColorPairs() {
  colors_available = false;
  if (monochrome_display || !IsScreenOpen()) return;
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

ColorAttribute ColorAttributeOf(int color, bool inverse) {
  return {color + (inverse ? kColorCount : 0), color >= 8};
}

void SetTextColor(int color) {
  if (color < 0 || color >= kColorCount) return;
  current_color = color;
  if (!colors_available || !IsScreenOpen()) return;
  ColorAttribute attribute = ColorAttributeOf(color, inverse_video);
  attr_t bits = COLOR_PAIR(attribute.pair);
  if (attribute.bold) bits |= A_BOLD;
  wattrset(stdscr, static_cast<int>(bits));
}

int GetTextColor() { return current_color; }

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
  int value = byte & 0xff;
  return value == 3 || (value >= 0xC0 && value <= 0xCF);
}

std::string ColorCode(int color) {
  std::string code = "\x03";
  code += static_cast<char>(0xC0 + (color & 0x0f));
  return code;
}

void SetColorRuleHooks(const ColorRuleHooks& new_hooks) { hooks = new_hooks; }

int PlayerColor() {
  if (!ConfigIsTrue("Colored_PC")) return 15;
  if (hooks.pc_has_corruption != nullptr && hooks.pc_has_corruption(18)) return 5;
  int pc_class = hooks.pc_class != nullptr ? hooks.pc_class() : -1;
  // Before a character exists there is no class colour to show.
  if (pc_class < 0 || pc_class >= kClassCount) return 15;
  return ClassColorTable[pc_class];
}

int TileColor(int x, int y) {
  if (!IsInsideMap(x, y)) return kOutsideColor;
  int kind = LevelKind();
  if (kind == 26) return FlickerSum(x, y) % 2 != 0 ? 9 : 1;
  if (kind == 9) return FlickerSum(x, y) % 2 != 0 ? 12 : 4;
  if (kind == 127) return FlickerSum(x, y) % 2 != 0 ? 14 : 15;
  if (IsOneOf(kind, {69, 79, 84})) return FlickerColor(x, y);
  return TileColorByCode(TileAt(x, y), kind, x, y);
}

int FeatureColor(int feature, int x, int y) {
  int kind = LevelKind();
  if (kind == 26) return FlickerSum(x, y) % 2 != 0 ? 9 : 1;
  if (kind == 9) return FlickerSum(x, y) % 2 != 0 ? 12 : 4;
  if (IsOneOf(kind, {69, 79}) || feature == 43) return FlickerColor(x, y);
  if (IsOneOf(feature, {1, 2, 3, 4, 12})) return 7;
  if (feature == 5) return AltarColor();
  if (IsOneOf(feature, {6, 7, 8, 25, 29, 35, 36})) return 6;
  if (feature == 9) return 14;
  if (feature == 10) return TileColor(x, y);  // a hidden trap looks like its floor
  if (feature == 11) return hooks.trap_color != nullptr ? hooks.trap_color(x, y) : kOutsideColor;
  if (feature == 13) return hooks.pool_color != nullptr ? hooks.pool_color(x, y) : kOutsideColor;
  if (IsOneOf(feature, {14, 15, 39, 41})) return 8;
  if (feature == 16) {
    bool stopped = hooks.chaos_incursion_stopped != nullptr && hooks.chaos_incursion_stopped();
    return stopped ? 8 : FlickerColorAvoiding(x, y, {8});
  }
  if (IsOneOf(feature, {17, 18, 19, 20, 21, 22, 33, 34})) return 2;
  if (IsOneOf(feature, {23, 24})) return FlickerColorAvoiding(x, y, {0, 7});
  if (IsOneOf(feature, {26, 30})) return 4;
  if (IsOneOf(feature, {27, 31})) return 9;
  if (IsOneOf(feature, {28, 32})) return 1;
  if (feature == 37) return kind == 43 ? 8 : 2;
  if (IsOneOf(feature, {38, 40})) return 15;
  if (feature == 42) return 10;
  if (feature == 44) return 3;
  return kOutsideColor;
}

int FeatureColorAt(int x, int y) {
  if (!IsInsideMap(x, y)) return kOutsideColor;
  return FeatureColor(FeatureAt(x, y), x, y);
}

bool HasAnimatedColor(int x, int y) {
  if (IsOneOf(LevelKind(), {9, 26, 69, 79, 84})) return true;
  return IsOneOf(TileAt(x, y), {16, 23, 24});
}

int PositionColor(int x, int y) {
  int remainder = (13 * x + 7 * y) % 15;
  if (remainder < 0) remainder += 15;
  return remainder + 1;
}

}  // namespace varn
