// For now: alchemy keeps no state yet, so there are no recipes to shuffle.
#include "items/alchemy.h"

namespace varn {

void FreeAlchemy() {}
void ShuffleRecipes() {}

}  // namespace varn
