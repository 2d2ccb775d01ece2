// For now: no game is ever played to its end yet.
#include "session/game_end.h"

namespace varn {

void FinishGame() {}
// The ending is kept for the summary that comes with the end of the game.
void SetEndingDescription(const char*) {}

void SetTransformedEndingDescription(const Monster*) {}
}  // namespace varn
