// For now: nothing can be fired or thrown yet, so no square is a target.
#include "commands/firing.h"

namespace varn {

bool CanFireAt(int, int) { return false; }

}  // namespace varn
