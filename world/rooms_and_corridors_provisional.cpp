// For now: no line counts as passable until the generator's helpers exist.
#include "world/rooms_and_corridors.h"

namespace varn {

bool IsLinePassable(int, int, int, int) { return false; }

}  // namespace varn
