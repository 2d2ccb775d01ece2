// The PC's carrying capacity, burden, hunger, speed and sight range.
#pragma once

namespace varn {

// The PC's speed, at least 10 (100 is normal).
int GetPCSpeed();

}  // namespace varn
