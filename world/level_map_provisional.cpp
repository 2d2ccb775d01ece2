// For now: no level exists yet, so no layer is allocated.
#include "world/level_map.h"

namespace varn {

void InitMapper() {}
void FreeLevelMap() {}
void ResetLevelMapState() {}
uint32_t HasMapFlag(int, int, uint32_t) { return 0; }

}  // namespace varn
