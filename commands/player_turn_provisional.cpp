// For now: no command is ever read, so the current command stays idle.
#include "commands/player_turn.h"

namespace varn {

int CurrentCommand = 124;

}  // namespace varn
