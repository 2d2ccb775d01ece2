// For now: a designed location is built as an ordinary level.
#include "world/special_levels.h"

#include "world/level_builder.h"

namespace varn {

void BuildSpecialLevel() { BuildStandInLevel("its fixed map"); }

}  // namespace varn
