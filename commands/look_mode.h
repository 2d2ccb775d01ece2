// The map cursor and the look mode.
#pragma once

namespace varn {

// Lets the player pick a square (mode 0: any square); false when aborted.
bool PickMapPosition(int* x, int* y, int mode);

}  // namespace varn
