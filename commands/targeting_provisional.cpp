// For now: the choice is the pending target square; without one it is left at no cost.
#include "commands/targeting.h"
#include "core/keymap.h"

namespace varn {

bool SelectTargetSquare(int* x, int* y, int, int, int) {
  const QueuedCommand* pending = PendingCommand();
  if (pending != nullptr && pending->x >= 0 && pending->y >= 0) {
    *x = pending->x;
    *y = pending->y;
    return true;
  }
  *x = -1;
  *y = -1;
  return false;
}

}  // namespace varn
