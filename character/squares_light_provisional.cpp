// For now: no square near the PC counts as free, the PC lights nothing and
// items do not age.
#include "character/squares_light.h"

namespace varn {

bool FindFreeSquareNearPC(int* x, int* y, int* blocked) {
  *x = -1;
  *y = -1;
  *blocked = 1;
  return false;
}

void IlluminateAroundPC(int, int, int) {}

void AgeItemsUnlessBusy() {}

}  // namespace varn
