// For now: an altar takes no notice of being kicked or stomped on, and
// neither praying nor sacrificing is possible yet.
#include "town/altars.h"

namespace varn {

void DesecrateAltar(int, int, int) {}
bool CanPray() { return false; }
bool CanSacrifice() { return false; }

}  // namespace varn
