// For now: a designed location is built as an ordinary level, and the
// wilderness as its stand-in (world/wilderness_standin_provisional.cpp).
// The local map of an encounter has no map of its own: it is only border
// until the encounter lays out its ground.
#include "core/terminal.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/special_levels.h"
#include "world/tile_codes.h"
#include "world/wilderness.h"

namespace varn {

void BuildSpecialLevel() {
  if (CurrentLevelKind() == kLevelKindWilderness) {
    BuildWildernessStandIn();
    return;
  }
  if (CurrentLevelKind() == kLevelKindEncounter) {
    for (int y = 0; y < MapRows(); ++y) {
      for (int x = 0; x < MapWidth; ++x) PlaceTile(x, y, kTileBorder);
    }
    return;
  }
  BuildStandInLevel("its fixed map");
}

}  // namespace varn
