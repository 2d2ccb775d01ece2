// For now: the PC lights nothing.
#include "character/squares_light.h"

namespace varn {

void IlluminateAroundPC(int, int, int) {}

}  // namespace varn
