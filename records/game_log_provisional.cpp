// For now: nothing is logged about a game yet.
#include "records/game_log.h"

namespace varn {

void InitGameLog() {}
void FreeGameLog() {}

}  // namespace varn
