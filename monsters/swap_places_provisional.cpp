// For now: the PC never swaps places with a monster in its way.
#include "monsters/swap_places.h"

namespace varn {

bool CanSwapPositionWith(Monster**, int) { return false; }
void SwapPositionCommand(Monster*) {}

}  // namespace varn
