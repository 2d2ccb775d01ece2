// The player's defence.
#pragma once

namespace varn {

// The DV before the tactic.
int GetPCBaseDV();

}  // namespace varn
