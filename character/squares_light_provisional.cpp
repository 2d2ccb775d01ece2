// For now: the PC lights nothing and items do not age.
#include "character/squares_light.h"

namespace varn {

void IlluminateAroundPC(int, int, int) {}

void AgeItemsUnlessBusy() {}

}  // namespace varn
