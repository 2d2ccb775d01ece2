// For now: the PC cannot be teleported yet.
#include "character/teleportation.h"

namespace varn {

bool TeleportPC(int) { return false; }

}  // namespace varn
