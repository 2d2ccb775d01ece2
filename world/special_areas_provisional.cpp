// For now: no level gets a special area, and no block is kept for one.
#include "world/special_areas.h"

namespace varn {

void ReserveSpecialAreaBlock() {}
void PlaceSpecialAreas() {}

}  // namespace varn
