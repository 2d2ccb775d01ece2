#include "commands/surroundings.h"

#include "monsters/companions.h"

namespace varn {

bool HasCompanions() { return HasWaitingCompanions() || IsCompanionOnLevel(); }

}  // namespace varn
