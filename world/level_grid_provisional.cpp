// For now: every level is an ordinary level without flags.
#include "world/level_grid.h"

namespace varn {

uint32_t HasLevelFlag(uint32_t) { return 0; }
int IsTowerOfFlamesLevel() { return 0; }
int CurrentLevelKind() { return -1; }

}  // namespace varn
