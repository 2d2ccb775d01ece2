// Walk tracking, distance maps and walk interruptions.
#pragma once

namespace varn {

void InitTracking();
void FreeTracking();

}  // namespace varn
