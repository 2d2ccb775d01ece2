// For now: there is no pet of a Bard or Farmer yet.
#include "monsters/companions.h"

namespace varn {

void CreateStartingCompanion() {}

}  // namespace varn
