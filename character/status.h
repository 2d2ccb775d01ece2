// The player character's status counters and states.
#pragma once

namespace varn {

bool IsPCBlind();
bool IsPCDeaf();
bool IsPCLevitating();
bool IsPCInPit();
void SetPCStuckInWeb(int stuck);

}  // namespace varn
