// For now: there is no game to play yet, so no session is ever resumed.
#include "session/game_session.h"

namespace varn {

int32_t SessionResumed = 0;

void PlayGameSession() {}

}  // namespace varn
