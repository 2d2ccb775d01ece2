// For now: the look command's guard, until the look mode brings its own:
// looking is refused only while the PC is blind.
#include "character/action_guard.h"
#include "commands/useful_actions.h"

namespace varn {

bool CanLookNow() { return CheckActionPossible(1, 1, 0, 1, 1, 1, 1, 1) != 0; }

}  // namespace varn
