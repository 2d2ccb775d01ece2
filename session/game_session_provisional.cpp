// For now: there is no game to play yet.
#include "session/game_session.h"

namespace varn {

void PlayGameSession() {}

}  // namespace varn
