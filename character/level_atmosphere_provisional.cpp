// For now: no shopkeeper greets and no level sounds its atmosphere.
#include "character/level_atmosphere.h"

namespace varn {

void UpdateLevelAtmosphere() {}

}  // namespace varn
