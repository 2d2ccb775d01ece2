#include "session/game_state.h"

namespace varn {

GameState Game;

}  // namespace varn
