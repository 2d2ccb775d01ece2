#include "state/game_state.h"

namespace varn {

// Constant-initialised: the compiler lays the start value of the members'
// initialisers into the program image, so the record needs no work at
// start-up and only the pages the game touches are ever read in. (Filling
// five megabytes at start-up was most of the time to the title screen.)
constinit GameState Game{};

const GameState& NewGameState() {
  // Zero like every static record, and given the start values of the
  // initialisers on the first call, which comes after the title screen
  // (the first reset between games, the first load). Nothing changes it, so
  // every copy of it is a new game's state.
  static GameState start;
  return start;
}

}  // namespace varn
