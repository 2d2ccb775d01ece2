// For now: no monster pit is built, so no doorway is blasted.
#include "world/special_rooms.h"

namespace varn {

void BlastPitDoorway(int, int) {}

}  // namespace varn
