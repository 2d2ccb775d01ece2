// The player's turn: reads a command and dispatches it.
#pragma once

namespace varn {

// One turn of the player; leaves in PCActionTookTime whether it used time.
// While a multi-turn action runs it reads no command and counts it down.
void PCTurn();

}  // namespace varn
