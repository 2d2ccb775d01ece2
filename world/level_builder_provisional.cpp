// For now: no level can be built yet.
#include "world/level_builder.h"

namespace varn {

void BuildLevel() {}

}  // namespace varn
