// The fortified lairs of the special areas (data/special_area_templates.cpp):
// their character grids and the garrison tables that their digits index.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kLargeAreaWidth = 38;
inline constexpr int kLargeAreaHeight = 18;
inline constexpr int kSmallAreaWidth = 30;
inline constexpr int kSmallAreaHeight = 11;
inline constexpr int kLargeAreaTemplateCount = 6;
inline constexpr int kSmallAreaTemplateCount = 13;
inline constexpr int kLargeGarrisonRows = 5;
inline constexpr int kSmallGarrisonRows = 28;
inline constexpr int kGarrisonColumns = 7;

// Grids, one text per row. '!' rock nothing digs through, '#' rock, 'X' an
// exit (only on the grid's edge), 'S' a secret door, '0'-'6' a garrison
// monster of the digit's column, 'A' a treasure with its guardian, 'G' the
// chaos gate with its master and 'L' a lever with its keeper (both only in
// the last large grid); any other character is open floor.
extern const char* const LargeAreaTemplateTable[kLargeAreaTemplateCount][kLargeAreaHeight];
extern const char* const SmallAreaTemplateTable[kSmallAreaTemplateCount][kSmallAreaHeight];

// Monster types by garrison row and digit; -1 a random monster for the
// level. The small grids use only digits 0-3.
extern const int16_t LargeGarrisonTable[kLargeGarrisonRows][kGarrisonColumns];
extern const int16_t SmallGarrisonTable[kSmallGarrisonRows][kGarrisonColumns];

}  // namespace varn
