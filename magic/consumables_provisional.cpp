// For now: scrolls and wands cannot be used yet, at no square.
#include "magic/consumables.h"

namespace varn {

bool CanRead() { return false; }
bool CanZap() { return false; }
bool CanZapAt(int, int) { return false; }

}  // namespace varn
