// Squares around the PC, light and the PC's special abilities.
#pragma once

namespace varn {

// A free square next to the PC; false when there is none. `blocked` tells
// whether walls or monsters took every neighbour.
bool FindFreeSquareNearPC(int* x, int* y, int* blocked);

}  // namespace varn
