// The flags of the PC's current action, which the turn sets and the rules
// read: held while the program runs, never saved.
#pragma once

#include <cstdint>

#include "core/keymap.h"

namespace varn {

struct TurnFlags {
  // The command being dispatched or repeated by a walk; kNoCommand when idle.
  int CurrentCommand = kNoCommand;
  // Set when something disturbs the PC; stops repeated and multi-turn actions.
  int32_t PCDisturbed = 0;
  // 1 while the PC sets a trap off on purpose (the activate-trap and use-skill
  // commands): the trap then gives no chance to dodge it.
  int32_t TrapActivatedByPC = 0;
  // Walking turns since the walk began; cleared at every new game.
  int WalkStepCount = 0;
  // The death in progress cannot be prevented (the collapsing dungeon, a
  // monster's deadly prayer); cleared at a new game.
  int DeathCannotBeSaved = 0;
};

extern TurnFlags Turn;

}  // namespace varn
