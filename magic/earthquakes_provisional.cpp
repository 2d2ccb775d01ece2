// For now: an earthquake changes nothing.
#include "magic/earthquakes.h"

namespace varn {

void CauseEarthquake() {}

}  // namespace varn
