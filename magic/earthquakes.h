// Earthquakes: the level shakes, walls fall and the ground opens.
#pragma once

namespace varn {

// An earthquake around the PC.
void CauseEarthquake();

}  // namespace varn
