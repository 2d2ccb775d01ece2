// For now: wands cannot be used yet, at no square.
#include "magic/consumables.h"

namespace varn {

bool CanZap() { return false; }
bool CanZapAt(int, int) { return false; }

}  // namespace varn
