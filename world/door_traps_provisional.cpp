// For now: no door trap goes off yet.
#include "world/door_traps.h"

namespace varn {

void ExecuteDoorTrapAt(int, int) {}

}  // namespace varn
