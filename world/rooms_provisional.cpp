// For now: no level has rooms yet.
#include "world/rooms.h"

namespace varn {

bool IsRoomAt(int, int) { return false; }

}  // namespace varn
