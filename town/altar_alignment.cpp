// The alignment a new altar is given.
#include "core/random.h"
#include "town/religion.h"

namespace varn {

int RandomAltarAlignment() { return Random(4001) - 2000; }

}  // namespace varn
