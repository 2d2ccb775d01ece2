// For now: the memorial statues have no texts yet, and levels no arrival
// feelings.
#include "world/level_arrival.h"

namespace varn {

void DescribeMemorialStatue() {}
void ShowLevelFeeling() {}

}  // namespace varn
