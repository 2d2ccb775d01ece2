// For now: scrolls and wands cannot be used yet.
#include "magic/consumables.h"

namespace varn {

bool CanRead() { return false; }
bool CanZap() { return false; }
}  // namespace varn
