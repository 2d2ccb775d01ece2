// For now: the flag is kept; no turn reads it yet.
#include "commands/player_turn.h"

namespace varn {

int32_t PCDisturbed = 0;

}  // namespace varn
