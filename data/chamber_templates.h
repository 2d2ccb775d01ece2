// The five elemental chambers (data/chamber_templates.cpp): their character
// grids and the monsters that their digits stand for.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kChamberTemplateCount = 5;
inline constexpr int kChamberRows = 17;
inline constexpr int kChamberColumns = 30;
inline constexpr int kChamberMonsterColumns = 6;

// The chambers in table order.
inline constexpr int kWaterChamber = 0;
inline constexpr int kAirChamber = 1;
inline constexpr int kFireChamber = 2;
inline constexpr int kEarthChamber = 3;
inline constexpr int kChaosChamber = 4;

// Grids, one text per row. ' ' floor, '!' floor with a hidden trap, '#'
// rock, '*' rock nothing digs through, '=' water, 'S' a secret door, '0'-'4'
// floor with a kin of the chamber's master and '5' the master on its altar,
// alone in a hall closed by walls and secret doors.
extern const char* const ChamberTemplateTable[kChamberTemplateCount][kChamberRows];

// Monster types per chamber, indexed by the digit.
extern const int16_t ChamberMonsterTable[kChamberTemplateCount][kChamberMonsterColumns];

}  // namespace varn
