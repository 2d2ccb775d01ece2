// What a shopkeeper of one race asks of a customer of another, in per cent.
#pragma once

#include "state/pc_record.h"

namespace varn {

// Row: the PC's race; column: the keeper's race (both in race order).
extern const int KeeperRaceFactorTable[kRaceCount][kRaceCount];

}  // namespace varn
