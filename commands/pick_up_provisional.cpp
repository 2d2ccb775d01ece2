// For now: nothing is picked up in passing.
#include "commands/pick_up.h"

namespace varn {

void AutoPickUp() {}

}  // namespace varn
