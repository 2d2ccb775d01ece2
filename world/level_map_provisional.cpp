// For now: no level exists yet, so no layer is allocated.
#include "world/level_map.h"

namespace varn {

void InitMapper() {}
void FreeLevelMap() {}
void ResetLevelMapState() {}

}  // namespace varn
