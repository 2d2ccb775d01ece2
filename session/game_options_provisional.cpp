// For now: the options keep their cleared values.
#include "session/game_options.h"

namespace varn {

void InitializeGameOptions() {}

}  // namespace varn
