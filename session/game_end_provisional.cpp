// For now: no game is ever played to its end yet.
#include "session/game_end.h"

namespace varn {

void FinishGame() {}

}  // namespace varn
