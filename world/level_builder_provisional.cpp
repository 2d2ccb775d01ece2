// For now: a level is cleared and only the designed locations get their
// (stand-in) maps; the other kinds stay solid rock.
#include "world/level_builder.h"
#include "world/level_map.h"
#include "world/special_levels.h"

namespace varn {

void BuildLevel() {
  ClearLevel();
  BuildSpecialLevel();
}

}  // namespace varn
