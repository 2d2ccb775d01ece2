// The player's turn and the command dispatcher.
#pragma once

#include <cstdint>

namespace varn {

// One turn of the player; leaves in PCActionTookTime whether it used time.
// While a multi-turn action runs it reads no command and counts it down.
void PCTurn();
// The command being dispatched or repeated by a walk; 124 when idle.
extern int CurrentCommand;
// Set when something disturbs the PC; stops repeated and multi-turn actions.
extern int32_t PCDisturbed;
// 1 while the PC sets a trap off on purpose (the activate-trap and use-skill
// commands): the trap then gives no chance to dodge it.
extern int32_t TrapActivatedByPC;

}  // namespace varn
