// For now: there is no shifting cave.
#include "world/level_kind_generators.h"

namespace varn {

void ShiftPalaceCave() {}

}  // namespace varn
