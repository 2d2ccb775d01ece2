// The player character's status counters and states.
#pragma once

namespace varn {

bool IsPCBlind();
// True when the PC is deaf or has its ears plugged.
bool IsPCDeaf();
bool IsPCLevitating();
bool IsPCInPit();
void SetPCStuckInWeb(int stuck);

}  // namespace varn
