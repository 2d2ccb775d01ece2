// For now: the memorial statues have no texts yet.
#include "world/level_arrival.h"

namespace varn {

void DescribeMemorialStatue() {}

}  // namespace varn
