// For now: of the designed locations only the wilderness has a map, and
// that a stand-in (world/wilderness_standin_provisional.cpp).
#include "world/level_grid.h"
#include "world/special_levels.h"
#include "world/wilderness.h"

namespace varn {

void BuildSpecialLevel() {
  if (CurrentLevelKind() == kWildernessLevelKind) BuildWildernessStandIn();
}

}  // namespace varn
