// For now: no level map exists, so every square lies outside it.
#include "world/tiles.h"

namespace varn {

int GetTile(int, int) { return 2; }
bool IsWallAt(int, int) { return true; }
bool IsLinePassable(int, int, int, int) { return false; }

}  // namespace varn
