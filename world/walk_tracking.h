// Walk tracking, distance maps and walk interruptions.
#pragma once

namespace varn {

void InitTracking();
void FreeTracking();

// Stops an automatic walk with a reason code; nothing while none runs.
void InterruptWalking(int reason);

}  // namespace varn
