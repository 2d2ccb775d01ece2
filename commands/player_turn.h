// The player's turn and the command dispatcher.
#pragma once

namespace varn {

// The command being dispatched or repeated by a walk; 124 when idle.
extern int CurrentCommand;

}  // namespace varn
