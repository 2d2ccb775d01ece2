// For now: no key turns in a lock yet; the player is told so and the key goes
// back where it came from; no key fits any lock.
#include "items/keys.h"

#include "core/message_line.h"

namespace varn {

bool UseKeyOnLock(Item*, int, int) {
  PrintMessage("Not available in this version yet: %s.", "using keys");
  return false;
}

bool HasFittingKeyFor(int, int) { return false; }

bool UseKeyOnDoor(Item*, int, int) {
  PrintMessage("Not available in this version yet: %s.", "using keys");
  return false;
}

}  // namespace varn
