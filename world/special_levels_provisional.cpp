// For now: a designed location is built as an ordinary level, and the
// wilderness as its stand-in (world/wilderness_standin_provisional.cpp).
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/special_levels.h"
#include "world/tile_codes.h"
#include "world/wilderness.h"

namespace varn {

void BuildSpecialLevel() {
  if (CurrentLevelKind() == kLevelKindWilderness) {
    BuildWildernessStandIn();
    return;
  }
  BuildStandInLevel("its fixed map");
}

}  // namespace varn
