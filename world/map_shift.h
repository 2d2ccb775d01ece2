// Shifting sections of the map.
#pragma once

namespace varn {

// A coordinate that has just left the map comes back on the other side.
void WrapMapPosition(int* x, int* y);

}  // namespace varn
