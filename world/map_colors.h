#include "state/tile_codes.h"
// The colours of what the map shows apart from monsters and items: terrain
// tiles, terrain features and the player character. The map display asks
// these rules for the colour of every square it draws.
#pragma once

#include <array>

#include "state/pc_record.h"

namespace varn {

inline constexpr int kClassCount = kPCClassCount;

// The player character's colour per class (ClassIndex order).
extern const std::array<int, kClassCount> ClassColorTable;
// The wall pattern of level kinds 119..121.
extern const std::array<int, 4> WallPatternColors;

// 15, or with the option Colored_PC the class colour (5 with corruption 18).
int PlayerColor();
// 12 outside the map.
int TileColor(int x, int y);
int FeatureColor(int feature, int x, int y);
// 12 outside the map, else FeatureColor of the square's feature.
int FeatureColorAt(int x, int y);
// Whether the square's colour changes from one drawing to the next, so the
// display redraws it even when nothing else changed.
bool HasAnimatedColor(int x, int y);
// The two halves of HasAnimatedColor: a level kind whose every square
// changes colour, and the tiles that do so anywhere.
bool LevelHasAnimatedColors();
inline bool IsAnimatedColorTile(int tile) {
  return tile == kTileRuggedTerrain || tile == kTileVolcano || tile == kTileHills;
}
// Whether the square's tile or feature colour is rolled afresh each time it
// is asked for, so that remembering the square again gives a new colour.
bool IsColorRolledAnew(int x, int y);
// A colour 1..15 fixed by position: (13x + 7y) mod 15 + 1.
int PositionColor(int x, int y);

}  // namespace varn
