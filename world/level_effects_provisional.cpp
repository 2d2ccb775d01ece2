// For now: levels have no environment effects.
#include "world/level_effects.h"

namespace varn {

void ApplyLevelEnvironment() {}

}  // namespace varn
