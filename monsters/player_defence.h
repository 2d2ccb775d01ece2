// The player's defence.
#pragma once

namespace varn {

// The DV before the tactic.
int GetPCBaseDV();
// With the tactic and everything worn; at least 1.
int GetPCDV();
int GetPCPV();

}  // namespace varn
