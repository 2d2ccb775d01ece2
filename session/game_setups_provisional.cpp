// For now: no game setup is kept, so there is nothing to reset.
#include "session/game_setups.h"

namespace varn {

void ResetAllGameSetups() {}

}  // namespace varn
