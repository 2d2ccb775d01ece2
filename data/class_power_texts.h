// What a profession is told when a level brings it a new class power
// (data/class_power_texts.cpp), one text per profession and power level.
#pragma once

#include "state/pc_record.h"

namespace varn {

// The levels that bring a power: 6, 12, 18, 25, 32, 40 and 50.
inline constexpr int kClassPowerLevelCount = 7;

extern const char* const ClassPowerGainTextTable[kPCClassCount][kClassPowerLevelCount];

}  // namespace varn
