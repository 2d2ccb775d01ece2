// For now: no square near the PC counts as free, and the PC lights nothing.
#include "character/squares_light.h"

namespace varn {

bool FindFreeSquareNearPC(int* x, int* y, int* blocked) {
  *x = -1;
  *y = -1;
  *blocked = 1;
  return false;
}

void IlluminateAroundPC(int, int, int) {}

}  // namespace varn
