// Colours: the sixteen game colours on the terminal (32 colour pairs), the
// current text colour, the colour names, monochrome mode, and the colour
// rules of what the map shows apart from monsters and items: terrain tiles,
// terrain features and the player character.
//
// Colours are numbered 0..15: black, blue, green, cyan, red, magenta, brown,
// light gray, then the bright forms dark gray, light blue, light green,
// light cyan, light red, light magenta, yellow, white.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varn {

inline constexpr int kColorCount = 16;
inline constexpr int kColorPairCount = 32;
inline constexpr int kClassCount = 22;

// The curses colour of each game colour; 8..15 are their dark partner drawn bold.
extern const std::array<short, kColorCount> CursesColorMap;
extern const std::array<const char*, kColorCount> ColorNameTable;
// The player character's colour per class (ClassIndex order).
extern const std::array<int, kClassCount> ClassColorTable;
// The wall pattern of level kinds 119..121.
extern const std::array<int, 4> WallPatternColors;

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

// ---- Colour rules of the map ------------------------------------------------

// What the colour rules need from the game (core cannot see it). An empty
// hook answers as an empty level would: kind 0, tile 0, feature 0, no flags.
struct ColorRuleHooks {
  int (*level_kind)() = nullptr;  // the kind of the current level
  int (*tile_at)(int x, int y) = nullptr;
  int (*feature_at)(int x, int y) = nullptr;
  int64_t (*pc_turn_counter)() = nullptr;
  int64_t (*pc_experience)() = nullptr;
  int (*pc_class)() = nullptr;  // -1 before a character exists
  bool (*pc_has_corruption)(int corruption) = nullptr;
  bool (*level_has_flag)(int flag) = nullptr;
  int (*altar_alignment_kind)() = nullptr;  // 0 chaotic, 1 neutral, 2 lawful
  int (*trap_color)(int x, int y) = nullptr;
  int (*pool_color)(int x, int y) = nullptr;
  bool (*chaos_incursion_stopped)() = nullptr;
  // The first of the 8 neighbours of (x, y) that has the tile, in the level
  // map's neighbour order; false when none has it.
  bool (*find_adjacent_tile)(int x, int y, int tile, int* found_x, int* found_y) = nullptr;
};
void SetColorRuleHooks(const ColorRuleHooks& hooks);

// 15, or with the option Colored_PC the class colour (5 with corruption 18).
int PlayerColor();
int TileColor(int x, int y);
int FeatureColor(int feature, int x, int y);
// 12 outside the map, else FeatureColor of the square's feature.
int FeatureColorAt(int x, int y);
// Whether the square's colour changes from one drawing to the next.
bool HasAnimatedColor(int x, int y);
// A colour 1..15 fixed by position: (13x + 7y) mod 15 + 1.
int PositionColor(int x, int y);

}  // namespace varn
