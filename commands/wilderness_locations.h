// Entering and leaving wilderness locations and special areas.
#pragma once

namespace varn {

// The PC leaves the area over its edge.
void LeaveArea();
// The PC enters the location under it.
void EnterLocation();

}  // namespace varn
