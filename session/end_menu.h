// The end-of-game menu and the conclusion of a game.
#pragma once

namespace varn {

int ConcludeGame();

}  // namespace varn
