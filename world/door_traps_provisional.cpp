// For now: no door trap goes off yet, so the door commands announce none.
#include "world/door_traps.h"

namespace varn {

bool CanDoorTrapsGoOff() { return false; }

void ExecuteDoorTrapAt(int, int) {}

}  // namespace varn
