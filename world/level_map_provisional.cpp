// For now: no level exists yet, so no layer is allocated and every square reads as outside the map.
#include "world/level_map.h"

namespace varn {

void InitMapper() {}
void FreeLevelMap() {}
void ResetLevelMapState() {}
int GetTile(int, int) { return 2; }
int GetFeature(int, int) { return 0; }

}  // namespace varn
