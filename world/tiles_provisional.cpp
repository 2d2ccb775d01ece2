// For now: there is no map, so every square counts as outside it.
#include "world/tiles.h"

namespace varn {

bool IsWallAt(int, int) { return true; }

}  // namespace varn
