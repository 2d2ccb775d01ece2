// For now: the amount is added to the alignment points without limits or messages.
#include "character/alignment.h"

#include "session/game_state.h"

namespace varn {

void ChangePCAlignment(int64_t amount) { Game.PCAlignment += static_cast<int32_t>(amount); }

}  // namespace varn
