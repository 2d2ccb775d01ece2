// For now: alchemy keeps no state yet.
#include "items/alchemy.h"

namespace varn {

void FreeAlchemy() {}

}  // namespace varn
