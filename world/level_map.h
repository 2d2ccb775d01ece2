// The current level: its per-square layers and their accessors.
#pragma once

#include <cstdint>

namespace varn {

void InitMapper();
void FreeLevelMap();
void ResetLevelMapState();

// The bits of `mask` set in the map flag of a square.
uint32_t HasMapFlag(int x, int y, uint32_t mask);

}  // namespace varn
