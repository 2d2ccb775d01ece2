// The tables of attributes by points (data/point_attribute_tables.cpp).
#pragma once

#include <cstdint>

#include "state/pc_record.h"

namespace varn {

// Added to the points to spend, by gender, race and profession.
extern const int64_t PointAdditionTable[2][kRaceCount][kPCClassCount];
// Added to the lowest value (never above 0) and to the highest value (never
// below 0) an attribute may take, by gender, race, profession and attribute.
extern const int64_t LowerBoundAdjustmentTable[2][kRaceCount][kPCClassCount][kAttributeCount];
extern const int64_t UpperBoundAdjustmentTable[2][kRaceCount][kPCClassCount][kAttributeCount];

}  // namespace varn
