// For now: the PC has no status counters yet, so it is never blind, deaf or
// levitating or in a pit, and being stuck in a web is not kept.
#include "character/status.h"

namespace varn {

bool IsPCBlind() { return false; }
bool IsPCDeaf() { return false; }
bool IsPCLevitating() { return false; }
bool IsPCInPit() { return false; }
void SetPCStuckInWeb(int) {}

}  // namespace varn
