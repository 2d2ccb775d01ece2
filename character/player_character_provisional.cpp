// For now: the PC has no experience yet and
// no square near it counts as free.
#include "character/player_character.h"

#include "session/game_state.h"

namespace varn {

int64_t GetPCExperience() { return 0; }
bool FindFreeSquareNearPC(int*, int*) { return false; }

}  // namespace varn
