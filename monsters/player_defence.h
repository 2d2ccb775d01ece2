// The player's defence.
#pragma once

namespace varn {

// The DV before the tactic.
int GetPCBaseDV();
// The PC's defence and protection values, computed on every call.
int GetPCDV();
int GetPCPV();

}  // namespace varn
