// For now: the PC never swaps places with a monster in its way, nor gives it anything.
#include "monsters/swap_places.h"

namespace varn {

bool CanSwapPositionWith(Monster**, int) { return false; }
void SwapPositionCommand(Monster*) {}
bool CanGiveItemAt(int, int) { return false; }

}  // namespace varn
