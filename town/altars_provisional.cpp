// For now: an altar takes no notice of being kicked or stomped on.
#include "town/altars.h"

namespace varn {

void DesecrateAltar(int, int, int) {}

}  // namespace varn
