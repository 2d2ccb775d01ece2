// The grid of level slots and the current slot's record.
#pragma once

#include <cstdint>

namespace varn {

// The current slot's level flags of the mask.
uint32_t HasLevelFlag(uint32_t mask);
int IsTowerOfFlamesLevel();
// The current slot's level kind (-1 for an ordinary level).
int CurrentLevelKind();

}  // namespace varn
