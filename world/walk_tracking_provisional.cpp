// For now: no level exists to track walks on.
#include "world/walk_tracking.h"

namespace varn {

void InitTracking() {}
void FreeTracking() {}
void InterruptWalking(int) {}

}  // namespace varn
